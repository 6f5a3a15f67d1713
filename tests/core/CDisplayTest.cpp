/*
 * Checks how the screen's size selects one of two layouts, where that layout is placed, and how a
 * background is built around it. Each test sets the size of the simulated screen before the
 * display measures it, and the fixture puts 1024 x 768 back afterwards.
 */
#include "core/CDisplay.h"

#include <gtest/gtest.h>

#include "core/CoreTestFiles.h"
#include "platform/Exceptions.h"
#include "support/TestEnvironment.h"

namespace {

class CDisplayTest : public ::testing::Test {
protected:
    void TearDown() override { testenv::Screen().SetScreenSize({1024, 768}); }
    static void SetScreen(int w, int h) { testenv::Screen().SetScreenSize({w, h}); }
};

struct LayoutCase {
    int screenWidth, screenHeight;
    int mode, offsetX, offsetY;
};

TEST_F(CDisplayTest, ScreenSizeChoosesTheLayoutAndCentresIt) {
    // The big layout needs both 1024 and 768; one pixel less in either gives the small one.
    // Offsets are half of the spare room: 1023 x 768 gives (1023 - 800) / 2 = 111 and (768 - 600)
    // / 2 = 84. A smaller screen gives negative offsets, as 640 x 480 gives -80 and -60, while 799
    // x 599 gives 0 because -1 / 2 is cut towards zero.
    const LayoutCase cases[] = {
        {1024, 768, Layout1024x768, 0, 0},    {1023, 768, Layout800x600, 111, 84},
        {1024, 767, Layout800x600, 112, 83},  {800, 600, Layout800x600, 0, 0},
        {1024, 600, Layout800x600, 112, 0},   {1280, 1024, Layout1024x768, 128, 128},
        {1366, 768, Layout1024x768, 171, 0},  {1280, 720, Layout800x600, 240, 60},
        {640, 480, Layout800x600, -80, -60},  {799, 599, Layout800x600, 0, 0},
    };
    for (const LayoutCase& c : cases) {
        SetScreen(c.screenWidth, c.screenHeight);
        CDisplay display;
        const bool big = c.mode == Layout1024x768;
        EXPECT_EQ(display.ScreenWidth, c.screenWidth);
        EXPECT_EQ(display.ScreenHeight, c.screenHeight);
        EXPECT_EQ(display.LayoutMode, c.mode) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(display.LayoutWidth, big ? 1024 : 800);
        EXPECT_EQ(display.LayoutHeight, big ? 768 : 600);
        EXPECT_EQ(display.OffsetX, c.offsetX) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(display.OffsetY, c.offsetY) << c.screenWidth << "x" << c.screenHeight;
    }
}

TEST_F(CDisplayTest, DetectMeasuresAgain) {
    CDisplay display;
    SetScreen(1280, 1024);
    // The display keeps its first measurement until Detect is called, here once for each new size.
    display.Detect();
    EXPECT_EQ(display.LayoutMode, Layout1024x768);
    EXPECT_EQ(display.OffsetX, 128);
    SetScreen(800, 600);
    display.Detect();
    EXPECT_EQ(display.LayoutMode, Layout800x600);
    EXPECT_EQ(display.OffsetX, 0);
}

TEST_F(CDisplayTest, ScreenBelow800x600IsTooSmall) {
    // One short side is enough to be too small, and exactly 800 x 600 still passes.
    const std::tuple<int, int, bool> cases[] = {
        {800, 600, false}, {799, 600, true}, {800, 599, true}, {1920, 1080, false}, {0, 0, true},
    };
    for (const auto& [w, h, tooSmall] : cases) {
        SetScreen(w, h);
        EXPECT_EQ(CDisplay::IsScreenTooSmall(), tooSmall) << w << "x" << h;
    }
}

TEST_F(CDisplayTest, BackgroundWithoutAFileIsAllBlack) {
    testenv::TempDir dir;
    SetScreen(1280, 1024);
    CDisplay display;
    plat::TBitmap bitmap;
    // Starting small and white shows that the bitmap is both resized to the screen and cleared.
    coretest::FillBitmap(bitmap, 10, 10, plat::clWhite);
    display.LoadBackground(&bitmap, "Data/Intf/Spec/missing.xji");
    ASSERT_EQ(bitmap.Width(), 1280);
    ASSERT_EQ(bitmap.Height(), 1024);
    for (uint32_t pixel : bitmap.Pixels().Pixels) ASSERT_EQ(pixel, 0u);
}

TEST_F(CDisplayTest, BackgroundPictureSitsAtTheLayoutOffsets) {
    testenv::TempDir dir;
    coretest::WriteJpeg("Data/back.xji", 16, 16, plat::clWhite);
    SetScreen(1280, 1024);
    CDisplay display;
    plat::TBitmap bitmap;
    display.LoadBackground(&bitmap, "Data/back.xji");
    const plat::Surface& pixels = bitmap.Pixels();
    ASSERT_EQ(pixels.Width, 1280);
    EXPECT_EQ(pixels.At(127, 127), 0u);
    // The 16 pixel picture covers 128 to 143, so row 144 is the first black one below it.
    EXPECT_EQ(pixels.At(128 + 15, 128 + 16), 0u);
    // JPEG is lossy, so white is tested as nearly full and not as an exact value.
    EXPECT_GT(pixels.At(128, 128) & 0xFF, 0xF0u);
    EXPECT_GT(pixels.At(143, 143) & 0xFF, 0xF0u);
}

TEST_F(CDisplayTest, InvalidBackgroundPictureRaisesThePictureError) {
    testenv::TempDir dir;
    coretest::WriteBytes("Data/back.xji", "not a picture");
    CDisplay display;
    plat::TBitmap bitmap;
    // Unlike a missing file, one that exists but cannot be read as a picture is an error.
    EXPECT_THROW(display.LoadBackground(&bitmap, "Data/back.xji"), plat::EInvalidGraphic);
}

}  // namespace
