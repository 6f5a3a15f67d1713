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

Surface OptionPicture(const Surface& page, const OptionButton& b, bool on, float k) {
    Surface s = Crop(page, b.At.x, b.At.y, b.Size.cx, b.Size.cy);
    const float w = float(b.Size.cx), h = float(b.Size.cy), r = h / 2 - k * 3;
    Fill(s, RoundRect(k * 2, k * 4, w - k * 1, h - k * 1, r), kShadow, 0.3f);
    Fill(s, RoundRect(k * 1, k * 2, w - k * 2, h - k * 3, r), on ? kOnEdge : kOffEdge);
    Fill(s, RoundRect(k * 3, k * 4, w - k * 4, h - k * 5, r - k * 2), on ? kOn : kOff);
    const float box = h * 0.24f, boxX = k * 4 + r, cy = h / 2 - k * 0.5f;
    Fill(s, Circle(boxX, cy, box + k * 1.5f), on ? kOnEdge : kOffEdge);
    Fill(s, Circle(boxX, cy, box), kWhite);
    if (on) Tick(s, boxX, cy, box * 2.2f, kOn);
    const float textLeft = boxX + box + k * 4, textRight = w - k * 8;
    const plat::TFont probe = Font(int(h * 0.42f), kInk);
    const int height = FittingHeight(b.Label, probe.Height, int(textRight - textLeft), probe);
    DrawTextCentred(s, Font(height, on ? kWhite : kInk), b.Label, (textLeft + textRight) / 2, cy);
    return s;
}

Surface RowCheckPicture(const Surface& page, TPoint at, bool on) {
    Surface s = Crop(page, at.x, at.y, kRowCheck.cx, kRowCheck.cy);
    const float w = float(kRowCheck.cx);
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
            out.Library(l.Prefix + b.Name + "_D", OptionPicture(page, b, false, l.Scale));
            out.Library(l.Prefix + b.Name + "_A", OptionPicture(page, b, true, l.Scale));
        }
    }
    // One picture serves both layouts; the page is plain wherever the rows stand.
    const Layout& small = Layouts()[0];
    const Surface page = MainBackground(small, emoji);
    const TPoint at{small.CheckLeft, small.RowTop};
    out.Library("S_CHBUT_D", RowCheckPicture(page, at, false));
    out.Library("S_CHBUT_A", RowCheckPicture(page, at, true));
}

}  // namespace mkdata
