// The check buttons: the main window's ten options in both layouts and the recordings row's
// box. They are drawn opaque, so each is cut from the page where it stands.
#include <algorithm>

#include "Families.h"
#include "Text.h"
#include "Theme.h"

namespace mkdata {

using namespace theme;

namespace {

constexpr Pixel kOff = kWhite, kOffEdge = Rgb(196, 204, 220), kOn = Rgb(82, 176, 92), kOnEdge = Rgb(58, 140, 70);

void Tick(Surface& s, float cx, float cy, float size, Pixel colour) {
    const float w = size * 0.09f;
    Fill(s, Capsule({cx - size * 0.28f, cy + size * 0.02f}, {cx - size * 0.08f, cy + size * 0.22f}, w), colour);
    Fill(s, Capsule({cx - size * 0.08f, cy + size * 0.22f}, {cx + size * 0.3f, cy - size * 0.22f}, w), colour);
}

// A pill with a round box at its left and the label in the room right of the box.
struct OptionGeometry {
    float radius, box, boxX, cy, textLeft, textRight;
};

OptionGeometry GeometryOf(const OptionButton& b, float k) {
    const float h = float(b.Size.cy), radius = h / 2 - k * 3, box = h * 0.21f, boxX = k * 6 + box;
    return {radius, box, boxX, h / 2 - k * 0.5f, boxX + box + k * 3, float(b.Size.cx) - k * 7};
}

plat::TFont LabelFont(int height, Pixel colour) { return Font(height, colour, "Arial", plat::fsBold); }

// Buttons of one width share one label size, the largest at which all their labels fit.
int LabelHeight(const Layout& l, int width) {
    int height = 1000;
    for (const OptionButton& b : l.Options) {
        if (b.Size.cx != width) continue;
        const OptionGeometry g = GeometryOf(b, l.Scale);
        const plat::TFont font = LabelFont(int(float(b.Size.cy) * 0.44f), kInk);
        height = std::min(height, FittingHeight(b.Label, font.Height, int(g.textRight - g.textLeft), font));
    }
    return height;
}

Surface OptionPicture(const Surface& page, const OptionButton& b, bool on, float k, int labelHeight) {
    Surface s = Crop(page, b.At.x, b.At.y, b.Size.cx, b.Size.cy);
    const float w = float(b.Size.cx), h = float(b.Size.cy);
    const OptionGeometry g = GeometryOf(b, k);
    Fill(s, RoundRect(k * 2, k * 4, w - k * 1, h - k * 1, g.radius), kShadow, 0.3f);
    Fill(s, RoundRect(k * 1, k * 2, w - k * 2, h - k * 3, g.radius), on ? kOnEdge : kOffEdge);
    Fill(s, RoundRect(k * 3, k * 4, w - k * 4, h - k * 5, g.radius - k * 2), on ? kOn : kOff);
    Fill(s, Circle(g.boxX, g.cy, g.box + k * 1.5f), on ? kOnEdge : kOffEdge);
    Fill(s, Circle(g.boxX, g.cy, g.box), kWhite);
    if (on) Tick(s, g.boxX, g.cy, g.box * 2.2f, kOn);
    DrawTextCentred(s, LabelFont(labelHeight, on ? kWhite : kInk), b.Label, (g.textLeft + g.textRight) / 2, g.cy);
    return s;
}

Surface RowCheckPicture(const Surface& page, TPoint at, bool on) {
    constexpr TSize size = RecordingsGeometry::CheckSize;
    Surface s = Crop(page, at.x, at.y, size.cx, size.cy);
    const float w = float(size.cx);
    Fill(s, RoundRect(2, 3, w - 1, w - 1, 6), kShadow, 0.3f);
    Fill(s, RoundRect(1, 1, w - 2, w - 2, 6), on ? kOnEdge : kOffEdge);
    Fill(s, RoundRect(3, 3, w - 4, w - 4, 4), on ? kOn : kOff);
    if (on) Tick(s, w / 2 - 0.5f, w / 2 - 0.5f, w * 0.8f, kWhite);
    return s;
}

}  // namespace

void MakeCheckButtons(const DataFolder& out, const EmojiFont& emoji) {
    for (const Layout& l : Layouts()) {
        const Surface page = MainBackground(l, emoji);
        for (const OptionButton& b : l.Options) {
            const int labelHeight = LabelHeight(l, b.Size.cx);
            out.Library(l.Prefix + b.Name + "_D", OptionPicture(page, b, false, l.Scale, labelHeight));
            out.Library(l.Prefix + b.Name + "_A", OptionPicture(page, b, true, l.Scale, labelHeight));
        }
    }
    // One picture serves both layouts; the page is plain wherever the rows stand.
    const Layout& small = Layouts()[0];
    const Surface page = MainBackground(small, emoji);
    const TPoint at{small.Rows->CheckLeft(), small.Rows->RowTop(0)};
    out.Library("S_CHBUT_D", RowCheckPicture(page, at, false));
    out.Library("S_CHBUT_A", RowCheckPicture(page, at, true));
}

}  // namespace mkdata
