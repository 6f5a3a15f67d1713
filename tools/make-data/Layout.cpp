/*
 * Builds the descriptions of the small and the big screen that the picture makers loop over.
 * Positions are reached through pointers to the geometry tables, while picture sizes are written
 * here by hand, so a change in one may need a change in the other.
 */
#include "Layout.h"

namespace mkdata {

namespace {

// Pairs each name and label with its place by index: 0 to 2 are levels, 3 to 6 sounds, 7 to 9
// positions. Inserting a place shifts all the later indices. Sounds take the narrow size, the rest
// the wide one.
std::array<OptionButton, 10> Options(const MainGeometry& g, TSize wide, TSize narrow) {
    const TPoint at[] = {g.LevelButton(0),    g.LevelButton(1),    g.LevelButton(2), g.SoundButton(0),
                         g.SoundButton(1),    g.SoundButton(2),    g.SoundButton(3), g.PositionButton(0),
                         g.PositionButton(1), g.PositionButton(2)};
    return {{{"malo", "mało", at[0], wide},
             {"srednio_g", "średnio", at[1], wide},
             {"duzo_g", "dużo", at[2], wide},
             {"S", "S", at[3], narrow},
             {"Z_g", "Z", at[4], narrow},
             {"C_g", "C", at[5], narrow},
             {"DZ_g", "DZ", at[6], narrow},
             {"naglos", "nagłos", at[7], wide},
             {"srodglos_g", "śródgłos", at[8], wide},
             {"wyglos_g", "wygłos", at[9], wide}}};
}

Layout Small() {
    Layout l{};
    l.Width = 800, l.Height = 600, l.Scale = 1.0f;
    l.Suffix = "_s", l.Prefix = "s_", l.Letter = "s";
    l.Page = {100, 80, 560, 506};
    l.Main = &MainLayouts.Small;
    l.TabStripSize = {230, 450};
    l.CaptionSize = {240, 32};
    // Reads the geometry through l.Main, so that pointer must be set first.
    l.Options = Options(*l.Main, {120, 50}, {80, 50});
    l.Rows = &RecordingsLayouts.Small;
    l.AboutPage = &AboutLayouts.Small, l.LogoSize = {160, 80};
    l.Heli = &HelicopterLayouts.Small;
    l.Odd = &OddOneOutLayouts.Small;
    l.Domino = &DominoLayouts.Small;
    l.Labelling = &LabellingLayouts.Small;
    l.MagnifiedWord = {100, 135}, l.RingSize = {200, 200}, l.RingWindow = 170;
    return l;
}

Layout Big() {
    Layout l{};
    // 1.28 is both 1024 / 800 and 768 / 600. Sizes below follow it only roughly: the ring window's
    // 170 becomes 218, but the logo stays 80 high.
    l.Width = 1024, l.Height = 768, l.Scale = 1.28f;
    l.Suffix = "_b", l.Prefix = "b_", l.Letter = "b";
    l.Page = {128, 102, 716, 650};
    l.Main = &MainLayouts.Big;
    l.TabStripSize = {300, 580};
    l.CaptionSize = {300, 40};
    l.Options = Options(*l.Main, {150, 64}, {100, 64});
    l.Rows = &RecordingsLayouts.Big;
    l.AboutPage = &AboutLayouts.Big, l.LogoSize = {204, 80};
    l.Heli = &HelicopterLayouts.Big;
    l.Odd = &OddOneOutLayouts.Big;
    l.Domino = &DominoLayouts.Big;
    l.Labelling = &LabellingLayouts.Big;
    l.MagnifiedWord = {128, 174}, l.RingSize = {256, 256}, l.RingWindow = 218;
    return l;
}

}  // namespace

const std::array<Layout, 2>& Layouts() {
    // Built on the first call and kept until the program ends, so references to a layout stay
    // valid. The small one must stay first, as MakeCheckButtons takes it by index 0.
    static const std::array<Layout, 2> layouts{Small(), Big()};
    return layouts;
}

}  // namespace mkdata
