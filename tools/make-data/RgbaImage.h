#pragma once
// A picture with transparency (premultiplied), for placing emoji glyphs at any size.
#include <vector>

#include "Paint.h"

namespace mkdata {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied, 0 to 1
};

class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * size_t(height)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba& At(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    const Rgba& At(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

    // Without its fully transparent border.
    RgbaImage Trimmed() const;
    RgbaImage Resized(int width, int height) const;
    // Scaled to fit the box keeping its proportions, centred on (cx, cy), blended over the target.
    void DrawFitted(Surface& target, float cx, float cy, float boxWidth, float boxHeight) const;
    void DrawAt(Surface& target, int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace mkdata
