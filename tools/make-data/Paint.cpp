/*
 * Shapes are built as distance functions with a bounding box, and combining them wraps the earlier
 * functions in a new one. Nothing is drawn until a fill or a mask asks for the distance at pixel
 * centres, and then just for pixels in the box clipped to the surface. Fills turn the distance
 * into soft coverage, while masks take a hard yes or no. A box that is too small would therefore
 * cut a shape off, and one that is too large merely costs time.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace mkdata {

namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Projects p onto the line and clamps t to the segment, so points beyond an end measure to that
// end. Coincident ends give t = 0 and avoid dividing by zero.
float SegmentDistance(PointF p, PointF a, PointF b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    const float t =
        lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0f, 1.0f) : 0;
    return Length(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even-odd rule: a ray to the right crosses the outline an odd number of times from inside.
bool InsidePolygon(const std::vector<PointF>& pts, PointF p) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const PointF a = pts[i], b = pts[j];
        // The first test is true for just one end above p, so a vertex shared by two edges is not
        // counted twice, and horizontal edges drop out before the division by their zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

uint32_t Channel(Pixel p, int shift) { return p >> shift & 0xFF; }

Pixel Blend(Pixel under, Pixel over, float alpha) {
    if (alpha >= 1.0f) return over;
    return Mix(under, over, alpha);
}

// Half-open: x1 and y1 are one past the last pixel. A shape wholly off the surface gives an empty
// span.
struct PixelSpan {
    int x0, y0, x1, y1;
};

// The pixels a shape can touch, with one pixel of room for its soft edge.
PixelSpan SpanOf(const Surface& s, const Shape& shape) {
    return {std::max(0, int(std::floor(shape.Left)) - 1), std::max(0, int(std::floor(shape.Top)) - 1),
            std::min(s.Width, int(std::ceil(shape.Right)) + 1), std::min(s.Height, int(std::ceil(shape.Bottom)) + 1)};
}

template <class ColourAt>
void FillWith(Surface& target, const Shape& shape, float opacity, ColourAt colourAt) {
    const PixelSpan span = SpanOf(target, shape);
    for (int y = span.y0; y < span.y1; ++y) {
        uint32_t* row = target.Row(y);
        for (int x = span.x0; x < span.x1; ++x) {
            // Coverage falls from 1 to 0 across one pixel around the edge: a distance of -0.5 or
            // less is full, 0 is half, and 0.2 gives 0.3. Opacity then scales it.
            const float cover = std::clamp(0.5f - shape.Distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f) * opacity;
            if (cover > 0) row[x] = Blend(row[x], colourAt(y), cover);
        }
    }
}

}  // namespace

// Clamping t lets gradients pass rows outside their range. Channels are rounded to nearest, so 0
// and 255 at t = 0.5 give 128, and the top byte of the result is zero.
Pixel Mix(Pixel a, Pixel b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Pixel out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const float v = float(Channel(a, shift)) * (1 - t) + float(Channel(b, shift)) * t;
        out |= Pixel(std::lround(v)) << shift;
    }
    return out;
}

Shape Circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return Length(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r, cy + r};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    // The usual first-order estimate: exact on the axes, close enough elsewhere for an edge.
    return {[=](float x, float y) {
                const float px = (x - cx) / rx, py = (y - cy) / ry;
                const float k0 = Length(px, py);
                const float k1 = Length(px / rx, py / ry);
                // k1 is zero at the centre, where the quotient is undefined; the depth there is
                // the smaller radius.
                return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

Shape RoundRect(float left, float top, float right, float bottom, float radius) {
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Half sizes of the rectangle shrunk by the radius. The distance to that inner box, less the
    // radius, gives the round corners: a 40 by 40 square with radius 4 has hx = 16 and a centre
    // distance of -16 - 4 = -20.
    const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    return {[=](float x, float y) {
                const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
                return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            left, top, right, bottom};
}

Shape Capsule(PointF a, PointF b, float radius) {
    return {[=](float x, float y) {
                return SegmentDistance({x, y}, a, b) - radius;
            },
            std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
            std::max(a.y, b.y) + radius};
}

// Needs at least one point, since the box starts from the first. The list is moved into the
// distance function after the box has been read from it.
Shape Polygon(std::vector<PointF> points) {
    Shape s;
    s.Left = s.Right = points.front().x;
    s.Top = s.Bottom = points.front().y;
    for (const PointF& p : points) {
        s.Left = std::min(s.Left, p.x);
        s.Right = std::max(s.Right, p.x);
        s.Top = std::min(s.Top, p.y);
        s.Bottom = std::max(s.Bottom, p.y);
    }
    s.Distance = [pts = std::move(points)](float x, float y) {
        float d = 1e9f;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            d = std::min(d, SegmentDistance({x, y}, pts[i], pts[j]));
        return InsidePolygon(pts, {x, y}) ? -d : d;
    };
    return s;
}

// Shrinking keeps the old box, which still holds the smaller shape.
Shape Grow(Shape s, float by) {
    const float room = std::max(by, 0.0f);
    return {[d = std::move(s.Distance), by](float x, float y) { return d(x, y) - by; }, s.Left - room, s.Top - room,
            s.Right + room, s.Bottom + room};
}

Shape Union(Shape a, Shape b) {
    return {[da = std::move(a.Distance), db = std::move(b.Distance)](float x, float y) {
                return std::min(da(x, y), db(x, y));
            },
            std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// Inside means inside a and outside b, hence the negated distance. The result can't exceed a, so
// its box is kept.
Shape Cut(Shape a, Shape b) {
    return {[da = std::move(a.Distance), db = std::move(b.Distance)](float x, float y) {
                return std::max(da(x, y), -db(x, y));
            },
            a.Left, a.Top, a.Right, a.Bottom};
}

// The absolute distance is zero on the old edge and grows both ways, so half the width lies on
// either side.
Shape Outline(Shape s, float width) {
    const float half = width / 2;
    return {[d = std::move(s.Distance), half](float x, float y) { return std::abs(d(x, y)) - half; }, s.Left - half,
            s.Top - half, s.Right + half, s.Bottom + half};
}

// The point is mapped back to the unscaled shape and the distance multiplied up again, which keeps
// it in pixels so that soft edges stay one pixel wide. The factor must be positive.
Shape Scaled(Shape s, float factor) {
    return {[d = std::move(s.Distance), factor](float x, float y) { return d(x / factor, y / factor) * factor; },
            s.Left * factor, s.Top * factor, s.Right * factor, s.Bottom * factor};
}

Shape Moved(Shape s, float dx, float dy) {
    return {[d = std::move(s.Distance), dx, dy](float x, float y) { return d(x - dx, y - dy); }, s.Left + dx,
            s.Top + dy, s.Right + dx, s.Bottom + dy};
}

void Fill(Surface& target, const Shape& shape, Pixel colour, float opacity) {
    FillWith(target, shape, opacity, [colour](int) { return colour; });
}

void FillGradient(Surface& target, const Shape& shape, Pixel top, Pixel bottom, float y0, float y1) {
    // Colours are taken at row centres; y0 and y1 must differ. With 0 to 44, row 21 gets t = 21.5
    // / 44, about 0.49.
    FillWith(target, shape, 1.0f, [&](int y) { return Mix(top, bottom, (float(y) + 0.5f - y0) / (y1 - y0)); });
}

void FillAll(Surface& target, Pixel colour) { std::fill(target.Pixels.begin(), target.Pixels.end(), colour); }

Surface MaskOf(const Shape& shape, int width, int height) {
    Surface mask(width, height, kBlack);
    const PixelSpan span = SpanOf(mask, shape);
    for (int y = span.y0; y < span.y1; ++y) {
        for (int x = span.x0; x < span.x1; ++x) {
            // No blending here: a bitwise draw needs pure black or white, and a centre exactly on
            // the edge counts as outside.
            if (shape.Distance(x + 0.5f, y + 0.5f) < 0) mask.Row(y)[x] = kWhite;
        }
    }
    return mask;
}

void WhitenOutside(Surface& picture, const Surface& mask) {
    // One index walks both surfaces, so they must have the same size.
    for (size_t i = 0; i < picture.Pixels.size(); ++i) {
        if (mask.Pixels[i] == kBlack) picture.Pixels[i] = kWhite;
    }
}

// Neither this nor Paste clips: the rectangle must lie wholly inside the larger surface.
Surface Crop(const Surface& source, int x, int y, int width, int height) {
    Surface out(width, height, kWhite);
    for (int row = 0; row < height; ++row) {
        std::copy_n(source.Row(y + row) + x, width, out.Row(row));
    }
    return out;
}

void Paste(Surface& target, const Surface& source, int x, int y) {
    for (int row = 0; row < source.Height; ++row) std::copy_n(source.Row(row), source.Width, target.Row(y + row) + x);
}

}  // namespace mkdata
