// The letter tiles of the Labelling game: every grapheme it can show, normal and red, each
// exactly the size of an answer slot.
#include "Families.h"
#include "Text.h"
#include "Theme.h"

namespace mkdata {

using namespace theme;

namespace {

struct Grapheme {
    const char* text;
    const char* name;  // the picture's name stem, as the game maps Polish letters
};

// The distractor alphabet and the words' own letters.
constexpr Grapheme kNormal[] = {
    {"a", "a"},  {"ą", "aa"}, {"b", "b"}, {"d", "d"}, {"e", "e"},  {"ę", "ee"}, {"f", "f"}, {"g", "g"},   {"h", "h"},
    {"i", "i"},  {"j", "j"},  {"k", "k"}, {"l", "l"}, {"ł", "ll"}, {"m", "m"},  {"n", "n"}, {"ń", "nn"},  {"o", "o"},
    {"ó", "oo"}, {"p", "p"},  {"r", "r"}, {"t", "t"}, {"u", "u"},  {"w", "w"},  {"y", "y"}, {"ch", "ch"},
};
// The practised sounds' groups.
constexpr Grapheme kRedGroups[] = {{"sz", "sz"}, {"s", "s"}, {"z", "z"}};

Surface Tile(const Grapheme& g, int side, bool red) {
    Surface s(side, side, kTileEdge);
    const float w = float(side), k = w / 44;
    FillGradient(s, RoundRect(2 * k, 2 * k, w - 2 * k, w - 2 * k, 4 * k), Lighter(kTile, 0.5f), kTile, 0, w);
    Fill(s, RoundRect(2 * k, w - 5 * k, w - 2 * k, w - 2 * k, 3 * k), Darker(kTile, 0.06f));
    const plat::TFont probe = Font(int(30 * k), kLetter);
    const int height = FittingHeight(g.text, probe.Height, int(w - 8 * k), probe);
    DrawTextCentred(s, Font(height, red ? kLetterRed : kLetter), g.text, w / 2, w / 2 - k);
    return s;
}

}  // namespace

void MakeLetters(const DataFolder& out) {
    for (const Layout& l : Layouts()) {
        for (const Grapheme& g : kNormal) out.Library(g.name + l.Suffix, Tile(g, l.Labelling->SlotSize, false));
        for (const Grapheme& g : kRedGroups)
            out.Library(std::string(g.name) + "_red" + l.Suffix, Tile(g, l.Labelling->SlotSize, true));
    }
}

}  // namespace mkdata
