/*
 * Resamples and draws images whose colours are floats already multiplied by their alpha. Drawing
 * fitted goes through Resized, which filters rows and then columns with weights from Taps, and
 * ends in DrawAt, which blends over the surface and clips to it. Trimming is a separate step for
 * the caller to make first if clear margins should not count towards the size.
 */
#include "RgbaImage.h"

#include <algorithm>
#include <cmath>

namespace mkdata {

namespace {

// Mitchell-Netravali (B = C = 1/3): sharp without visible ringing, for both directions.
float Mitchell(float x) {
    x = std::abs(x);
    constexpr float B = 1.0f / 3, C = 1.0f / 3;
    if (x < 1) return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
    if (x < 2)
        return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
    return 0;
}

// One source pixel's share in an output pixel.
struct Tap {
    int index;
    float weight;
};

// For each output position along one axis, the source samples and their weights. Shrinking
// widens the kernel so that every source pixel contributes.
std::vector<std::vector<Tap>> Taps(int from, int to) {
    const float scale = float(to) / float(from);
    const float widen = std::max(1.0f, 1.0f / scale);
    auto taps = std::vector<std::vector<Tap>>(size_t(to));
    for (int o = 0; o < to; ++o) {
        // Maps the output pixel's centre back to the source. Halving 100 to 50 gives widen = 2
        // and, for output 0, a centre of 0.5, so samples from -4 to 5 are tried.
        const float centre = (float(o) + 0.5f) / scale - 0.5f;
        float total = 0;
        for (int i = int(std::floor(centre - 2 * widen)); i <= int(std::ceil(centre + 2 * widen)); ++i) {
            const float w = Mitchell((float(i) - centre) / widen);
            if (w == 0) continue;
            // Samples beyond the ends reuse the edge pixel, so one index may appear in several
            // taps.
            taps[size_t(o)].push_back({std::clamp(i, 0, from - 1), w});
            total += w;
        }
        // Makes the weights add up to 1, which keeps flat areas at their colour.
        for (Tap& t : taps[size_t(o)]) t.weight /= total;
    }
    return taps;
}

Rgba Weighted(Rgba sum, const Rgba& p, float w) {
    return {sum.r + p.r * w, sum.g + p.g * w, sum.b + p.b * w, sum.a + p.a * w};
}

// The kernel has negative weights, so sums can overshoot. Alpha is clamped first because it is the
// upper limit for the colours.
Rgba Clamped(Rgba p) {
    p.a = std::clamp(p.a, 0.0f, 1.0f);
    p.r = std::clamp(p.r, 0.0f, p.a);
    p.g = std::clamp(p.g, 0.0f, p.a);
    p.b = std::clamp(p.b, 0.0f, p.a);
    return p;
}

uint32_t Over(uint32_t under, float top, float alpha) {
    return uint32_t(std::lround(std::clamp(top * 255.0f + float(under) * (1 - alpha), 0.0f, 255.0f)));
}

}  // namespace

RgbaImage RgbaImage::Trimmed() const {
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y).a <= 0.01f) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    // No pixel was above the alpha threshold, so x1 kept its starting value; the result is a
    // default image.
    if (x1 < 0) return {};
    RgbaImage out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) out.At(x - x0, y - y0) = At(x, y);
    }
    return out;
}

RgbaImage RgbaImage::Resized(int width, int height) const {
    const auto across = Taps(width_, width);
    RgbaImage wide(width, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba sum;
            for (const Tap& t : across[size_t(x)]) sum = Weighted(sum, At(t.index, y), t.weight);
            // Left unclamped, so that overshoot from the first pass can still cancel out in the
            // second.
            wide.At(x, y) = sum;
        }
    }
    const auto down = Taps(height_, height);
    RgbaImage out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba sum;
            for (const Tap& t : down[size_t(y)]) sum = Weighted(sum, wide.At(x, t.index), t.weight);
            out.At(x, y) = Clamped(sum);
        }
    }
    return out;
}

void RgbaImage::DrawFitted(Surface& target, float cx, float cy, float boxWidth, float boxHeight) const {
    // The smaller ratio keeps the proportions: 200 by 100 in a 50 by 50 box becomes 50 by 25. The
    // image must not be empty, as its sides are divisors. Very thin images keep at least one
    // pixel.
    const float scale = std::min(boxWidth / float(width_), boxHeight / float(height_));
    const int w = std::max(1, int(std::lround(float(width_) * scale)));
    const int h = std::max(1, int(std::lround(float(height_) * scale)));
    Resized(w, h).DrawAt(target, int(std::lround(cx - float(w) / 2)), int(std::lround(cy - float(h) / 2)));
}

void RgbaImage::DrawAt(Surface& target, int x, int y) const {
    // A negative position skips the part off the surface: y = -3 starts at row 3.
    for (int row = std::max(0, -y); row < height_ && y + row < target.Height; ++row) {
        uint32_t* dst = target.Row(y + row);
        for (int col = std::max(0, -x); col < width_ && x + col < target.Width; ++col) {
            const Rgba& p = At(col, row);
            if (p.a <= 0) continue;
            uint32_t& d = dst[x + col];
            d = Over(d >> 16 & 0xFF, p.r, p.a) << 16 | Over(d >> 8 & 0xFF, p.g, p.a) << 8 | Over(d & 0xFF, p.b, p.a);
        }
    }
}

}  // namespace mkdata
