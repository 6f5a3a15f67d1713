// The graphic object with its saved background, and the magnifier over a game's scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "KitTestSupport.h"
#include "core/CSlowa.h"
#include "kit/CObiektGraficzny.h"
#include "kit/CZoom.h"
#include "kit/OffscreenCanvas.h"
#include "platform/Exceptions.h"
#include "platform/sound/WaveSound.h"

namespace {

using namespace kittest;
using plat::TRect;

// --- graphic object -----------------------------------------------------------------------

class GraphicObject : public ::testing::Test {
protected:
    // The blue block on grey gives the scene a pattern, so a background restored at the wrong
    // place or from the wrong copy shows up in the comparison.
    GraphicObject() {
        folder.Library("nap_gloski_s", Rows{"RWR", "WRW"});
        AttachMemoryDC(&canvas, 6, 4, nullptr);
        const auto scene = Bitmap({"gggggg", "gBBBBg", "gBBBBg", "gggggg"});
        canvas.Draw(0, 0, scene.get());
    }
    Rows Drawn() const { return Whole(*canvas.Target()); }

    PictureFolder folder;
    plat::TCanvas canvas;
};

// An object that was not placed draws at (0, 0). Draw does not erase the earlier drawing, so after
// the move both copies are on the canvas, the second covering part of the first.
TEST_F(GraphicObject, TakesItsPicturesSizeAndDrawsItWholeWhereItWasPlaced) {
    CObiektGraficzny caption("nap_gloski_s");
    EXPECT_EQ(3, caption.GetWidth());
    EXPECT_EQ(2, caption.GetHeight());
    caption.Draw(&canvas);
    EXPECT_EQ((Rows{"RWRggg", "WRWBBg", "gBBBBg", "gggggg"}), Drawn());
    caption.SetPosition(2, 1);
    EXPECT_EQ((Rows{"RWRggg", "WRWBBg", "gBBBBg", "gggggg"}), Drawn());  // placing draws nothing
    caption.Draw(&canvas);
    EXPECT_EQ((Rows{"RWRggg", "WRRWRg", "gBWRWg", "gggggg"}), Drawn());
}

// The order matters: place, save, draw, restore. Saving after the draw would store the picture
// itself, and restoring would then put it back instead of removing it.
TEST_F(GraphicObject, RestoringTheSavedBackgroundTakesThePictureAway) {
    CObiektGraficzny caption("nap_gloski_s");
    caption.RestoreBackground(&canvas);  // nothing saved yet: nothing drawn
    EXPECT_EQ((Rows{"gggggg", "gBBBBg", "gBBBBg", "gggggg"}), Drawn());
    caption.SetPosition(2, 1);
    caption.SaveBackground(&canvas);
    caption.Draw(&canvas);
    caption.RestoreBackground(&canvas);
    EXPECT_EQ((Rows{"gggggg", "gBBBBg", "gBBBBg", "gggggg"}), Drawn());
}

// The saved copy does not remember where it came from; RestoreBackground puts it at the current
// position. To move the object cleanly, restore first, then set the new position, save and draw.
TEST_F(GraphicObject, AfterMovingItRestoresTheOldCopyAtTheNewPlaceUntilSavedAgain) {
    CObiektGraficzny caption("nap_gloski_s");
    caption.SetPosition(0, 0);
    caption.SaveBackground(&canvas);  // "ggg" over "gBB"
    caption.SetPosition(3, 2);
    caption.RestoreBackground(&canvas);
    EXPECT_EQ((Rows{"gggggg", "gBBBBg", "gBBggg", "ggggBB"}), Drawn());
    caption.SaveBackground(&canvas);
    caption.Draw(&canvas);
    caption.RestoreBackground(&canvas);
    EXPECT_EQ((Rows{"gggggg", "gBBBBg", "gBBggg", "ggggBB"}), Drawn());
}

// Draw leaves CopyMode to the caller. Under SRCAND the white pixels keep the blue below them, and
// red with blue gives black.
TEST_F(GraphicObject, DrawsInTheCanvassCopyMode) {
    CObiektGraficzny caption("nap_gloski_s");
    caption.SetPosition(1, 1);
    canvas.CopyMode = plat::SRCAND;
    caption.Draw(&canvas);
    EXPECT_EQ((Rows{"gggggg", "g.B.Bg", "gB.BBg", "gggggg"}), Drawn());
}

// A missing picture raises no error. The size is 0, and saving, drawing and restoring all leave
// the canvas as it was.
TEST_F(GraphicObject, AMissingPictureGivesAnEmptyObjectThatDrawsNothing) {
    CObiektGraficzny caption("nap_gloski_b");
    EXPECT_EQ(0, caption.GetWidth());
    caption.SaveBackground(&canvas);
    caption.Draw(&canvas);
    caption.RestoreBackground(&canvas);
    EXPECT_EQ((Rows{"gggggg", "gBBBBg", "gBBBBg", "gggggg"}), Drawn());
}

// --- magnifier ----------------------------------------------------------------------------

// JPEG pictures come back only nearly as drawn: each pixel is read as the nearest colour
// of the legend when it is close to one.
char Nearest(uint32_t p) {
    // The distance is the sum of the differences in the three colour channels. A pixel 90 or more
    // away from every legend colour stays '?', so a badly wrong colour fails the comparison
    // instead of passing as its nearest neighbour.
    char best = '?';
    int bestDistance = 90;
    for (const auto& [c, q] : Legend()) {
        int d = 0;
        for (int shift : {0, 8, 16}) d += std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF));
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

// The surface's rectangle, one character per 8 x 8 block read at the block's centre.
Rows Blocks(const plat::Surface& s, const TRect& r) {
    // Reading at the centre, 4 pixels in, keeps clear of the block edges, where JPEG and scaling
    // errors would show. Blocks whose centre lies off the surface come out as spaces, so a
    // rectangle may reach past the window.
    Rows rows;
    for (int y = r.Top; y < r.Bottom; y += 8) {
        std::string row;
        for (int x = r.Left; x < r.Right; x += 8)
            row += x + 4 < 0 || y + 4 < 0 || x + 4 >= s.Width || y + 4 >= s.Height ? ' ' : Nearest(s.At(x + 4, y + 4));
        rows.push_back(row);
    }
    return rows;
}

// The 64 x 64 ring: outside its 32 x 32 shape the game shows through; in it a blue band
// around a white 16 x 16 window.
std::unique_ptr<plat::TBitmap> RingMask() {
    // The mask's edges lie on multiples of 8, so each 8 x 8 JPEG block has one colour and survives
    // the compression almost unchanged.
    auto mask = Solid(64, 64, kBlack);
    mask->Canvas()->Brush.Color = plat::clWhite;
    mask->Canvas()->FillRect(plat::Rect(16, 16, 48, 48));
    return mask;
}

std::unique_ptr<plat::TBitmap> RingPicture() {
    // The outside is white, and the white window goes in after the blue square, because it covers
    // the middle of it. White leaves other colours as they are under AND, which lets the word's
    // picture show through the window.
    auto ring = Solid(64, 64, kWhite);
    ring->Canvas()->Brush.Color = plat::clBlue;
    ring->Canvas()->FillRect(plat::Rect(16, 16, 48, 48));
    ring->Canvas()->Brush.Color = plat::clWhite;
    ring->Canvas()->FillRect(plat::Rect(24, 24, 40, 40));
    return ring;
}

// A 22050 Hz mono 16-bit wave of the given length.
void WriteWave(const std::string& path, int ms) {
    // For 300 ms this gives 6615 samples and 13230 bytes. The product is computed as int, so ms
    // has to stay below 97392.
    const uint32_t samples = uint32_t(22050 * ms / 1000), data = samples * 2;
    std::ofstream f(path, std::ios::binary);
    // Numbers go out in the machine's own byte order, which matches the little-endian wave format
    // on a little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    u32(36 + data);
    f << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    f << "data";
    u32(data);
    // Zero samples are silence; the tests need the length of the sound and not its content.
    f << std::string(data, '\0');
}

class MagnifierTest : public ::testing::Test {
protected:
    // Scene and window get different colours on purpose. Yellow in the window must have come from
    // the scene canvas, and magenta marks pixels that the magnifier did not touch. The pictures
    // must be on disk before a CZoom is made, as its constructor reads the ring.
    void SetUp() override {
        folder.Jpeg("Data/Intf/Spec/Ring_s.xji", *RingPicture());
        folder.Jpeg("Data/Intf/Spec/RingM_s.xji", *RingMask());
        folder.Jpeg("Data/Bio/sowa_ms.xji", *Solid(16, 16, kRed));
        form = MakeForm(plat::Bounds(0, 0, 160, 120));
        AttachMemoryDC(&scene, 160, 120, form->Canvas());
        scene.Brush.Color = plat::clYellow;
        scene.FillRect(plat::Rect(0, 0, 160, 120));
        form->Canvas()->Brush.Color = plat::RGB(0xFF, 0, 0xFF);
        form->Canvas()->FillRect(plat::Rect(0, 0, 160, 120));
        word.Word = "sowa";
    }
    Rows Window(const TRect& r) const { return Blocks(form->Pixels(), r); }

    PictureFolder folder;
    std::unique_ptr<plat::TForm> form;
    plat::TCanvas scene;
    CSlowa::SPaczka word;
};

// The ring in 8 x 8 blocks: the game's yellow around it, the blue band, the word inside.
Rows RingWith(char inside) {
    // The window inside the band is 16 x 16 pixels, which is two blocks across and two rows down.
    const std::string w(2, inside);
    return {"YYYYYYYY", "YYYYYYYY", "YYBBBBYY", "YYB" + w + "BYY", "YYB" + w + "BYY", "YYBBBBYY", "YYYYYYYY",
            "YYYYYYYY"};
}

// Half of 64 is 32, so the point (80, 60) gives the rectangle from (48, 28) to (112, 92). Its
// corners show the scene's yellow, not the window's magenta, and Hide also fills the rectangle
// from the scene. The scene canvas must therefore hold the current picture of the game at both
// calls.
TEST_F(MagnifierTest, ShowsTheRingCentredOnThePointWithTheWordInsideAndHideTakesItAway) {
    CZoom zoom(2, form->Canvas(), &scene);
    zoom.ShowAt(&word, 80, 60);
    EXPECT_EQ(plat::Rect(48, 28, 112, 92), zoom.GetScreenRect());
    EXPECT_EQ(RingWith('R'), Window(zoom.GetScreenRect()));
    EXPECT_EQ((Rows{"MMMMMM"}), Window(plat::Rect(0, 0, 48, 8)));  // nothing beyond the ring
    zoom.Hide();
    EXPECT_EQ(Rows(8, "YYYYYYYY"), Window(zoom.GetScreenRect()));
    EXPECT_EQ((Rows{"MMMMMM"}), Window(plat::Rect(0, 0, 48, 8)));
}

// Without a BigPicture the word's picture is read from its file for the showing and is not stored
// in the word, which would otherwise hold a picture it did not have before.
TEST_F(MagnifierTest, AWordWithoutABigPictureKeepsItsOwnPicturesAndReadsTheFileEachTime) {
    auto small = std::make_unique<plat::TJPEGImage>();
    small->Assign(Solid(8, 8, kGreen).get());
    const plat::TJPEGImage* smallBefore = small.get();
    word.SmallPicture = std::move(small);
    CZoom zoom(2, form->Canvas(), &scene);
    zoom.ShowAt(&word, 80, 60);
    EXPECT_EQ(RingWith('R'), Window(zoom.GetScreenRect()));
    EXPECT_EQ(nullptr, word.BigPicture);
    ASSERT_EQ(smallBefore, word.SmallPicture.get());
    EXPECT_EQ(kGreen, word.SmallPicture->Pixels().At(3, 3));

    // Removing the file shows that nothing was cached. The second ShowAt does not throw; the
    // window just stays white.
    std::filesystem::remove("Data/Bio/sowa_ms.xji");
    zoom.Hide();
    zoom.ShowAt(&word, 80, 60);  // the picture is gone now: the ring shows empty
    EXPECT_EQ(RingWith('W'), Window(zoom.GetScreenRect()));
    EXPECT_EQ(smallBefore, word.SmallPicture.get());
}

// The file on disk is red, so the green window proves that the word's own big picture comes first.
TEST_F(MagnifierTest, AWordWithItsBigPictureShowsThatOne) {
    word.BigPicture = std::make_unique<plat::TJPEGImage>();
    word.BigPicture->Assign(Solid(16, 16, kGreen).get());
    CZoom zoom(2, form->Canvas(), &scene);
    zoom.ShowAt(&word, 80, 60);
    EXPECT_EQ(RingWith('G'), Window(zoom.GetScreenRect()));
}

// The 96 x 96 picture is centred on the 64 x 64 ring, so 16 pixels are cut from each side. Green
// with yellow or white gives green, and green with blue gives black.
TEST_F(MagnifierTest, ALargerWordPictureIsCentredAndCutAtTheRing) {
    word.BigPicture = std::make_unique<plat::TJPEGImage>();
    word.BigPicture->Assign(Solid(96, 96, kGreen).get());
    CZoom zoom(2, form->Canvas(), &scene);
    zoom.ShowAt(&word, 80, 60);
    // The word's picture is laid by AND over everything in the ring's square.
    EXPECT_EQ((Rows{"GGGGGGGG", "GGGGGGGG", "GG....GG", "GG.GG.GG", "GG.GG.GG", "GG....GG", "GGGGGGGG",
                    "GGGGGGGG"}),
              Window(zoom.GetScreenRect()));
    EXPECT_EQ((Rows{"MMMMMM"}), Window(plat::Rect(0, 0, 48, 8)));
}

// The ring's rectangle starts at -24, so its first three block columns fall off the window and the
// rows read from its fourth column on. GetScreenRect still reports the whole rectangle, negative
// edge included.
TEST_F(MagnifierTest, NearTheWindowsEdgeTheRingIsClippedAndHideRestoresExactlyItsRectangle) {
    CZoom zoom(2, form->Canvas(), &scene);
    zoom.ShowAt(&word, 8, 116);
    EXPECT_EQ(plat::Rect(-24, 84, 40, 148), zoom.GetScreenRect());
    EXPECT_EQ((Rows{"BBBYY", "RRBYY"}), Window(plat::Rect(0, 100, 40, 116)));
    zoom.Hide();
    EXPECT_EQ((Rows{"YYYYY", "YYYYY", "YYYYY", "YYYYY"}), Window(plat::Rect(0, 84, 40, 116)));
    EXPECT_EQ((Rows{"M", "M", "M", "M"}), Window(plat::Rect(40, 84, 48, 116)));
    EXPECT_EQ((Rows{"MMMMM"}), Window(plat::Rect(0, 76, 40, 84)));
}

// The halves are 33 / 2 = 16 and 31 / 2 = 15, so the rectangle starts at (10 - 16, 10 - 15) = (-6,
// -5) and ends at (27, 26).
TEST_F(MagnifierTest, OddRingSizesCentreByTruncatedHalves) {
    folder.Jpeg("Data/Intf/Spec/Ring_b.xji", *Solid(33, 31, kWhite));
    folder.Jpeg("Data/Intf/Spec/RingM_b.xji", *Solid(33, 31, kWhite));
    CZoom zoom(4, form->Canvas(), &scene);
    zoom.ShowAt(&word, 10, 10);
    EXPECT_EQ(plat::Rect(-6, -5, 27, 26), zoom.GetScreenRect());
}

TEST_F(MagnifierTest, TheBigLayoutTakesTheBigPictures) {
    folder.Jpeg("Data/Intf/Spec/Ring_b.xji", *RingPicture());
    folder.Jpeg("Data/Intf/Spec/RingM_b.xji", *RingMask());
    // Black here against red in the small file, so the colour in the window tells which of the two
    // was read.
    folder.Jpeg("Data/Bio/sowa_mb.xji", *Solid(16, 16, kBlack));
    CZoom zoom(4, form->Canvas(), &scene);
    zoom.ShowAt(&word, 80, 60);
    EXPECT_EQ(RingWith('.'), Window(zoom.GetScreenRect()));
}

// Unlike a missing word picture, a missing ring picture makes the constructor throw. The small
// layout lacks just its mask here, and the big one has neither of its files.
TEST_F(MagnifierTest, AMissingRingFileIsThePicturesError) {
    std::filesystem::remove("Data/Intf/Spec/RingM_s.xji");
    EXPECT_THROW(CZoom(2, form->Canvas(), &scene), plat::Exception);
    EXPECT_THROW(CZoom(4, form->Canvas(), &scene), plat::Exception);
}

TEST_F(MagnifierTest, SpeakSaysTheWordThenWaitsFourHundredMilliseconds) {
    WriteWave("sowa.pw", 300);
    word.SoundFile = "sowa.pw";
    CZoom zoom(2, form->Canvas(), &scene);
    zoom.ShowAt(&word, 80, 60);
    // Emptied so that the log holds only what Speak plays.
    plat::TheSoundLog().Played.clear();
    const uint64_t before = testenv::Clock().TickMs();
    zoom.Speak();
    // Speak returns after the whole sound and the pause: 300 + 400 = 700 ms on the test clock.
    EXPECT_EQ(before + 300 + 400, testenv::Clock().TickMs());
    EXPECT_EQ((std::vector<plat::AnsiString>{"sowa.pw"}), plat::TheSoundLog().Played);
}

}  // namespace
