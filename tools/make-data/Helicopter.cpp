// The Helicopter game's sprites: the helicopter in four rotor positions with its one mask, and
// the eight sound signs (normal and lit) with their shared mask. The helicopter keeps a clear
// margin on every side, because it does not repaint the strip it leaves behind.
#include <cmath>
#include <numbers>
#include <vector>

#include "Families.h"
#include "Text.h"
#include "Theme.h"

namespace mkdata {

using namespace theme;

namespace {

constexpr Pixel kBody = Rgb(250, 196, 64), kFin = Rgb(240, 140, 60), kDisc = Rgb(228, 236, 242);
constexpr Pixel kDiscEdge = Rgb(184, 194, 204), kMetal = Rgb(96, 100, 110), kGlass = Rgb(170, 214, 240);

// The parts, in the picture's own pixels: 134 x 70, facing right, the hook over the package's centre.
const PointF kRotor{74, 8}, kTailRotor{12, 28};
constexpr float kRotorRadius = 52, kRotorDepth = 5, kTailRadius = 7;
// The hook hangs the package at the same offset in both layouts.
static_assert(HelicopterLayouts.Small.HookOffset == HelicopterLayouts.Big.HookOffset);
constexpr float kHookX = HelicopterLayouts.Small.HookOffset + 35;  // over the middle of the 70-pixel package

Shape Cabin() { return Ellipse(80, 36, 34, 19); }
Shape Boom() { return Polygon({{54, 27}, {14, 29}, {14, 35}, {54, 45}}); }
Shape Fin() { return Polygon({{9, 20}, {22, 29}, {22, 36}, {9, 38}}); }
Shape Skids() {
    Shape s = Union(Capsule({52, 62}, {110, 62}, 2), Capsule({110, 62}, {117, 57}, 2));
    return Union(s, Union(Capsule({66, 52}, {63, 62}, 2), Capsule({98, 52}, {101, 62}, 2)));
}
Shape Cable() { return Capsule({kHookX, 54}, {kHookX, 66}, 1.2f); }
Shape RotorDisc() { return Ellipse(kRotor.x, kRotor.y, kRotorRadius, kRotorDepth); }
Shape TailDisc() { return Circle(kTailRotor.x, kTailRotor.y, kTailRadius); }
Shape Mast() { return Capsule({kRotor.x, kRotor.y}, {kRotor.x, 19}, 2.2f); }

Shape Helicopter() {
    return Union(Union(Union(Cabin(), Boom()), Union(Fin(), Skids())),
                 Union(Union(Cable(), RotorDisc()), Union(TailDisc(), Mast())));
}

void Outlined(Surface& s, const Shape& part, Pixel fill, Pixel edge = kEdge) {
    Fill(s, Grow(part, 1.6f), edge);
    Fill(s, Grow(part, -0.4f), fill);
}

// A two-bladed rotor seen from the side: the blades' ends lie on the disc's rim.
void Blades(Surface& s, PointF centre, float rx, float ry, float angle) {
    const float c = std::cos(angle), sn = std::sin(angle);
    Fill(s, Capsule({centre.x - rx * c, centre.y - ry * sn}, {centre.x + rx * c, centre.y + ry * sn}, 1.6f), kMetal);
}

Surface Frame(int frame, const Surface& mask) {
    Surface s(kHelicopter.cx, kHelicopter.cy, kWhite);
    const float angle = std::numbers::pi_v<float> / 4 * float(frame);
    Outlined(s, Boom(), kBody);
    Outlined(s, Fin(), kFin);
    Outlined(s, TailDisc(), kDisc, kDiscEdge);
    Blades(s, kTailRotor, kTailRadius - 1, kTailRadius - 1, angle + std::numbers::pi_v<float> / 2);
    Outlined(s, Skids(), kMetal, Darker(kMetal, 0.3f));
    Fill(s, Cable(), kMetal);
    Outlined(s, Cabin(), kBody);
    Fill(s, Ellipse(76, 44, 26, 7), Darker(kBody, 0.08f));
    Outlined(s, Ellipse(93, 31, 12, 9), kGlass, Darker(kBody, 0.45f));
    Fill(s, Ellipse(96, 27, 5, 3), kWhite, 0.7f);
    Outlined(s, Mast(), kMetal);
    Outlined(s, RotorDisc(), kDisc, kDiscEdge);
    Blades(s, kRotor, kRotorRadius - 2, kRotorDepth - 1.5f, angle);
    Fill(s, Circle(kRotor.x, kRotor.y, 2.5f), Darker(kMetal, 0.3f));
    WhitenOutside(s, mask);
    return s;
}

struct Sign {
    const char* sound;  // as the files name it
    const char* text;
    Pixel colour;
};

constexpr Sign kSigns[] = {{"s", "S", kSky}, {"z", "Z", kMint}, {"c", "C", kCoral}, {"dz", "DZ", kLavender}};

Shape SignShape() { return RoundRect(1, 1, float(kSign.cx) - 1, float(kSign.cy) - 1, 13); }

Surface SignPicture(const Sign& sign, bool lit, const Surface& mask) {
    Surface s(kSign.cx, kSign.cy, kWhite);
    const float w = float(kSign.cx), h = float(kSign.cy);
    Fill(s, Grow(SignShape(), 1), kEdge);
    const Pixel fill = lit ? Rgb(255, 224, 76) : sign.colour;
    FillGradient(s, RoundRect(4, 4, w - 4, h - 4, 10), Lighter(fill, 0.45f), fill, 4, h - 4);
    if (lit) {
        for (float x : {14.0f, w - 14}) Fill(s, Circle(x, h / 2, 4), kWhite, 0.9f);
    }
    const plat::TFont font = Font(30, lit ? Rgb(206, 40, 28) : kInk);
    DrawTextHaloed(s, font, sign.text, w / 2, h / 2 - 1, kWhite, 2);
    WhitenOutside(s, mask);
    return s;
}

}  // namespace

void MakeHelicopter(const DataFolder& out) {
    const Surface mask = MaskOf(Helicopter(), kHelicopter.cx, kHelicopter.cy);
    out.Bmp(kSpec + "G_heli_smat.xbi", mask);
    for (int frame = 0; frame < 4; ++frame) {
        out.Jpeg(kSpec + "G_heli_sf" + std::to_string(frame) + ".xji", Frame(frame, mask), kExactQuality);
    }
    const Surface signMask = MaskOf(SignShape(), kSign.cx, kSign.cy);
    out.Bmp(kSpec + "G_heli_rm.xbi", signMask);
    for (const Sign& sign : kSigns) {
        out.Jpeg(kSpec + "G_heli_" + sign.sound + ".xji", SignPicture(sign, false, signMask), kExactQuality);
        out.Jpeg(kSpec + "G_heli_p" + sign.sound + ".xji", SignPicture(sign, true, signMask), kExactQuality);
    }
}

}  // namespace mkdata
