// The full-screen backdrops: the main window, the about page and the four games.
#include <cmath>

#include "Families.h"
#include "Scenery.h"
#include "Theme.h"

namespace mkdata {

using namespace theme;

namespace {

// Paints six full-screen pictures for each layout and saves them as JPEGs, with MakeBackgrounds at
// the end driving it all. Each painter starts a surface of the layout's size, fills it from back
// to front and returns it, so the order of calls is the stacking order. Fixed coordinates go
// through the layout's scale, while positions taken from the layout's geometry are used as they
// are and must not be scaled again. The painters share no state, only the small helpers.
constexpr char32_t kBalloon = 0x1F388, kButterfly = 0x1F98B, kBlossom = 0x1F33C, kTulip = 0x1F337;
constexpr char32_t kTree = 0x1F333, kMagnifier = 0x1F50D, kPlant = 0x1FAB4, kLetters = 0x1F524;

// Called like a function: with k = 1.28, k(50) is 64. The result is a float, and int() around it
// cuts the fraction off, so int(k(46)) gives 58 from 58.88.
struct Scale {
    float k;
    float operator()(float v) const { return v * k; }
};

// Moves every side outwards, so width and height grow by twice the amount: {10, 10, 50, 40} by 3
// becomes {7, 7, 53, 43}.
TRect Grown(const TRect& r, int by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

// Takes unscaled points and scales them itself. The kinds alternate beginning with a blossom, so
// the order of the points decides which flower stands where.
void Flowers(Surface& s, const EmojiFont& emoji, Scale k, std::initializer_list<PointF> at) {
    bool tulip = false;
    for (const PointF& p : at) {
        Emoji(s, emoji, tulip ? kTulip : kBlossom, k(p.x), k(p.y), k(tulip ? 30 : 26));
        tulip = !tulip;
    }
}

// The floor is painted over the lower part of the wall's gradient. floorTop must be scaled
// already; the line along its top is 4 pixels in every layout.
void Wall(Surface& s, Pixel top, Pixel bottom, float floorTop) {
    Sky(s, top, bottom);
    const float w = float(s.Width), h = float(s.Height);
    FillGradient(s, RoundRect(0, floorTop, w, h, 0), Rgb(236, 216, 186), Rgb(220, 194, 160), floorTop, h);
    Fill(s, RoundRect(0, floorTop, w, floorTop + 4, 0), Rgb(206, 178, 142));
}

}  // namespace

// The main window: sky, the light page that holds the option and recordings panels, grass.
Surface MainBackground(const Layout& l, const EmojiFont& emoji) {
    Surface s(l.Width, l.Height);
    const Scale k{l.Scale};
    Sky(s, kSkyTop, kSkyBottom);
    Sun(s, k(48), k(40), k(22));
    Cloud(s, k(540), k(36), k(30));
    Cloud(s, k(715), k(30), k(34));
    Hills(s, k(486), l.Scale);
    Emoji(s, emoji, kBalloon, k(50), k(200), k(58));
    Emoji(s, emoji, kButterfly, k(46), k(350), k(40));
    Flowers(s, emoji, k, {{30, 556}, {70, 578}, {150, 566}, {640, 572}, {700, 556}, {765, 576}});
    // Comes after the scenery, so the page hides whatever reaches under it; the title is then
    // centred on the page, not on the screen.
    Panel(s, l.Page, k(24), kPage, kPageEdge, k(3));
    ColourfulTitle(s, "Gadulinki", float(l.Page.Left + l.Page.Right) / 2, k(40), int(k(46)));
    return s;
}

Surface AboutBackground(const Layout& l) {
    Surface s(l.Width, l.Height);
    const Scale k{l.Scale};
    Sky(s, kNightTop, kNightBottom);
    // The right edge is measured from the layout's width to keep both margins equal: at width 800
    // and scale 1 this is {180, 170, 620, 440}.
    const TRect text{int(k(180)), int(k(170)), l.Width - int(k(180)), int(k(440))};
    Stars(s, 110, 7, k(470), text);
    // Four discs of about 1.9, 1.7, 1.5 and 1.3 moon radii, each at 5 percent. Where all overlap
    // they add up to about 19 percent, so the glow fades outwards in steps.
    for (float glow = 1.9f; glow > 1.1f; glow -= 0.2f)
        Fill(s, Circle(k(690), k(86), k(34) * glow), Rgb(255, 244, 200), 0.05f);
    // A slightly smaller circle, shifted right and up, is cut from the moon and leaves a crescent
    // open to the upper right.
    Fill(s, Cut(Circle(k(690), k(86), k(34)), Circle(k(706), k(74), k(30))), Rgb(255, 238, 186));
    Hills(s, k(500), l.Scale, Rgb(44, 62, 102), Rgb(34, 50, 86));
    return s;
}

namespace {

// Follows the helicopter's geometry: the board is centred under a word hung at the home position,
// and its top lies one pixel below that word at pick-up altitude. A change to those values moves
// the stand too.
void PickUpStand(Surface& s, const Layout& l, Scale k) {
    const float cx = float(l.Heli->HomeX + l.Heli->HookOffset + kSmallWord.cx / 2);
    const float top = float(l.Heli->PickUpAltitude + kHelicopter.cy + kSmallWord.cy + 1);
    const float ground = float(l.Heli->RowBottom) + k(10);
    const Pixel wood = Rgb(196, 140, 88), dark = Rgb(150, 100, 60);
    // One pass for each side, mirrored by the sign. The narrower wood over the dark leg leaves a
    // dark rim, and the brace starts on the opposite side, so the two passes together form a
    // cross.
    for (float side : {-1.0f, 1.0f}) {
        Fill(s, Capsule({cx + side * k(30), top + k(6)}, {cx + side * k(36), ground}, k(4)), dark);
        Fill(s, Capsule({cx + side * k(30), top + k(6)}, {cx + side * k(36), ground}, k(2.5f)), wood);
        Fill(s, Capsule({cx - side * k(31), top + k(40)}, {cx + side * k(34), ground - k(20)}, k(2)), dark);
    }
    // The board goes on last to cover the tops of the legs, which begin 6 below its upper edge
    // while it is 11 thick.
    Fill(s, RoundRect(cx - k(46), top, cx + k(46), top + k(11), k(4)), dark);
    Fill(s, RoundRect(cx - k(44), top + k(1.5f), cx + k(44), top + k(9), k(3)), wood);
}

Surface Helicopter(const Layout& l, const EmojiFont& emoji) {
    Surface s(l.Width, l.Height);
    const Scale k{l.Scale};
    Sky(s, kSkyTop, kSkyBottom);
    Sun(s, k(700), k(170), k(26));
    Cloud(s, k(360), k(170), k(28));
    Cloud(s, k(560), k(120), k(22));
    Cloud(s, k(470), k(260), k(18));
    Hills(s, float(l.Heli->RowBottom) - k(30), l.Scale);
    Emoji(s, emoji, kTree, k(50), float(l.Heli->RowBottom) - k(40), k(84));
    PickUpStand(s, l, k);
    const float flowersY = float(l.Height) - k(30);
    for (float x : {40.0f, 140.0f, 330.0f, 480.0f, 630.0f}) {
        // The exact comparison works because x is an unchanged copy of the same float literals; a
        // moved tulip needs its new value here as well.
        Emoji(s, emoji, x == 140.0f || x == 480.0f ? kTulip : kBlossom, k(x), flowersY, k(28));
    }
    return s;
}

Surface OddOneOut(const Layout& l, const EmojiFont& emoji) {
    Surface s(l.Width, l.Height);
    const Scale k{l.Scale};
    Wall(s, Rgb(206, 238, 220), Rgb(236, 249, 241), k(520));
    InkTitle(s, emoji, kMagnifier, "Co nie pasuje?", float(l.Odd->CardsCentreX), k(96), int(k(40)));
    // At scale 1 the panel is 530 wide and reaches 30 above and below the row of cards, whose own
    // height is not scaled.
    const int half = int(k(265)), margin = int(k(30));
    const int centre = l.Odd->CardsCentreX, top = l.Odd->CardsTop;
    Panel(s, {centre - half, top - margin, centre + half, top + kSmallWord.cy + margin},
          k(20), kPage, kMint, k(4));
    Emoji(s, emoji, kPlant, k(60), k(500), k(80));
    return s;
}

// box is the inside. The cardboard is added around it, so the room for the pieces stays as the
// layout gives it. The flaps come before the panel, which then covers anything of them below the
// outer edge.
void OpenBox(Surface& s, const TRect& box, Scale k) {
    const int edge = int(k(12));
    const TRect outer = Grown(box, edge);
    const Pixel cardboard = Rgb(214, 168, 116), fold = Rgb(190, 142, 92);
    const float t = float(outer.Top), l = float(outer.Left), r = float(outer.Right), lift = k(22);
    Fill(s, Polygon({{l + k(4), t}, {l + k(30), t - lift}, {l + k(150), t - lift}, {l + k(170), t}}), fold);
    Fill(s, Polygon({{r - k(170), t}, {r - k(150), t - lift}, {r - k(30), t - lift}, {r - k(4), t}}), fold);
    Panel(s, outer, float(edge), Rgb(255, 252, 244), cardboard, float(edge));
    Fill(s, RoundRect(float(box.Left), float(box.Top), float(box.Right), float(box.Top) + k(3), 0), Rgb(236, 226, 206));
}

Surface Domino(const Layout& l, const EmojiFont& emoji) {
    Surface s(l.Width, l.Height);
    const Scale k{l.Scale};
    const TRect board = l.Domino->Board.Rect(), box = l.Domino->Box.Rect();
    // The floor starts 20 below the inside of the box, thus 8 below its cardboard edge of 12, both
    // scaled.
    Wall(s, Rgb(255, 238, 200), Rgb(255, 249, 230), float(box.Bottom) + k(20));
    InkTitle(s, "Domino", float(board.Left + board.Right) / 2, k(120), int(k(44)));
    const int edge = int(k(3));
    Panel(s, Grown(board, edge), float(edge), kPage, Rgb(226, 178, 72), float(edge));
    OpenBox(s, box, k);
    Emoji(s, emoji, kPlant, k(700), k(530), k(80));
    return s;
}

Surface Labelling(const Layout& l, const EmojiFont& emoji) {
    Surface s(l.Width, l.Height);
    const Scale k{l.Scale};
    Sky(s, Rgb(255, 228, 220), Rgb(255, 246, 240));
    InkTitle(s, emoji, kLetters, "Podpisywanie", k(450), k(70), int(k(38)));
    const LabellingGeometry& g = *l.Labelling;
    const TRect picture = plat::Bounds(g.WordPicture.x, g.WordPicture.y, g.WordPictureSize.cx, g.WordPictureSize.cy);
    Panel(s, Grown(picture, int(k(10))), k(34), kWhite, kCoral, k(8));
    // w is the middle of the screen, not its width; the panel spans 260 to either side of it.
    const int w = l.Width / 2, half = int(k(260));
    Panel(s, {w - half, g.SlotsTop() - int(k(12)), w + half, g.SlotsTop() + g.SlotSize + int(k(13))}, k(14),
          Rgb(255, 252, 250), Lighter(kCoral, 0.4f), k(2));
    // Stretches from above the hint button to below the previous button, so it relies on the hint
    // button being the upper one.
    Panel(s,
          {g.HintButton().x - int(k(10)), g.HintButton().y - int(k(10)), l.Width - int(k(4)),
           g.PreviousButton().y + kButton.cy + int(k(10))},
          k(16), Rgb(255, 240, 234), Lighter(kCoral, 0.3f), k(2));
    return s;
}

std::string Named(const std::string& stem, const Layout& l) { return kSpec + stem + l.Suffix + ".xji"; }

}  // namespace

// The labelling picture builds its name by hand, because its layout letter stands before a final 1
// where the others append the suffix through Named.
void MakeBackgrounds(const DataFolder& out, const EmojiFont& emoji) {
    for (const Layout& l : Layouts()) {
        out.Jpeg(Named("mT_m0", l), MainBackground(l, emoji));
        out.Jpeg(Named("mT_OPro", l), AboutBackground(l));
        out.Jpeg(Named("mT_Hel", l), Helicopter(l, emoji));
        out.Jpeg(Named("mT_Nie", l), OddOneOut(l, emoji));
        out.Jpeg(Named("mT_Dom", l), Domino(l, emoji));
        out.Jpeg(kSpec + "mT_Pod_" + l.Letter + "1.xji", Labelling(l, emoji));
    }
}

}  // namespace mkdata
