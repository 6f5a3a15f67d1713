// The pictures of the small windows: splash, logo, message form and the three summaries.
#include <cmath>
#include <numbers>
#include <vector>

#include "Families.h"
#include "Scenery.h"
#include "Text.h"
#include "Theme.h"

namespace mkdata {

using namespace theme;

namespace {

constexpr char32_t kCastle = 0x1F3F0, kTeddy = 0x1F9F8, kHelicopter = 0x1F681, kBlossom = 0x1F33C, kOwl = 0x1F989;

// Painted from back to front: sky, sun and clouds, then the hills, then titles and emoji on top.
// Moving a step changes what covers what.
Surface Splash(const EmojiFont& emoji) {
    Surface s(kSplash.cx, kSplash.cy);
    Sky(s, kSkyTop, kSkyBottom);
    Sun(s, 540, 58, 24);
    Cloud(s, 110, 62, 28);
    Cloud(s, 330, 36, 22);
    Hills(s, 262, 0.8f);
    ColourfulTitle(s, "Gadulinki", 300, 128, 80);
    InkTitle(s, "Kwadro", 300, 198, 32);
    Emoji(s, emoji, kHelicopter, 485, 200, 60);
    Emoji(s, emoji, kCastle, 78, 290, 74);
    Emoji(s, emoji, kTeddy, 520, 298, 62);
    for (float x : {180.0f, 260.0f, 350.0f, 420.0f}) Emoji(s, emoji, kBlossom, x, 318, 24);
    return s;
}

// The logo sits on the about page: its corners are that page, so it has no visible box.
Surface Logo(const Layout& l) {
    Surface s = Crop(AboutBackground(l), l.AboutPage->Logo.x, l.AboutPage->Logo.y, l.LogoSize.cx, l.LogoSize.cy);
    const float w = float(l.LogoSize.cx), h = float(l.LogoSize.cy);
    // Three shapes of shrinking size lie over each other: the shadow shows below, and the edge
    // colour is left as a 3-pixel rim at the sides, from x = 2 to x = 5.
    Fill(s, RoundRect(3, 5, w - 3, h - 3, 18), Rgb(12, 20, 44), 0.35f);
    Fill(s, RoundRect(2, 2, w - 2, h - 6, 18), kPageEdge);
    Fill(s, RoundRect(5, 5, w - 5, h - 9, 15), kPage);
    // Only the width differs between the layouts: the title gets 130 pixels in the 160-pixel logo
    // and 174 in the 204-pixel one. Both logos are 80 high, so the fixed heights 29 and 56 serve
    // both.
    ColourfulTitle(s, "Gadulinki", w / 2, 29, FittingHeight("Gadulinki", 34, int(w) - 30, Font(34, kInk)));
    DrawTextCentred(s, Font(14, kSoftInk), "Kwadro", w / 2, 56);
    return s;
}

Surface Message(const EmojiFont& emoji) {
    Surface s(MessageLayout.Client.cx, MessageLayout.Client.cy);
    const float w = float(s.Width), h = float(s.Height);
    FillAll(s, Rgb(112, 168, 222));
    Fill(s, RoundRect(5, 5, w - 5, h - 5, 8), kPage);
    // The gradient runs over the same 12 to 52 as the strip it fills, and the owl's y of 32 is the
    // middle of that strip.
    FillGradient(s, RoundRect(12, 12, w - 12, 52, 10), kSkyTop, kSkyBottom, 12, 52);
    Cloud(s, 80, 34, 14);
    Cloud(s, 340, 30, 12);
    Emoji(s, emoji, kOwl, w / 2, 32, 38);
    return s;
}

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it. With r = 23 the
// inner corners lie 10.35 from the centre.
Shape Star(float cx, float cy, float r) {
    std::vector<PointF> points;
    for (int i = 0; i < 10; ++i) {
        // Corner 0 is at minus 90 degrees, which points up because y grows downwards; corner 5, an
        // inner one, points straight down.
        const float angle = std::numbers::pi_v<float> * (float(i) / 5.0f - 0.5f);
        const float radius = i % 2 == 0 ? r : r * 0.45f;
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return Polygon(points);
}

// What differs between the three summaries; Summary draws everything else alike. The rows in
// MakeForms are filled by position, so they depend on the order of these fields.
struct Grade {
    const char* file;
    const char* heading;
    char32_t face;
    char32_t token;  // beside the results
    int stars;       // of three
    Pixel tint;
};

Surface Summary(const Grade& g, const EmojiFont& emoji) {
    Surface s(kSummary.cx, kSummary.cy);
    const float w = float(s.Width), h = float(s.Height);
    FillAll(s, kPageEdge);
    Fill(s, RoundRect(10, 10, w - 5, h - 5, 21), kPage);
    FillGradient(s, RoundRect(22, 22, w - 18, 186, 20), Lighter(g.tint, 0.35f), Lighter(g.tint, 0.75f), 22, 186);
    Emoji(s, emoji, g.face, 118, 104, 124);
    InkTitle(s, g.heading, 380, 76, 40);
    for (int i = 0; i < 3; ++i) {
        // The centres fall at 320, 380 and 440, so the middle star stands under the heading, which
        // is also placed at 380.
        const float cx = 320 + 60 * float(i), cy = 140;
        const bool earned = i < g.stars;
        // A larger, darker star 2 pixels lower leaves a rim and a shade under the bright one. With
        // two stars earned, i = 0 and 1 are gold and i = 2 stays pale.
        Fill(s, Star(cx, cy + 2, 25), earned ? Rgb(214, 150, 30) : Rgb(206, 198, 182));
        Fill(s, Star(cx, cy, 23), earned ? Rgb(255, 204, 64) : Rgb(240, 234, 220));
    }
    Panel(s, {70, 196, 444, 334}, 14, kWhite, kPageEdge, 2);
    Emoji(s, emoji, g.token, 516, 264, 92);
    return s;
}

}  // namespace

void MakeForms(const DataFolder& out, const EmojiFont& emoji) {
    out.Jpeg(kSpec + "mT_Splh.xji", Splash(emoji));
    // The logo is made once for each layout because its corners come from that layout's about
    // page, giving l2_s.xji and l2_b.xji. The other forms have one picture for both.
    for (const Layout& l : Layouts()) out.Jpeg(kSpec + "l2" + l.Suffix + ".xji", Logo(l));
    out.Jpeg(kSpec + "mKom_kp.xji", Message(emoji));
    const Grade grades[] = {
        {"mStatsB.xji", "Ćwicz dalej!", 0x1F641, 0x1F331, 1, kLavender},
        {"mStatsM.xji", "Dobrze!", 0x1F642, 0x1F44D, 2, kSky},
        {"mStatsG.xji", "Brawo!", 0x1F604, 0x1F3C6, 3, kSun},
    };
    for (const Grade& g : grades) out.Jpeg(kSpec + g.file, Summary(g, emoji));
}

}  // namespace mkdata
