#pragma once
// Antialiased shapes on plain pixel surfaces. A shape is a signed distance in pixels
// (negative inside), so fills get smooth edges and masks get exact ones from one description.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gfx/Surface.h"

namespace mkdata {

using plat::Surface;
using Pixel = uint32_t;  // 0x00RRGGBB, as surfaces hold them

constexpr Pixel Rgb(int r, int g, int b) { return Pixel(r) << 16 | Pixel(g) << 8 | Pixel(b); }
constexpr Pixel kWhite = Rgb(255, 255, 255);
constexpr Pixel kBlack = Rgb(0, 0, 0);

Pixel Mix(Pixel a, Pixel b, float t);  // t = 0 gives a, 1 gives b
inline Pixel Lighter(Pixel p, float t) { return Mix(p, kWhite, t); }
inline Pixel Darker(Pixel p, float t) { return Mix(p, kBlack, t); }

struct PointF {
    float x = 0;
    float y = 0;
};

struct Shape {
    std::function<float(float x, float y)> Distance;
    float Left = 0, Top = 0, Right = 0, Bottom = 0;  // box holding every inside point
};

Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape RoundRect(float left, float top, float right, float bottom, float radius);
Shape Capsule(PointF a, PointF b, float radius);  // a thick line with round ends
Shape Polygon(std::vector<PointF> points);
Shape Grow(Shape s, float by);  // negative shrinks
Shape Union(Shape a, Shape b);
Shape Cut(Shape a, Shape b);          // a without b
Shape Outline(Shape s, float width);  // a band of that width centred on the edge
Shape Scaled(Shape s, float factor);  // about the origin
Shape Moved(Shape s, float dx, float dy);

void Fill(Surface& target, const Shape& shape, Pixel colour, float opacity = 1.0f);
// A vertical gradient from top to bottom over the given rows, inside the shape.
void FillGradient(Surface& target, const Shape& shape, Pixel top, Pixel bottom, float y0, float y1);
void FillAll(Surface& target, Pixel colour);

// White where the pixel centre lies inside the shape, black elsewhere.
Surface MaskOf(const Shape& shape, int width, int height);
// A masked picture must be white wherever its mask is black (the masked draw is bitwise).
void WhitenOutside(Surface& picture, const Surface& mask);

// Copies the rectangle at (x, y) of a larger surface, e.g. the backdrop under an opaque picture.
Surface Crop(const Surface& source, int x, int y, int width, int height);
void Paste(Surface& target, const Surface& source, int x, int y);

}  // namespace mkdata
