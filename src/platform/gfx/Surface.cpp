/*
 * Sizes the pixel buffer: negative sides count as zero, and every resize overwrites the old
 * picture.
 */
#include "platform/gfx/Surface.h"

#include <algorithm>

namespace plat {

Surface::Surface(int w, int h, uint32_t fill) { Resize(w, h, fill); }

void Surface::Resize(int w, int h, uint32_t fill) {
    Width = std::max(w, 0);
    Height = std::max(h, 0);
    Pixels.assign(size_t(Width) * size_t(Height), fill);
}

}  // namespace plat
