// The magnifier's ring and its mask in both layouts. The ring's window is white, because the
// word's picture is ANDed into it, and the mask covers the ring with its window and handle.
#include <cmath>
#include <numbers>

#include "Families.h"
#include "Theme.h"

namespace mkdata {

using namespace theme;

namespace {

// One centre value serves x and y, because the ring sits in the middle of a square. The window and
// outer values are radii.
struct RingGeometry {
    float centre, window, outer;
    PointF handleFrom, handleTo;
    float handleRadius;
};

// Lengths are given for a 200-pixel ring and scaled by k, so at 200 the band is 11 pixels thick.
// The handle starts 3k inside the outer radius, which leaves no gap where it meets the band; the
// diagonal factor turns that radius into equal x and y steps at 45 degrees.
RingGeometry Geometry(const Layout& l) {
    const float size = float(l.RingSize.cx), k = size / 200;
    const float window = float(l.RingWindow) / 2, outer = window + 11 * k;
    const float c = size / 2, diagonal = 1 / std::numbers::sqrt2_v<float>;
    return {c,
            window,
            outer,
            {c + (outer - 3 * k) * diagonal, c + (outer - 3 * k) * diagonal},
            {size - 8 * k, size - 8 * k},
            6.5f * k};
}

Shape RingShape(const RingGeometry& g) {
    return Union(Circle(g.centre, g.centre, g.outer), Capsule(g.handleFrom, g.handleTo, g.handleRadius));
}

// The handle goes first so that the band covers its inner end.
Surface Ring(const RingGeometry& g, int size, const Surface& mask) {
    Surface s(size, size, kWhite);
    const Shape handle = Capsule(g.handleFrom, g.handleTo, g.handleRadius);
    Fill(s, Grow(handle, 1.6f), kEdge);
    Fill(s, Grow(handle, -0.4f), Rgb(150, 96, 64));
    const Shape band = Cut(Circle(g.centre, g.centre, g.outer), Circle(g.centre, g.centre, g.window));
    Fill(s, Grow(band, 1.6f), kEdge);
    FillGradient(s, Grow(band, -0.6f), Lighter(kOrange, 0.35f), Darker(kOrange, 0.1f), g.centre - g.outer,
                 g.centre + g.outer);
    // Wipes the dark rim that the grown band left inside the window.
    Fill(s, Circle(g.centre, g.centre, g.window + 0.5f), kWhite);
    // Comes last, since the edges reach 1.6 pixels past the mask's shape.
    WhitenOutside(s, mask);
    return s;
}

}  // namespace

void MakeMagnifier(const DataFolder& out) {
    for (const Layout& l : Layouts()) {
        const RingGeometry g = Geometry(l);
        const Surface mask = MaskOf(RingShape(g), l.RingSize.cx, l.RingSize.cy);
        out.Jpeg(kSpec + "Ring" + l.Suffix + ".xji", Ring(g, l.RingSize.cx, mask), kExactQuality);
        out.Jpeg(kSpec + "RingM" + l.Suffix + ".xji", mask, kExactQuality);
    }
}

}  // namespace mkdata
