/*
 * Makes the SDL backend the default for a program that links this definition.
 */
#include "platform/backend/SdlBackend.h"

namespace plat {

std::unique_ptr<Backend> CreateDefaultBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace plat
