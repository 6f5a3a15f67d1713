/*
 * Paints scenery and titles onto a Surface as stacks of filled shapes, each laid over what is
 * already there, so a caller works from back to front: sky first, panels and titles last. Nothing
 * is kept between calls: sizes come from the arguments, and star positions from the seed. Titles
 * are measured first and then placed around their centre through the helpers of Text.h, while
 * emoji go through the font's glyph picture.
 */
#include "Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "Text.h"
#include "Theme.h"

namespace mkdata {

namespace {

// A small fixed generator: the same build draws the same stars.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed) {}
    float Next() {
        // Unsigned arithmetic wraps on overflow, and that wrap is the modulus of this linear
        // congruential generator.
        state_ = state_ * 1664525u + 1013904223u;
        // With a 32-bit state the upper 24 bits remain, which a float holds exactly, so the result
        // runs from 0 up to but never reaching 1.
        return float(state_ >> 8) / float(1u << 24);
    }

private:
    unsigned state_;
};

// The area below a curve y = height(x).
Shape Below(float width, float bottom, std::function<float(float)> height) {
    // Negative means inside: rows grow downwards, so with the curve at 100 a point at y = 130
    // gives -30. This is the vertical gap to the curve, not the shortest distance.
    return {[h = std::move(height)](float x, float y) { return h(x) - y; }, 0, 0, width, bottom};
}

// Columns advance as one string would be laid out, so the letters keep their spacing.
template <class Paint>
void ForEachLetter(const std::string& text, const plat::TFont& font, float cx, float cy, Paint paint) {
    const plat::TSize whole = TextSize(font, text);
    const float left = cx - float(whole.cx) / 2;
    size_t start = 0;
    for (int index = 0; start < text.size(); ++index) {
        // A letter runs on over UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
        // "ś" is painted whole, and index counts letters rather than bytes.
        size_t end = start + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        // Measuring the whole text before the letter, instead of adding up single widths, keeps
        // rounding from piling up along the word.
        const float x = left + float(TextSize(font, text.substr(0, start)).cx);
        paint(text.substr(start, end - start), int(std::lround(x)), int(std::lround(cy - float(whole.cy) / 2)), index);
        start = end;
    }
}

}  // namespace

void Sky(Surface& target, Pixel top, Pixel bottom) {
    const float h = float(target.Height);
    FillGradient(target, RoundRect(0, 0, float(target.Width), h, 0), top, bottom, 0, h);
}

void Cloud(Surface& target, float cx, float cy, float size) {
    // The parts are joined into one shape because the fills are partly transparent: filled one by
    // one, their overlaps would show.
    Shape puff = Union(
        Union(Circle(cx - size * 0.55f, cy + size * 0.1f, size * 0.42f), Circle(cx, cy - size * 0.12f, size * 0.55f)),
        Union(Circle(cx + size * 0.6f, cy + size * 0.12f, size * 0.38f),
              RoundRect(cx - size * 0.95f, cy, cx + size * 0.95f, cy + size * 0.5f, size * 0.25f)));
    Fill(target, Moved(puff, 0, size * 0.08f), Rgb(196, 222, 240), 0.6f);
    Fill(target, puff, theme::kCloud, 0.95f);
}

void Sun(Surface& target, float cx, float cy, float r) {
    // From the widest glow to the disc, so each smaller circle lies on top. With r = 40 the radii
    // are 64, 50 and 40.
    Fill(target, Circle(cx, cy, r * 1.6f), Rgb(255, 240, 170), 0.35f);
    Fill(target, Circle(cx, cy, r * 1.25f), Rgb(255, 232, 140), 0.45f);
    Fill(target, Circle(cx, cy, r), Rgb(255, 214, 90));
    Fill(target, Circle(cx - r * 0.25f, cy - r * 0.25f, r * 0.55f), Rgb(255, 230, 140), 0.6f);
}

void Hills(Surface& target, float top, float scale) {
    Hills(target, top, scale, theme::kGrassLight, theme::kGrassDark);
}

void Hills(Surface& target, float top, float scale, Pixel back, Pixel front) {
    const float w = float(target.Width), h = float(target.Height), k = scale;
    Fill(target,
         Below(w, h,
               [=](float x) { return top + 14 * k * std::sin(x / (90 * k)) + 8 * k * std::sin(x / (37 * k) + 1); }),
         back);
    const float frontTop = top + 28 * k;
    Fill(
        target,
        Below(w, h,
              [=](float x) { return frontTop + 12 * k * std::sin(x / (70 * k) + 2) + 6 * k * std::sin(x / (29 * k)); }),
        front);
}

void Stars(Surface& target, int count, unsigned seed, float maxY, const TRect& clear) {
    Scatter random(seed);
    for (int i = 0; i < count; ++i) {
        const float x = random.Next() * float(target.Width), y = random.Next() * maxY;
        const float r = 0.8f + random.Next() * 1.6f;
        // Only the centre is tested, so a glow may still reach into the rectangle. A skipped star
        // has used three random numbers and a drawn one uses four, so changing the rectangle also
        // changes the stars that follow, and fewer than count may appear.
        if (clear.Contains(int(x), int(y))) continue;
        Fill(target, Circle(x, y, r * 2.5f), Rgb(255, 250, 220), 0.12f);
        Fill(target, Circle(x, y, r), Rgb(255, 250, 225), 0.6f + random.Next() * 0.4f);
    }
}

void Panel(Surface& target, const TRect& r, float radius, Pixel fill, Pixel edge, float edgeWidth) {
    const float l = float(r.Left), t = float(r.Top), rt = float(r.Right), b = float(r.Bottom);
    const float drop = std::max(2.0f, edgeWidth);
    Fill(target, RoundRect(l + 1, t + drop, rt + 1, b + drop, radius), theme::kShadow, 0.22f);
    Fill(target, RoundRect(l, t, rt, b, radius), edge);
    // The inner radius shrinks by the edge width so that the edge stays evenly thick round the
    // corners: radius 12 with edge 3 gives 9. It stops at 0 when the edge is wider than the
    // radius.
    Fill(target,
         RoundRect(l + edgeWidth, t + edgeWidth, rt - edgeWidth, b - edgeWidth, std::max(0.0f, radius - edgeWidth)),
         fill);
}

void Emoji(Surface& target, const EmojiFont& font, char32_t codepoint, float cx, float cy, float size) {
    font.Glyph(codepoint).DrawFitted(target, cx, cy, size, size);
}

void ColourfulTitle(Surface& target, const std::string& text, float cx, float cy, int height) {
    static constexpr std::array<Pixel, 5> kColours{Rgb(232, 96, 84), Rgb(240, 150, 40), Rgb(76, 170, 84),
                                                   Rgb(64, 140, 214), Rgb(146, 104, 206)};
    const plat::TFont font = Font(height, kBlack);
    const int halo = std::max(2, height / 11);
    ForEachLetter(text, font, cx, cy, [&](const std::string& letter, int x, int y, int index) {
        // The colours repeat after the fifth letter, and a space uses up a colour too.
        DrawTextWithHalo(target, Font(height, kColours[size_t(index) % kColours.size()]), letter, x, y, kWhite, halo);
    });
}

void InkTitle(Surface& target, const std::string& text, float cx, float cy, int height) {
    DrawTextHaloed(target, Font(height, theme::kInk), text, cx, cy, kWhite, std::max(2, height / 12));
}

void InkTitle(Surface& target, const EmojiFont& font, char32_t icon, const std::string& text, float cx, float cy,
              int height) {
    const float iconSize = float(height) * 1.25f, gap = float(height) * 0.3f;
    const float textWidth = float(TextSize(Font(height, theme::kInk), text).cx);
    // Icon, gap and text are centred as one row. At height 40 with a text 200 wide the row is 50 +
    // 12 + 200 = 262, so the icon's centre falls at cx - 106 and the text's at cx + 31.
    const float left = cx - (iconSize + gap + textWidth) / 2;
    Emoji(target, font, icon, left + iconSize / 2, cy, iconSize);
    InkTitle(target, text, left + iconSize + gap + textWidth / 2, cy, height);
}

}  // namespace mkdata
