#include "core/WinMain.h"
#include "platform/ui/TApplication.h"

int main() {
    int status = 0;
    try {
        status = WinMain();
    } catch (...) {
        // A handler makes the stack unwind, so start-up's clean-up runs before the end.
        throw;
    }
    // The forms belong to the application and go with it.
    plat::Application->DestroyForms();
    return status;
}
