#pragma once
// Comparing a drawn pixel with a colour.
#include <cstdint>
#include <cstdlib>

#include "platform/gfx/Surface.h"

namespace testenv {

// Within a JPEG's rounding of the colour.
inline bool Near(uint32_t pixel, plat::TColor colour, int tolerance = 10) {
    const uint32_t want = plat::PixelOf(colour);
    for (int shift : {0, 8, 16}) {
        if (std::abs(int(pixel >> shift & 0xFF) - int(want >> shift & 0xFF)) > tolerance) return false;
    }
    return true;
}

}  // namespace testenv
