#pragma once
// A 32-bit XRGB pixel buffer, the one pixel format of every picture, canvas and window.
#include <cstdint>
#include <vector>

#include "platform/Types.h"

namespace plat {

struct Surface {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;  // row-major, 0x00RRGGBB

    Surface() = default;
    Surface(int w, int h, uint32_t fill = 0);
    void Resize(int w, int h, uint32_t fill);
    bool Empty() const { return Width <= 0 || Height <= 0; }
    uint32_t* Row(int y) { return Pixels.data() + size_t(y) * size_t(Width); }
    const uint32_t* Row(int y) const { return Pixels.data() + size_t(y) * size_t(Width); }
    uint32_t At(int x, int y) const { return Row(y)[x]; }
    TRect BoundsRect() const { return {0, 0, Width, Height}; }
};

// TColor (0x00BBGGRR) to a pixel (0x00RRGGBB) and back.
constexpr uint32_t PixelOf(TColor c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }
constexpr TColor ColorOf(uint32_t p) { return (p >> 16 & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16; }

}  // namespace plat
