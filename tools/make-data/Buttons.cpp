// The picture buttons: every button in its four looks (hover, normal, mask, pressed) and the
// scroll thumb. Each is a coloured cushion with a white symbol; drawn through its mask, so white
// wherever the mask is black.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Families.h"
#include "Text.h"
#include "Theme.h"

namespace mkdata {

using namespace theme;

namespace {

// A symbol drawn white into the face: (surface, centre x, centre y, size).
using Symbol = std::function<void(Surface&, float, float, float)>;

// name is the stem that MakeButtons extends for each saved picture. colour is that of the normal
// look; the hover and pressed colours are worked out from it.
struct Button {
    const char* name;
    TSize size;
    Pixel colour;
    Symbol symbol;
};

// The mask is no look of its own: one mask serves all three.
enum class Look { Hover, Normal, Pressed };

constexpr Pixel kSymbol = kWhite;
constexpr float kDrop = 3;  // the cushion's visible side below its face

// down moves the whole face without changing its size. A 40 by 40 button has its face from 2 to 38
// across and from 1 to 36 down, with corners of radius 12; the rows left below are for the side.
Shape Face(TSize size, float down) {
    const float w = float(size.cx), h = float(size.cy);
    return RoundRect(2, 1 + down, w - 2, h - 1 - kDrop + down, std::min(w, h) * 0.3f);
}

// Joins the raised face with the same face at full drop. The pressed face, moved by 2 of the 3
// pixels, lies between them, so it stays inside the common mask.
Shape Outer(TSize size) { return Union(Face(size, 0), Face(size, kDrop)); }

// The shadow has to come first, as the symbol covers most of it. Its offset is in pixels and does
// not grow with the symbol.
void WithShadow(Surface& s, const Shape& symbol) {
    Fill(s, Moved(symbol, 0, 1.5f), kBlack, 0.22f);
    Fill(s, symbol, kSymbol);
}

// The lambda copies direction, since the symbol is drawn long after this call has returned. At
// size 40 the base lies 11 behind the centre and the tip 16 ahead of it.
Symbol Triangle(float direction) {  // 1 points right, -1 left
    return [direction](Surface& s, float cx, float cy, float size) {
        const float r = size * 0.5f;
        WithShadow(s, Polygon({{cx - direction * r * 0.55f, cy - r * 0.75f},
                               {cx + direction * r * 0.8f, cy},
                               {cx - direction * r * 0.55f, cy + r * 0.75f}}));
    };
}

// y grows downwards, so 1 puts the tip below the centre and the flat side above it.
Symbol UpDown(float direction) {  // 1 points down, -1 up
    return [direction](Surface& s, float cx, float cy, float size) {
        const float r = size * 0.5f;
        WithShadow(s, Polygon({{cx - r * 0.8f, cy - direction * r * 0.45f},
                               {cx + r * 0.8f, cy - direction * r * 0.45f},
                               {cx, cy + direction * r * 0.6f}}));
    };
}

Symbol Arrow(float direction) {
    return [direction](Surface& s, float cx, float cy, float size) {
        const float r = size * 0.5f, tip = cx + direction * r * 0.8f, neck = cx + direction * r * 0.05f;
        const Shape head = Polygon({{neck, cy - r * 0.65f}, {tip, cy}, {neck, cy + r * 0.65f}});
        // min and max keep the shaft's left edge before its right one in both directions. Pointing
        // left at size 40, the tail is at cx + 15 and the neck at cx - 1, the reverse of their
        // order when pointing right.
        WithShadow(s, Union(head, RoundRect(std::min(cx - direction * r * 0.75f, neck), cy - r * 0.22f,
                                            std::max(cx - direction * r * 0.75f, neck), cy + r * 0.22f, r * 0.08f)));
    };
}

void Square(Surface& s, float cx, float cy, float size) {
    const float r = size * 0.3f;
    WithShadow(s, RoundRect(cx - r, cy - r, cx + r, cy + r, r * 0.25f));
}

// Keeps the pointer, not a copy of the text, so the text must outlive the symbol, as string
// literals do. The shadow is a second drawing of the text, because WithShadow takes shapes.
Symbol Letter(const char* text) {
    return [text](Surface& s, float cx, float cy, float size) {
        const plat::TFont font = Font(int(size * 1.05f), kSymbol);
        plat::TFont shadow = Font(font.Height, kSoftInk);
        DrawTextCentred(s, shadow, text, cx, cy + 1.5f);
        DrawTextCentred(s, font, text, cx, cy);
    };
}

// The red disc leaves a white ring 0.09 of the size wide, which sets it off from the face.
void RecordDot(Surface& s, float cx, float cy, float size) {
    Fill(s, Circle(cx, cy, size * 0.34f), kSymbol);
    Fill(s, Circle(cx, cy, size * 0.25f), Rgb(232, 60, 52));
}

void Speaker(Surface& s, float cx, float cy, float size) {
    const float r = size * 0.5f, x0 = cx - r * 0.75f;
    // Box and cone overlap a little, from 0.3 to 0.35 of r, so that no seam shows between them.
    Shape body = Union(RoundRect(x0, cy - r * 0.25f, x0 + r * 0.35f, cy + r * 0.25f, r * 0.05f),
                       Polygon({{x0 + r * 0.3f, cy - r * 0.25f},
                                {x0 + r * 0.8f, cy - r * 0.65f},
                                {x0 + r * 0.8f, cy + r * 0.65f},
                                {x0 + r * 0.3f, cy + r * 0.25f}}));
    const float ax = x0 + r * 0.85f;
    for (float radius : {r * 0.45f, r * 0.85f}) {
        // The ring is cut away on the left, so only its right half is left as a sound wave.
        const Shape wave = Cut(Outline(Circle(ax, cy, radius), r * 0.14f),
                               RoundRect(ax - r * 2, cy - r * 2, ax + r * 0.1f, cy + r * 2, 0));
        // The two triangles take away the steep parts above and below. Their edges rise 2.2 for
        // every 2 across, so each wave keeps about 48 degrees on either side of the horizontal.
        body = Union(body, Cut(wave, Union(Polygon({{ax, cy}, {ax + r * 2, cy - r * 2.2f}, {ax - r, cy - r * 2.2f}}),
                                           Polygon({{ax, cy}, {ax + r * 2, cy + r * 2.2f}, {ax - r, cy + r * 2.2f}}))));
    }
    // Everything is joined first and drawn once; separate calls would lay one part's shadow over
    // another part.
    WithShadow(s, body);
}

void ExitDoor(Surface& s, float cx, float cy, float size) {
    const float r = size * 0.5f, left = cx - r * 0.75f, right = cx + r * 0.05f;
    // The inner cut reaches the very bottom of the frame, so the doorway has two posts and a
    // lintel but no sill.
    const Shape frame = Cut(RoundRect(left, cy - r * 0.8f, right, cy + r * 0.8f, r * 0.08f),
                            RoundRect(left + r * 0.14f, cy - r * 0.66f, right - r * 0.14f, cy + r * 0.8f, 0));
    // The free edge of the leaf starts lower and ends lower than the hinged one, which makes the
    // door look open towards the viewer.
    const Shape leaf = Polygon({{left + r * 0.14f, cy - r * 0.66f},
                                {left + r * 0.5f, cy - r * 0.5f},
                                {left + r * 0.5f, cy + r * 0.9f},
                                {left + r * 0.14f, cy + r * 0.8f}});
    const Shape arrow =
        Union(Polygon({{cx + r * 0.45f, cy - r * 0.4f}, {cx + r * 0.85f, cy}, {cx + r * 0.45f, cy + r * 0.4f}}),
              RoundRect(cx + r * 0.05f, cy - r * 0.13f, cx + r * 0.5f, cy + r * 0.13f, 0));
    WithShadow(s, Union(Union(frame, leaf), arrow));
}

// The names go into the library as they are, so changing one here renames all four of its
// pictures. Buttons with the same symbol, such as start and rodtworz, differ in colour.
std::vector<Button> Buttons() {
    return {
        {"start", kButton, kGreen, Triangle(1)},
        {"stop", kButton, kRed, Square},
        {"oprogramie", kButton, kPurple, Letter("i")},
        {"wyjdz", kButton, kOrange, ExitDoor},
        {"rrec", kButton, Rgb(104, 116, 148), RecordDot},
        {"rodtworz", kButton, kBlue, Triangle(1)},
        {"rstop", kButton, Rgb(104, 116, 148), Square},
        {"up", kArrowButton, kBlue, UpDown(-1)},
        {"down", kArrowButton, kBlue, UpDown(1)},
        {"pomoc", kButton, kOrange, Letter("?")},
        {"pop", kButton, kBlue, Arrow(-1)},
        {"nast", kButton, kBlue, Arrow(1)},
        {"powiedz", kButton, kTeal, Speaker},
        {"GD_Lewo", kDominoArrow, Rgb(240, 178, 52), Triangle(-1)},
        {"GD_Prawo", kDominoArrow, Rgb(240, 178, 52), Triangle(1)},
    };
}

// The mask must have the button's own size. Drawing may spill over the outline, so the whitening
// has to stay the last step.
Surface Picture(const Button& b, Look look, const Surface& mask) {
    Surface s(b.size.cx, b.size.cy, kWhite);
    // Less than kDrop, so a pressed button still shows one pixel of its side.
    const float down = look == Look::Pressed ? 2 : 0;
    const Pixel base = look == Look::Hover     ? Lighter(b.colour, 0.22f)
                       : look == Look::Pressed ? Darker(b.colour, 0.1f)
                                               : b.colour;
    const Pixel edge = Darker(base, 0.32f);
    const float h = float(b.size.cy);
    Fill(s, Grow(Outer(b.size), 1), edge);
    // The side of the cushion: a face at full drop, of which only the strip below the real face
    // remains visible.
    Fill(s, Face(b.size, kDrop), Darker(base, 0.2f));
    // Shrunk so that the dark edge stays visible as a rim around the face.
    const Shape face = Grow(Face(b.size, down), -1.5f);
    FillGradient(s, face, Lighter(base, 0.3f), base, 1 + down, h - kDrop + down);
    const float w = float(b.size.cx);
    Fill(s, Ellipse(w / 2, h * 0.26f + down, w * 0.34f, h * 0.12f), kWhite, look == Look::Hover ? 0.4f : 0.28f);
    const float faceHeight = h - 2 - kDrop;
    // Centred on the face, not on the picture, and moved down with it. At 40 by 40 the face is 35
    // high, so the centre is at 18.5, or 20.5 when pressed, and the size is 21.7.
    b.symbol(s, w / 2, 1 + down + faceHeight / 2, std::min(w, faceHeight) * 0.62f);
    WhitenOutside(s, mask);
    return s;
}

// The thumb gets a normal picture and a mask, with no hover or pressed look.
void Thumb(const DataFolder& out) {
    const float w = float(kScrollThumb.cx), h = float(kScrollThumb.cy);
    const Shape pill = RoundRect(0, 0, w, h, h / 2);
    const Surface mask = MaskOf(pill, kScrollThumb.cx, kScrollThumb.cy);
    Surface s(kScrollThumb.cx, kScrollThumb.cy, kWhite);
    Fill(s, Grow(pill, 1), Darker(kBlue, 0.3f));
    FillGradient(s, Grow(pill, -1.2f), Lighter(kBlue, 0.35f), kBlue, 0, h);
    WhitenOutside(s, mask);
    out.Library("scroll_D", s);
    out.Library("scroll_M", mask);
}

}  // namespace

// Makes one mask for each button, trims its three looks with it and saves it beside them, so all
// four agree at the edge. The pressed look has the bare underscore as its suffix, as in "start_".
// Fifteen buttons and the thumb give 62 pictures.
void MakeButtons(const DataFolder& out) {
    for (const Button& b : Buttons()) {
        const Surface mask = MaskOf(Outer(b.size), b.size.cx, b.size.cy);
        out.Library(std::string(b.name) + "_A", Picture(b, Look::Hover, mask));
        out.Library(std::string(b.name) + "_D", Picture(b, Look::Normal, mask));
        out.Library(std::string(b.name) + "_M", mask);
        out.Library(std::string(b.name) + "_", Picture(b, Look::Pressed, mask));
    }
    Thumb(out);
}

}  // namespace mkdata
