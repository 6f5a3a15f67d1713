#include "core/WinMain.h"
#include "platform/ui/TApplication.h"

int main() {
    const int status = WinMain();
    // The forms belong to the application and go with it.
    plat::Application->DestroyForms();
    return status;
}
