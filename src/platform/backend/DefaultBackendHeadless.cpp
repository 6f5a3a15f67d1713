/*
 * Makes the headless backend the default; a program links either this definition or the SDL one.
 */
#include "platform/backend/HeadlessBackend.h"

namespace plat {

std::unique_ptr<Backend> CreateDefaultBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace plat
