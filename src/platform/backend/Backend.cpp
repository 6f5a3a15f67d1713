/*
 * Holds the one backend in use and creates the default when it is first asked for.
 */
#include "platform/backend/Backend.h"

namespace plat {
namespace {
std::unique_ptr<Backend>& Slot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}
}  // namespace

Backend& TheBackend() {
    if (!Slot()) Slot() = CreateDefaultBackend();
    return *Slot();
}

// Destroys the former backend, so references got from TheBackend() before are no longer valid.
void SetBackend(std::unique_ptr<Backend> backend) { Slot() = std::move(backend); }

}  // namespace plat
