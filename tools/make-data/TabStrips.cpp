// The tab strip beside the main window's page, once per selected tab: five coloured tabs,
// each inside the band where a click selects it, the selected one wide and strong.
#include <algorithm>

#include "Families.h"
#include "Scenery.h"
#include "Text.h"
#include "Theme.h"

namespace mkdata {

using namespace theme;

namespace {

struct Tab {
    const char* label;
    char32_t icon;  // 0: the domino drawn from shapes (no emoji shows one)
    Pixel colour;
};

// The order matters: a tab's position here picks its band in the layout and, counted from 1, the
// number in the name of the picture where it is selected.
constexpr Tab kTabs[] = {
    {"Podpisywanie", 0x1F524, kCoral},  {"Domino", 0, kSun},
    {"Co nie pasuje?", 0x1F50D, kMint}, {"Helikopter", 0x1F681, kSky},
    {"Nagrania", 0x1F3A4, kLavender},
};

void DominoIcon(Surface& s, float cx, float cy, float size) {
    const float w = size * 0.3f, h = size * 0.48f, pip = size * 0.055f;
    Fill(s, RoundRect(cx - w, cy - h, cx + w, cy + h, size * 0.1f), kInk);
    // Drawn 2 pixels inside the ink shape, which leaves an ink frame of that width.
    Fill(s, RoundRect(cx - w + 2, cy - h + 2, cx + w - 2, cy + h - 2, size * 0.08f), kWhite);
    Fill(s, RoundRect(cx - w + 4, cy - 1, cx + w - 4, cy + 1, 1), kInk);
    const float dx = w * 0.45f, dy = h * 0.25f;
    // Two pips in the upper half and three in the lower, each set on a falling diagonal around the
    // middle of its half.
    for (PointF p : {PointF{-dx, -h / 2 - dy}, PointF{dx, -h / 2 + dy}, PointF{-dx, h / 2 - dy}, PointF{0, h / 2},
                     PointF{dx, h / 2 + dy}}) {
        Fill(s, Circle(cx + p.x, cy + p.y, pip), kInk);
    }
}

// Geometry shared by the tabs, so that every label has the same size.
struct TabMetrics {
    float k;
    float iconSize;
    int textHeight;
    float Left(bool selected) const { return selected ? 2 : k * 16; }
    // At k = 1 the label starts at 2 + 10 + 40 + 6 = 58 on the selected tab and at 72 on the
    // others.
    float TextLeft(bool selected) const { return Left(selected) + k * 10 + iconSize + k * 6; }
    float TextRight(float width) const { return width - k * 24; }
};

plat::TFont LabelFont(int height, bool selected) {
    return Font(height, selected ? kInk : kSoftInk, "Arial", plat::fsBold);
}

TabMetrics Metrics(const Layout& l) {
    TabMetrics m{l.Scale, l.Scale * 40, int(l.Scale * 21)};
    for (const Tab& tab : kTabs) {
        // Measured for an unselected tab, whose label starts further right and so has less room. A
        // strip 200 wide at scale 1 leaves 176 - 72 = 104. The selected label differs only in
        // colour, so it fits as well.
        const int room = int(m.TextRight(float(l.TabStripSize.cx)) - m.TextLeft(false));
        // Each label starts from the height the earlier ones left, so the value can only shrink
        // and ends at one that suits the longest label.
        m.textHeight =
            std::min(m.textHeight, FittingHeight(tab.label, m.textHeight, room, LabelFont(m.textHeight, false)));
    }
    return m;
}

void DrawTab(Surface& s, const EmojiFont& emoji, const Tab& tab, const Band& band, bool selected, const TabMetrics& m) {
    const float k = m.k;
    const float w = float(s.Width);
    // The tab stays inside its band, and the uneven margins leave space for the shadow: a band
    // from 100 to 180 gives 102 to 179.
    const float top = float(band.Top) + 2, bottom = float(band.Bottom) - 1;
    const float left = m.Left(selected), right = selected ? w - k * 4 : w - k * 16;
    const float edge = selected ? k * 3 : k * 2;
    // An unselected tab takes a paler fill, and its edge is then derived from that fill rather
    // than from the full colour, so it stays faint.
    const Pixel fill = selected ? tab.colour : Lighter(tab.colour, 0.5f);
    Fill(s, RoundRect(left + 1, top + 3, right + 1, bottom + 3, k * 16), kShadow, selected ? 0.35f : 0.18f);
    Fill(s, RoundRect(left, top, right, bottom, k * 16), selected ? Darker(tab.colour, 0.28f) : Darker(fill, 0.12f));
    // The corner radius is reduced by the edge width to keep the edge even round the corners.
    Fill(s, RoundRect(left + edge, top + edge, right - edge, bottom - edge, k * 16 - edge), fill);
    if (selected)
        Fill(s, RoundRect(left + edge + 4, top + edge + 3, right - edge - 4, top + edge + 7, 2), kWhite, 0.45f);

    const float iconX = left + k * 10 + m.iconSize / 2, cy = (top + bottom) / 2;
    // Zero stands for no emoji, so it must be tested before a glyph is asked for.
    if (tab.icon) {
        Emoji(s, emoji, tab.icon, iconX, cy, m.iconSize);
    } else {
        DominoIcon(s, iconX, cy, m.iconSize);
    }
    const plat::TFont font = LabelFont(m.textHeight, selected);
    const plat::TSize size = TextSize(font, tab.label);
    DrawText(s, font, tab.label, int(m.TextLeft(selected)), int(cy - float(size.cy) / 2));
}

}  // namespace

void MakeTabStrips(const DataFolder& out, const EmojiFont& emoji) {
    for (const Layout& l : Layouts()) {
        // The strip is cut from the main window's background at the place where it will lie, so
        // that its picture continues the page without a seam.
        const Surface backdrop =
            Crop(MainBackground(l, emoji), l.Main->TabStrip.x, l.Main->TabStrip.y, l.TabStripSize.cx, l.TabStripSize.cy);
        // Worked out once per layout, so labels do not change size when another tab is selected.
        const TabMetrics metrics = Metrics(l);
        for (int selected = 0; selected < 5; ++selected) {
            // Each picture starts from a fresh copy, since all five tabs are painted into it and
            // the previous selection must not show through.
            Surface strip = backdrop;
            for (int i = 0; i < 5; ++i) DrawTab(strip, emoji, kTabs[i], l.Main->TabBands[size_t(i)], i == selected, metrics);
            out.Bmp(kSpec + "mT_m" + std::to_string(selected + 1) + l.Suffix + ".xbi", strip);
        }
    }
}

}  // namespace mkdata
