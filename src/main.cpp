#include "app/WinMain.h"
#include "platform/ui/TApplication.h"

int main() {
    int status = 0;
    try {
        status = WinMain();
    } catch (...) {
        // A handler makes the stack unwind, so start-up's clean-up runs before the end.
        throw;
    }
    // What start-up left (the splash after a failed start) goes with the application.
    plat::Application->DestroyForms();
    return status;
}
