#include "Layout.h"

namespace mkdata {

namespace {

std::array<OptionButton, 10> Options(std::array<TPoint, 10> at, TSize wide, TSize narrow) {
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
    l.TabStrip = {551, 74}, l.TabStripSize = {230, 450};
    l.TabBands = {{{6, 105}, {110, 190}, {200, 270}, {280, 345}, {360, 435}}};
    l.CaptionRight = 405, l.CaptionTops = {150, 263, 360}, l.CaptionSize = {240, 32};
    l.Options = Options({{{160, 200},
                          {293, 200},
                          {426, 200},
                          {166, 300},
                          {266, 300},
                          {366, 300},
                          {466, 300},
                          {160, 400},
                          {293, 400},
                          {426, 400}}},
                        {120, 50}, {80, 50});
    l.About = {245, 515}, l.Exit = {345, 515}, l.Start = {435, 515};
    l.Record = {385, 428}, l.Play = {305, 428};
    l.ArrowUpTop = 144, l.ArrowDownTop = 432;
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
    l.Width = 1024, l.Height = 768, l.Scale = 1.28f;
    l.Suffix = "_b", l.Prefix = "b_", l.Letter = "b";
    l.Page = {128, 102, 716, 650};
    l.TabStrip = {705, 95}, l.TabStripSize = {300, 580};
    l.TabBands = {{{12, 140}, {150, 250}, {260, 350}, {360, 450}, {460, 570}}};
    l.CaptionRight = 512, l.CaptionTops = {192, 336, 460}, l.CaptionSize = {300, 40};
    l.Options = Options({{{204, 256},
                          {374, 256},
                          {545, 256},
                          {213, 384},
                          {341, 384},
                          {469, 384},
                          {597, 384},
                          {204, 512},
                          {374, 512},
                          {545, 512}}},
                        {150, 64}, {100, 64});
    l.About = {357, 659}, l.Exit = {457, 659}, l.Start = {547, 659};
    l.Record = {497, 548}, l.Play = {417, 548};
    l.ArrowUpTop = 188, l.ArrowDownTop = 476;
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
    static const std::array<Layout, 2> layouts{Small(), Big()};
    return layouts;
}

}  // namespace mkdata
