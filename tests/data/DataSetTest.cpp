// The generated data folder holds every picture, named picture and sound the program loads,
// readable, at the size the program expects, and drawable the way the program draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gfx/ImageCodecs.h"
#include "platform/sound/WaveSound.h"

namespace {

using plat::Surface;

// Comes in as a macro; Load and the sound test put it, with a slash, before each relative path.
const std::string kData = GADULINKI_DATA_DIR;
const std::string kSpec = "Intf/Spec/";

// Each word names five pictures and one sound. One more word therefore also raises the 72 expected
// in the count test by five.
const std::vector<std::string> kWords = {"szachy",   "szampan", "szelki", "szuflada", "szopa", "sum",     "sakiewka",
                                         "samochod", "sanki",   "sep",    "zegar",    "zab",   "zabawki", "zamek"};

// A window size with the spellings its files use: the suffix ends a name as in Ring_s, the prefix
// starts one as in s_malo_D, and the bare letter goes inside as in mT_Pod_s1.
struct Layout {
    std::string suffix, prefix, letter;  // "_s", "s_", "s"
    int width, height;
};
// The order is relied on: the tab bands and kPanels are indexed in step with it, 0 for 800 x 600
// and 1 for 1024 x 768.
const Layout kLayouts[] = {{"_s", "s_", "s", 800, 600}, {"_b", "b_", "b", 1024, 768}};

Surface Load(const std::string& relative) {
    const std::vector<uint8_t> bytes = plat::ReadWholeFile(kData + "/" + relative);
    // The extension picks the decoder, and anything but .xji is read as BMP. The length is tested
    // first because size() - 4 would wrap round for a shorter name and make substr throw.
    const bool jpeg = relative.size() > 4 && relative.substr(relative.size() - 4) == ".xji";
    return jpeg ? plat::DecodeJpeg(bytes.data(), bytes.size()) : plat::DecodeBmp(bytes.data(), bytes.size());
}

std::string Named(const std::string& name) { return "Lib/" + name + ".xbi"; }

// The shift selects the byte: 16 is red, as RedPixels reads it. Bits above the lowest 24 play no
// part in the colour checks.
int Channel(uint32_t p, int shift) { return int(p >> shift & 0xFF); }
// The smallest channel is high only if all three are, so a single comparison tests for white:
// 0xFFFF00 gives 0.
int Darkest(uint32_t p) { return std::min({Channel(p, 0), Channel(p, 8), Channel(p, 16)}); }
// The counterpart for black: the largest channel is low only if all three are.
int Brightest(uint32_t p) { return std::max({Channel(p, 0), Channel(p, 8), Channel(p, 16)}); }

// ---- every file at its size ----

struct Expected {
    // Relative to the data folder and with its extension, which Load needs to choose the decoder.
    std::string file;
    int width, height;
};

// GoogleTest finds this through the type's namespace and prints the file name for a failing case
// instead of raw bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.file; }

void Add(std::vector<Expected>& list, const std::string& file, int w, int h) { list.push_back({file, w, h}); }

std::vector<Expected> InterfacePictures() {
    // Nineteen pictures are independent of the layout and each layout adds fourteen, so 19 + 2 *
    // 14 gives the 47 expected further down.
    std::vector<Expected> list;
    Add(list, kSpec + "mT_Splh.xji", 600, 348);
    Add(list, kSpec + "mKom_kp.xji", 420, 250);
    for (const char* grade : {"B", "M", "G"}) Add(list, kSpec + "mStats" + grade + ".xji", 600, 450);
    Add(list, kSpec + "G_heli_smat.xbi", 134, 70);
    for (int n = 0; n < 4; ++n) Add(list, kSpec + "G_heli_sf" + std::to_string(n) + ".xji", 134, 70);
    Add(list, kSpec + "G_heli_rm.xbi", 116, 44);
    for (const char* sound : {"s", "z", "c", "dz"}) {
        Add(list, kSpec + "G_heli_" + sound + ".xji", 116, 44);
        Add(list, kSpec + "G_heli_p" + sound + ".xji", 116, 44);
    }
    for (const Layout& l : kLayouts) {
        const bool small = l.letter == "s";
        for (const char* screen : {"mT_m0", "mT_OPro", "mT_Hel", "mT_Nie", "mT_Dom"}) {
            Add(list, kSpec + screen + l.suffix + ".xji", l.width, l.height);
        }
        Add(list, kSpec + "mT_Pod_" + l.letter + "1.xji", l.width, l.height);
        for (int tab = 1; tab <= 5; ++tab) {
            // The strip heights 450 and 580 have to reach past the last tab bands, which end at
            // rows 435 and 570.
            Add(list, kSpec + "mT_m" + std::to_string(tab) + l.suffix + ".xbi", small ? 230 : 300, small ? 450 : 580);
        }
        Add(list, kSpec + "l2" + l.suffix + ".xji", small ? 160 : 204, 80);
        Add(list, kSpec + "Ring" + l.suffix + ".xji", small ? 200 : 256, small ? 200 : 256);
        Add(list, kSpec + "RingM" + l.suffix + ".xji", small ? 200 : 256, small ? 200 : 256);
    }
    return list;
}

std::vector<Expected> WordPictures() {
    // Fourteen words with five pictures each and the two shared masks make 72.
    std::vector<Expected> list;
    for (const std::string& w : kWords) {
        Add(list, "Sio/s" + w + ".xji", 70, 95);
        Add(list, "Bio/" + w + "_ms.xji", 100, 135);
        Add(list, "Bio/" + w + "_mb.xji", 128, 174);
        Add(list, "Bio/" + w + "_ups.xji", 252, 280);
        Add(list, "Bio/" + w + "_upb.xji", 328, 364);
    }
    // These two are the masks for the _ups and _upb pictures above, hence the same sizes.
    Add(list, "Bio/_matr_ups.xji", 252, 280);
    Add(list, "Bio/_matr_upb.xji", 328, 364);
    return list;
}

const std::vector<std::string> kButtons = {"start",    "stop",    "oprogramie", "wyjdz",   "rrec",
                                           "rodtworz", "rstop",   "up",         "down",    "pomoc",
                                           "pop",      "powiedz", "nast",       "GD_Lewo", "GD_Prawo"};
// The look _M is the mask through which the other three are drawn, so it needs the same size as
// they have.
const std::vector<std::string> kButtonLooks = {"_A", "_D", "_M", "_"};
const std::vector<std::string> kWideOptions = {"malo", "srednio_g", "duzo_g", "naglos", "srodglos_g", "wyglos_g"};
const std::vector<std::string> kSoundOptions = {"S", "Z_g", "C_g", "DZ_g"};
const std::vector<std::string> kLetters = {"a",  "aa", "b", "d",  "e", "ee", "f", "g", "h", "i", "j", "k", "l",
                                           "ll", "m",  "n", "nn", "o", "oo", "p", "r", "t", "u", "w", "y", "ch"};
// Kept apart from kLetters because these tiles exist here only in red, with _red before the layout
// suffix.
const std::vector<std::string> kRedLetters = {"sz", "s", "z"};

std::vector<Expected> LibraryPictures() {
    // Buttons give 15 * 4 = 60, check box and options 2 * (1 + 2 * 10) = 42, the scroll pair 2,
    // and captions with tiles 2 * (3 + 26 + 3) = 64, together 168.
    std::vector<Expected> list;
    for (const std::string& b : kButtons) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        const bool arrow = b == "up" || b == "down", domino = b.rfind("GD_", 0) == 0;
        for (const std::string& look : kButtonLooks)
            Add(list, Named(b + look), arrow ? 30 : domino ? 60 : 70, arrow ? 30 : domino ? 66 : 60);
    }
    for (const char* look : {"_D", "_A"}) {
        Add(list, Named(std::string("S_CHBUT") + look), 26, 26);
        for (const Layout& l : kLayouts) {
            const bool small = l.letter == "s";
            for (const std::string& o : kWideOptions)
                Add(list, Named(l.prefix + o + look), small ? 120 : 150, small ? 50 : 64);
            for (const std::string& o : kSoundOptions)
                Add(list, Named(l.prefix + o + look), small ? 80 : 100, small ? 50 : 64);
        }
    }
    Add(list, Named("scroll_D"), 22, 11);
    Add(list, Named("scroll_M"), 22, 11);
    for (const Layout& l : kLayouts) {
        const bool small = l.letter == "s";
        for (const char* c : {"nap_ilzadan", "nap_gloski", "nap_pozycja"})
            Add(list, Named(c + l.suffix), small ? 240 : 300, small ? 32 : 40);
        const int tile = small ? 44 : 55;
        for (const std::string& letter : kLetters) Add(list, Named(letter + l.suffix), tile, tile);
        for (const std::string& letter : kRedLetters) Add(list, Named(letter + "_red" + l.suffix), tile, tile);
    }
    return list;
}

class PictureFile : public testing::TestWithParam<Expected> {};

TEST_P(PictureFile, IsReadableAtItsSize) {
    const Expected& e = GetParam();
    // An exception while reading or decoding fails just this one case, and the other files are
    // still checked.
    const Surface s = Load(e.file);
    EXPECT_EQ(s.Width, e.width) << e.file;
    EXPECT_EQ(s.Height, e.height) << e.file;
}

std::string TestName(const testing::TestParamInfo<Expected>& info) {
    // GoogleTest takes only letters, digits and underscores in a test name and wants each name
    // once. The index keeps apart paths that turn out alike: Lib/up_A.xbi at position 28 becomes
    // Lib_up_A_xbi_28.
    std::string name = info.param.file;
    for (char& c : name) {
        // The cast matters because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Interface, PictureFile, testing::ValuesIn(InterfacePictures()), TestName);
INSTANTIATE_TEST_SUITE_P(Words, PictureFile, testing::ValuesIn(WordPictures()), TestName);
INSTANTIATE_TEST_SUITE_P(Library, PictureFile, testing::ValuesIn(LibraryPictures()), TestName);

TEST(DataSet, HoldsExactlyTheProgramsPictureCounts) {
    // These sizes guard the lists themselves: a name lost from one would otherwise just mean fewer
    // cases, with no failure.
    EXPECT_EQ(InterfacePictures().size(), 47u);
    EXPECT_EQ(WordPictures().size(), 72u);
    EXPECT_EQ(LibraryPictures().size(), 168u);
}

// ---- sounds ----

std::vector<std::string> SoundFiles() {
    std::vector<std::string> files;
    for (const std::string& w : kWords) files.push_back("Smd/" + w + ".pw");
    // Eight g files and five b files match the ranges that the feedback kinds draw from in the
    // helper tests.
    for (int i = 0; i < 8; ++i) files.push_back("Intf/Smd/g0" + std::to_string(i) + ".pw");
    for (int i = 0; i < 5; ++i) files.push_back("Intf/Smd/b0" + std::to_string(i) + ".pw");
    return files;
}

class SoundFile : public testing::TestWithParam<std::string> {};

TEST_P(SoundFile, IsShortAudiblePcmWave) {
    const std::vector<uint8_t> bytes = plat::ReadWholeFile(kData + "/" + GetParam());
    const plat::WaveData wave = plat::ParseWave(bytes.data(), bytes.size());
    EXPECT_EQ(wave.SampleRate, 22050);
    EXPECT_EQ(wave.Channels, 1);
    EXPECT_EQ(wave.BitsPerSample, 16);
    EXPECT_GT(wave.DurationMs(), 200u);
    EXPECT_LT(wave.DurationMs(), 2500u);
    int peak = 0;
    // Two bytes make one sample, low byte first. The condition leaves out an odd last byte and
    // also holds for empty data, where the peak stays 0 and the check below fails.
    for (size_t i = 0; i + 1 < wave.Samples.size(); i += 2) {
        // The cast to int16_t restores the sign, so FF FF is -1. Widening to int before abs lets
        // -32768 become 32768.
        peak = std::max(peak, std::abs(int(int16_t(wave.Samples[i] | wave.Samples[i + 1] << 8))));
    }
    // 4000 is about an eighth of the full 16-bit range.
    EXPECT_GT(peak, 4000) << "the sound is nearly silent";
}

INSTANTIATE_TEST_SUITE_P(All, SoundFile, testing::ValuesIn(SoundFiles()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

// ---- masks and masked pictures ----

struct MaskedPicture {
    std::string picture, mask;
    // Zero for a pair of BMP files, which keep exact values, and kJpegTolerance as soon as a JPEG
    // is involved.
    int tolerance;  // levels off pure black or white allowed
};

// A full-quality JPEG with full-resolution colour comes back at most 3 levels off white next
// to a coloured edge; one level more leaves room for another libjpeg build's rounding.
constexpr int kJpegTolerance = 4;

void PrintTo(const MaskedPicture& m, std::ostream* os) { *os << m.picture << " through " << m.mask; }

std::vector<MaskedPicture> MaskedPictures() {
    std::vector<MaskedPicture> list;
    for (const std::string& b : kButtons) {
        // _M is missing from the looks because it is the mask of the other three.
        for (const char* look : {"_A", "_D", "_"}) list.push_back({Named(b + look), Named(b + "_M"), 0});
    }
    list.push_back({Named("scroll_D"), Named("scroll_M"), 0});
    for (int n = 0; n < 4; ++n)
        list.push_back({kSpec + "G_heli_sf" + std::to_string(n) + ".xji", kSpec + "G_heli_smat.xbi", kJpegTolerance});
    for (const char* sign : {"s", "z", "c", "dz", "ps", "pz", "pc", "pdz"}) {
        list.push_back({kSpec + "G_heli_" + sign + ".xji", kSpec + "G_heli_rm.xbi", kJpegTolerance});
    }
    for (const Layout& l : kLayouts) {
        list.push_back({kSpec + "Ring" + l.suffix + ".xji", kSpec + "RingM" + l.suffix + ".xji", kJpegTolerance});
        // Both the mask and the word pictures end in the bare layout letter, giving _matr_ups for
        // the small layout and _matr_upb for the large.
        const std::string mask = "Bio/_matr_up" + l.letter + ".xji";
        for (const std::string& w : kWords) {
            list.push_back({"Bio/" + w + "_up" + l.letter + ".xji", mask, kJpegTolerance});
        }
    }
    return list;
}

class Masked : public testing::TestWithParam<MaskedPicture> {};

// The mask is ORed onto the screen and the picture ANDed over it: a mask pixel that is not
// black or white, or a picture pixel outside the mask that is not white, would tint the screen.
TEST_P(Masked, MaskIsBlackAndWhiteAndPictureIsWhiteOutsideIt) {
    const MaskedPicture& m = GetParam();
    const Surface picture = Load(m.picture), mask = Load(m.mask);
    // The sizes must agree before the loop, which uses one index for both pixel arrays.
    ASSERT_EQ(picture.Width, mask.Width);
    ASSERT_EQ(picture.Height, mask.Height);
    int grey = 0, tinted = 0, shown = 0, darkest = 255;
    for (size_t i = 0; i < mask.Pixels.size(); ++i) {
        const uint32_t p = mask.Pixels[i];
        // With a tolerance of 4, white needs all channels at 251 or more and black needs all at 4
        // or less. A value such as 128 is neither and counts as grey.
        const bool white = Darkest(p) >= 255 - m.tolerance, black = Brightest(p) <= m.tolerance;
        if (!white && !black) ++grey;
        if (white) ++shown;
        if (black && Darkest(picture.Pixels[i]) < 255 - m.tolerance) ++tinted;
        // Only feeds the failure message, to tell a slight rounding error from a picture that
        // really spills over.
        if (black) darkest = std::min(darkest, Darkest(picture.Pixels[i]));
    }
    EXPECT_EQ(grey, 0) << m.mask;
    EXPECT_EQ(tinted, 0) << m.picture << ": darkest channel outside the mask " << darkest;
    // An entirely black mask over a white picture would pass both checks above, so more than a
    // quarter of the mask has to be white.
    EXPECT_GT(shown, int(mask.Pixels.size()) / 4) << m.mask << " shows too little";
}

// The picture alone is enough for a distinct name, since no picture is listed twice, while masks
// are shared.
INSTANTIATE_TEST_SUITE_P(All, Masked, testing::ValuesIn(MaskedPictures()), [](const auto& info) {
    std::string name = info.param.picture;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

// The helicopter does not repaint the strip it leaves, so its picture must be clear there:
// 4 pixels at each side (its horizontal step) and 2 at the top and bottom (its vertical step).
TEST(Helicopter, KeepsAClearMarginForItsSteps) {
    const Surface mask = Load(kSpec + "G_heli_smat.xbi");
    for (int y = 0; y < mask.Height; ++y) {
        for (int x = 0; x < mask.Width; ++x) {
            // For the 134 x 70 mask these are columns 0 to 3 and 130 to 133, and rows 0, 1, 68 and
            // 69.
            const bool margin = x < 4 || x >= mask.Width - 4 || y < 2 || y >= mask.Height - 2;
            if (margin) {
                ASSERT_EQ(mask.At(x, y), 0u) << "at " << x << "," << y;
            }
        }
    }
}

// The word's picture is ANDed into the ring's centre: the ring and its mask must be white
// wherever it lands, or the picture would be darkened or cut.
TEST(Magnifier, RingIsClearWhereTheWordPictureLands) {
    for (const Layout& l : kLayouts) {
        const Surface ring = Load(kSpec + "Ring" + l.suffix + ".xji"), mask = Load(kSpec + "RingM" + l.suffix + ".xji");
        const Surface word = Load("Bio/sum_m" + l.letter + ".xji");
        // Centres the word on the ring with whole-number halves: a 100 x 135 picture in a 200 x
        // 200 ring starts at 50, 33, because 135 / 2 gives 67.
        const int left = ring.Width / 2 - word.Width / 2, top = ring.Height / 2 - word.Height / 2;
        for (int y = top; y < top + word.Height; ++y) {
            for (int x = left; x < left + word.Width; ++x) {
                // The limit 249 leaves six levels below white for JPEG rounding.
                ASSERT_GE(Darkest(ring.At(x, y)), 249) << l.suffix << " ring at " << x << "," << y;
                ASSERT_GE(Darkest(mask.At(x, y)), 249) << l.suffix << " mask at " << x << "," << y;
            }
        }
    }
}

// ---- what the pictures show ----

bool Differ(const Surface& a, const Surface& b, int top, int bottom) {
    // Both end rows are included. The width comes from the first picture alone, so both must have
    // equal width and reach down to the bottom row.
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < a.Width; ++x) {
            if (a.At(x, y) != b.At(x, y)) return true;
        }
    }
    return false;
}

// Each strip picture shows its own tab selected: it differs from the others inside that tab's
// click band.
TEST(TabStrip, EachPictureMarksItsTabInsideItsBand) {
    // Indexed by layout, then tab, then first and last row of the band.
    const int bands[2][5][2] = {{{6, 105}, {110, 190}, {200, 270}, {280, 345}, {360, 435}},
                                {{12, 140}, {150, 250}, {260, 350}, {360, 450}, {460, 570}}};
    for (int m = 0; m < 2; ++m) {
        std::vector<Surface> strips;
        for (int tab = 1; tab <= 5; ++tab)
            strips.push_back(Load(kSpec + "mT_m" + std::to_string(tab) + kLayouts[m].suffix + ".xbi"));
        for (int i = 0; i < 5; ++i) {
            // Both orders of a pair are needed, because the rows compared are those of tab i:
            // strips 1 and 2 must differ in band 1 and also in band 2.
            for (int j = 0; j < 5; ++j) {
                if (i == j) continue;
                EXPECT_TRUE(Differ(strips[size_t(i)], strips[size_t(j)], bands[m][i][0], bands[m][i][1]))
                    << kLayouts[m].suffix << ": tab " << i + 1 << " looks the same in strips " << i + 1 << " and "
                    << j + 1;
            }
        }
    }
}

// Every two-state picture looks different in its two states, and every button in its looks.
TEST(States, OnAndOffAndEveryButtonLookDiffer) {
    // The check box has no layout prefix, so its pair is entered once, outside the loop over the
    // layouts.
    std::vector<std::pair<std::string, std::string>> pairs = {{"S_CHBUT_D", "S_CHBUT_A"}};
    for (const Layout& l : kLayouts) {
        for (const auto* group : {&kWideOptions, &kSoundOptions}) {
            for (const std::string& o : *group) pairs.push_back({l.prefix + o + "_D", l.prefix + o + "_A"});
        }
    }
    for (const std::string& b : kButtons) {
        pairs.push_back({b + "_D", b + "_A"});
        pairs.push_back({b + "_D", b + "_"});
    }
    for (const auto& [a, b] : pairs) EXPECT_NE(Load(Named(a)).Pixels, Load(Named(b)).Pixels) << a << " and " << b;
}

int RedPixels(const Surface& s) {
    return int(std::count_if(s.Pixels.begin(), s.Pixels.end(), [](uint32_t p) {
        // Strong red with little of the other two: 200, 40, 40 counts, while an orange of 255,
        // 128, 0 does not.
        return Channel(p, 16) > 180 && Channel(p, 8) < 100 && Channel(p, 0) < 100;
    }));
}

// The practised sound's group stands out in red; no other tile shows red.
TEST(Letters, OnlyThePractisedGroupsAreRed) {
    for (const Layout& l : kLayouts) {
        for (const std::string& letter : kRedLetters)
            EXPECT_GT(RedPixels(Load(Named(letter + "_red" + l.suffix))), 20) << letter;
        for (const std::string& letter : kLetters) EXPECT_EQ(RedPixels(Load(Named(letter + l.suffix))), 0) << letter;
    }
}

struct Placed {
    std::string name;  // without the layout prefix
    // Top left corner in the window; the picture's own size gives the right and bottom edges.
    int x, y;
};

// The main window's option panel as the window places it: three rows of buttons under three
// captions whose right edges it fixes, left of the tab strip.
struct OptionPanel {
    // Captions are aligned by their right edge, so the left one follows from the width: 405 - 240
    // = 165 in the small layout.
    int stripLeft, stripTop, captionRight;
    int captionTops[3];
    std::vector<std::vector<Placed>> rows;
};

// Entries follow the order of kLayouts. Positions are fixed numbers while sizes come from the
// files, so redrawn pictures are measured against the same places.
const OptionPanel kPanels[] = {
    {551,
     74,
     405,
     {150, 263, 360},
     {{{"malo", 160, 200}, {"srednio_g", 293, 200}, {"duzo_g", 426, 200}},
      {{"S", 166, 300}, {"Z_g", 266, 300}, {"C_g", 366, 300}, {"DZ_g", 466, 300}},
      {{"naglos", 160, 400}, {"srodglos_g", 293, 400}, {"wyglos_g", 426, 400}}}},
    {705,
     95,
     512,
     {192, 336, 460},
     {{{"malo", 204, 256}, {"srednio_g", 374, 256}, {"duzo_g", 545, 256}},
      {{"S", 213, 384}, {"Z_g", 341, 384}, {"C_g", 469, 384}, {"DZ_g", 597, 384}},
      {{"naglos", 204, 512}, {"srodglos_g", 374, 512}, {"wyglos_g", 545, 512}}}},
};

TEST(MainWindow, OptionButtonsAndCaptionsFitBetweenEachOtherAndTheTabStrip) {
    const char* captions[] = {"nap_ilzadan", "nap_gloski", "nap_pozycja"};
    for (int m = 0; m < 2; ++m) {
        const OptionPanel& panel = kPanels[m];
        const Layout& l = kLayouts[m];
        for (size_t r = 0; r < 3; ++r) {
            const Surface caption = Load(Named(captions[r] + l.suffix));
            EXPECT_GE(panel.captionRight - caption.Width, 0);
            // Starts again at 0 for each row, so the first button only has to stand clear of the
            // window's left edge.
            int previousRight = 0;
            for (const Placed& b : panel.rows[r]) {
                const Surface off = Load(Named(l.prefix + b.name + "_D"));
                // In the first small row the caption ends at 150 + 32 = 182, above the buttons at
                // 200.
                EXPECT_LE(panel.captionTops[r] + caption.Height, b.y) << captions[r] << " covers " << b.name;
                // Strictly less, so at least one free pixel column remains: malo ends at 160 + 120
                // = 280 and the next button starts at 293.
                EXPECT_LT(previousRight, b.x) << b.name << " touches its left neighbour";
                // The widest small row ends at 426 + 120 = 546, five pixels before the strip at
                // 551.
                EXPECT_LE(b.x + off.Width, panel.stripLeft) << b.name << " reaches under the tab strip";
                // The last row has no caption below it, and captionTops would be read past its
                // end.
                if (r + 1 < 3) {
                    EXPECT_LE(b.y + off.Height, panel.captionTops[r + 1]) << b.name << " covers the next caption";
                }
                previousRight = b.x + off.Width;
            }
        }
        // The first strip stands for all five, as the size test requires the same size of each. In
        // the small layout it ends at 551 + 230 = 781 and 74 + 450 = 524.
        const Surface strip = Load(kSpec + "mT_m1" + l.suffix + ".xbi");
        EXPECT_LE(panel.stripLeft + strip.Width, l.width);
        EXPECT_LE(panel.stripTop + strip.Height, l.height);
        // Rows count from 0, so a band whose last row is 435 needs a height of at least 436.
        EXPECT_GT(strip.Height, m == 0 ? 435 : 570) << "the last tab band lies outside the strip";
    }
}

}  // namespace
