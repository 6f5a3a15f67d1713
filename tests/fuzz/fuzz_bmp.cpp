// Any bytes given to the BMP reader either decode or raise EInvalidGraphic.
#include <cstdint>

#include "platform/Exceptions.h"
#include "platform/gfx/ImageCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        plat::DecodeBmp(data, size);
    } catch (const plat::EInvalidGraphic&) {
    }
    return 0;
}
