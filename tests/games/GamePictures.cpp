/*
 * Fills the Data folder below the current folder with flat-coloured pictures and short silent
 * sounds, so the tests can recognise what was drawn by reading a pixel. One entry point calls a
 * writer per game or shared group; these build surfaces in memory, encode them and create the
 * folder on the way. Shapes with a transparent edge come in pairs, a mask and a picture derived
 * from that same mask, so the two cannot disagree. The word list comes from a CSlowa built for the
 * purpose, and a word's index there decides its colour.
 */
#include "GamePictures.h"

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/CSlowa.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/gfx/Surface.h"

using namespace plat;

namespace gamestest {
namespace {

const char* const Spec = "Data/Intf/Spec/";

void EnsureParent(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
}

Surface Filled(int w, int h, TColor colour) { return Surface(w, h, PixelOf(colour)); }

// White where the picture shows, inside a black margin.
Surface MaskWithMargin(int w, int h, int marginX, int marginY) {
    // Margins are taken off both sides: 134 by 70 with margins 4 and 2 leaves white in columns 4
    // to 129 and rows 2 to 67. A margin of half the size or more leaves the surface wholly black.
    Surface s = Filled(w, h, clBlack);
    for (int y = marginY; y < h - marginY; ++y)
        for (int x = marginX; x < w - marginX; ++x) s.Row(y)[x] = PixelOf(clWhite);
    return s;
}

// The picture of a masked shape: the colour where the mask is white, white elsewhere.
Surface ShapeOf(const Surface& mask, TColor colour) {
    Surface s = mask;
    // A pixel counts as shown when it is not zero, so the mask must hold pure black outside the
    // shape. Give it the surface itself and not one read back from a JPEG, where black may come
    // back slightly off.
    for (uint32_t& p : s.Pixels) p = p ? PixelOf(colour) : PixelOf(clWhite);
    return s;
}

void WriteJpeg(const std::string& path, const Surface& s) {
    EnsureParent(path);
    // JPEG is lossy even at high quality, so tests compare these colours with Near and not for
    // equality.
    WriteWholeFile(path, EncodeJpeg(s, 100));
}

void WriteBmp(const std::string& path, const Surface& s) {
    EnsureParent(path);
    WriteWholeFile(path, EncodeBmp(s));
}

// The _D, _A and _ pictures get three different greys, which lets a pixel tell them apart; the _M
// picture is white throughout, without a margin.
void WriteButton(const std::string& name, int w = 70, int h = 60) {
    const std::string lib = "Data/Lib/" + name;
    WriteBmp(lib + "_M.xbi", Filled(w, h, clWhite));
    WriteBmp(lib + "_D.xbi", Filled(w, h, ButtonNormalColour));
    WriteBmp(lib + "_A.xbi", Filled(w, h, RGB(160, 160, 160)));
    WriteBmp(lib + "_.xbi", Filled(w, h, RGB(40, 40, 40)));
}

void WriteHelicopter() {
    // A margin that the helicopter's steps uncover stays transparent.
    const Surface mask = MaskWithMargin(134, 70, 4, 2);
    WriteBmp(std::string(Spec) + "G_heli_smat.xbi", mask);
    // The four pictures are identical, so a pixel cannot tell which of them is on the screen.
    for (int n = 0; n < 4; ++n) WriteJpeg(std::string(Spec) + "G_heli_sf" + std::to_string(n) + ".xji", ShapeOf(mask, HeliBodyColour));
    WriteBmp(std::string(Spec) + "G_heli_rm.xbi", Filled(116, 44, clWhite));
    for (const char* sound : {"s", "z", "c", "dz"}) {
        WriteJpeg(std::string(Spec) + "G_heli_" + sound + ".xji", Filled(116, 44, SignColour));
        // Same size as the plain sign but another colour, so a test sees which of the two is
        // drawn.
        WriteJpeg(std::string(Spec) + "G_heli_p" + sound + ".xji", Filled(116, 44, SignLitColour));
    }
    WriteJpeg(std::string(Spec) + "mT_Hel_s.xji", Filled(800, 600, HeliBackgroundColour));
    WriteJpeg(std::string(Spec) + "mT_Hel_b.xji", Filled(1024, 768, HeliBackgroundColour));
}

void WriteSummary() {
    WriteJpeg(std::string(Spec) + "mStatsB.xji", Filled(600, 450, GradeLowColour));
    WriteJpeg(std::string(Spec) + "mStatsM.xji", Filled(600, 450, GradeMiddleColour));
    WriteJpeg(std::string(Spec) + "mStatsG.xji", Filled(600, 450, GradeHighColour));
}

void WriteOddOneOut() {
    WriteJpeg(std::string(Spec) + "mT_Nie_s.xji", Filled(800, 600, OddBackgroundColour));
    WriteJpeg(std::string(Spec) + "mT_Nie_b.xji", Filled(1024, 768, OddBackgroundColour));
}

void WriteDomino() {
    // Each background is written for both screen layouts, 800 by 600 and 1024 by 768.
    WriteJpeg(std::string(Spec) + "mT_Dom_s.xji", Filled(800, 600, DominoBackgroundColour));
    WriteJpeg(std::string(Spec) + "mT_Dom_b.xji", Filled(1024, 768, DominoBackgroundColour));
    // The arrows stand left and right of the chain and must not reach into it.
    for (const char* name : {"GD_Lewo", "GD_Prawo"}) WriteButton(name, 60, 66);
}

// The Labelling background, the big word pictures over their mask, and every letter
// tile in both layouts (of the slot's side), normal and red.
void WriteLabelling() {
    WriteJpeg(std::string(Spec) + "mT_Pod_s1.xji", Filled(800, 600, LabellingBackgroundColour));
    WriteJpeg(std::string(Spec) + "mT_Pod_b1.xji", Filled(1024, 768, LabellingBackgroundColour));
    CSlowa words;
    // One pass per layout: the letter ends the file names, and the slot side of 44 or 55 sizes the
    // letter tiles.
    for (auto [letter, size, side] : {std::tuple{"s", LabellingPictureSmall, 44}, {"b", LabellingPictureBig, 55}}) {
        const Surface mask = MaskWithMargin(size.cx, size.cy, LabellingMaskMargin, LabellingMaskMargin);
        WriteJpeg(std::string("Data/Bio/_matr_up") + letter + ".xji", mask);
        // One mask serves the words of a layout, so each picture must have exactly its size and
        // margin.
        for (int i = 0; i < CSlowa::PackageCount; ++i)
            WriteJpeg("Data/Bio/" + words.Packages[size_t(i)].Word + "_up" + letter + ".xji", ShapeOf(mask, WordColour(i)));
        const std::string suffix = std::string("_") + letter;
        for (const char* name : {"a", "aa", "b", "d", "e", "ee", "f", "g", "h", "i", "j", "k", "l", "ll", "m", "n",
                                 "nn", "o", "oo", "p", "r", "t", "u", "w", "y", "ch"})
            WriteBmp("Data/Lib/" + std::string(name) + suffix + ".xbi", Filled(side, side, TileColour));
        for (const char* name : {"sz", "s", "z"})
            WriteBmp("Data/Lib/" + std::string(name) + "_red" + suffix + ".xbi", Filled(side, side, RedTileColour));
    }
}

// The magnifier's ring in both layouts: a band of RingColour around a white window, in
// which the word's big picture shows.
void WriteMagnifier() {
    for (auto [suffix, side] : {std::pair{"_s", 200}, {"_b", 256}}) {
        // Integer division: side 200 gives a band of 20, side 256 a band of 25.
        const int band = side / 10;
        const Surface mask = MaskWithMargin(side, side, band, band);
        Surface ring = ShapeOf(mask, RingColour);
        // The mask already cuts one band off each side, so the window starts at two. For side 200
        // the mask is white from 20 to 179, the window from 40 to 159, and the colour keeps a ring
        // 20 wide.
        for (int y = 2 * band; y < side - 2 * band; ++y)
            for (int x = 2 * band; x < side - 2 * band; ++x) ring.Row(y)[x] = PixelOf(clWhite);
        WriteJpeg(std::string(Spec) + "RingM" + suffix + ".xji", mask);
        WriteJpeg(std::string(Spec) + "Ring" + suffix + ".xji", ring);
    }
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    // Lowest byte first, as RIFF wants: 44100 (0xAC44) in two bytes becomes 0x44, 0xAC.
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// A short silent mono 16-bit wave.
void WriteSilence(const std::string& path) {
    // 2205 samples of two bytes at 22050 samples a second last 100 ms. Tests that time speech
    // count on this length.
    const uint32_t dataSize = 2205 * 2;
    std::vector<uint8_t> wave{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    PutLe(wave, 36 + dataSize, 4);
    for (char c : std::string("WAVEfmt ")) wave.push_back(uint8_t(c));
    // In order: format chunk length, PCM, one channel, sample rate, bytes per second (22050 x 2),
    // bytes per sample frame, bits per sample.
    for (auto [value, bytes] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {22050u, 4}, {44100u, 4}, {2u, 2}, {16u, 2}})
        PutLe(wave, value, bytes);
    for (char c : std::string("data")) wave.push_back(uint8_t(c));
    PutLe(wave, dataSize, 4);
    wave.resize(wave.size() + dataSize, 0);
    EnsureParent(path);
    WriteWholeFile(path, wave);
}

void WriteWords() {
    CSlowa words;
    for (int i = 0; i < CSlowa::PackageCount; ++i) {
        const CSlowa::SPaczka& word = words.Packages[size_t(i)];
        // Two of these side by side fill a domino tile of 140 by 95.
        WriteJpeg("Data/Sio/s" + word.Word + ".xji", Filled(70, 95, WordColour(i)));
        WriteJpeg("Data/Bio/" + word.Word + "_ms.xji", Filled(100, 135, WordColour(i)));
        WriteJpeg("Data/Bio/" + word.Word + "_mb.xji", Filled(128, 174, WordColour(i)));
        WriteSilence(word.SoundFile);
    }
}

void WriteFeedbackSounds() {
    for (int n = 0; n < 8; ++n) WriteSilence(PraiseSound(n));
    for (int n = 0; n < 5; ++n) WriteSilence(WrongSound(n));
}

std::string Numbered(const char* prefix, int n) { return prefix + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".pw"; }

}  // namespace

std::string PraiseSound(int n) { return Numbered("Data/Intf/Smd/g", n); }
std::string WrongSound(int n) { return Numbered("Data/Intf/Smd/b", n); }

// Neighbouring packages differ by 16, 12 and 8 in red, green and blue, enough to stay apart after
// JPEG. Package 5 gives (100, 170, 100). Red wraps from package 15 on (260 becomes 4).
TColor WordColour(int package) { return RGB(uint8_t(20 + 16 * package), uint8_t(230 - 12 * package), uint8_t(60 + 8 * package)); }

void WriteGamePictures() {
    WriteHelicopter();
    WriteSummary();
    WriteOddOneOut();
    WriteDomino();
    WriteLabelling();
    WriteMagnifier();
    WriteWords();
    WriteFeedbackSounds();
    for (const char* name : {"start", "stop", "pomoc", "pop", "powiedz", "nast"}) WriteButton(name);
}

}  // namespace gamestest
