// The splash window: its size and place on the screen, with and without its picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/gfx/TJPEGImage.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormSplashScreen.h"
#include "support/TestEnvironment.h"

using namespace plat;

namespace {

void WriteSplashPicture(int w, int h) {
    std::filesystem::create_directories("Data/Intf/Spec");
    TBitmap bitmap;
    // Nothing paints the bitmap explicitly: it is blue because the brush has its colour before
    // SetSize makes the pixels.
    bitmap.Canvas()->Brush.Color = clBlue;
    bitmap.SetSize(w, h);
    TJPEGImage jpeg;
    jpeg.Assign(&bitmap);
    jpeg.SaveToFile("Data/Intf/Spec/mT_Splh.xji");
}

class SplashTest : public ::testing::Test {
protected:
    // The screen outlives each test, so the size is put back here. The test without a picture sets
    // no size and counts on 1024 x 768.
    void TearDown() override { testenv::Screen().SetScreenSize({1024, 768}); }
    testenv::TempDir dir;
};

TEST_F(SplashTest, TakesThePictureSizeAndIsCentredOnTheScreen) {
    struct Case {
        TSize screen;
        int left, top;
    };
    // Half the space left over on each axis: (1024 - 600) / 2 = 212 and (768 - 348) / 2 = 210. On
    // the 399 wide screen the picture sticks out on both sides, and -201 / 2 is cut towards zero
    // to -100, not -101.
    const Case cases[] = {{{1024, 768}, 212, 210}, {{800, 600}, 100, 126}, {{399, 600}, -100, 126}};
    WriteSplashPicture(600, 348);
    for (const Case& c : cases) {
        testenv::Screen().SetScreenSize(c.screen);
        TFormSplashScreen splash(nullptr);
        EXPECT_EQ(c.left, splash.Left());
        EXPECT_EQ(c.top, splash.Top());
        EXPECT_EQ(600, splash.Width());
        EXPECT_FALSE(splash.lbTytul->Visible());
        EXPECT_FALSE(splash.lbBladTekst->Visible());
        EXPECT_EQ("Gadulinki Kwadro Splash", splash.Caption());
    }
}

TEST_F(SplashTest, ShowsThePictureWithoutErasingUnderIt) {
    WriteSplashPicture(300, 200);
    TFormSplashScreen splash(nullptr);
    EXPECT_EQ(300, splash.Width());
    EXPECT_EQ(200, splash.Height());
    splash.Show();
    Application->ProcessMessages();
    // A repaint draws the picture over itself: an erase first would flash the lime form colour.
    std::optional<uint32_t> underPicture;
    // The form's own handler is kept and called after the sample, so the pixel is read when any
    // erase is over but the picture is not yet drawn again.
    const TNotifyEvent paint = splash.OnPaint;
    splash.OnPaint = [&](TObject* sender) {
        underPicture = splash.Pixels().At(150, 100);
        paint(sender);
    };
    splash.Invalidate();
    Application->ProcessMessages();
    ASSERT_TRUE(underPicture.has_value());
    EXPECT_NE(PixelOf(clLime), *underPicture);
    const uint32_t p = splash.Pixels().At(150, 100);
    // Red must be near 0 and blue near 255. Limits stand in for exact values because the picture
    // has been through JPEG.
    EXPECT_LT((p >> 16) & 0xFF, 16u);  // blue
    EXPECT_GT(p & 0xFF, 230u);
}

TEST_F(SplashTest, MissingOrBrokenPictureShowsTitleAndRedNoteOnGreen) {
    // The case without a file must come first: both rounds share one folder, and the broken file
    // stays there once written.
    for (bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken picture" : "no picture");
        if (broken) {
            std::filesystem::create_directories("Data/Intf/Spec");
            std::FILE* f = std::fopen("Data/Intf/Spec/mT_Splh.xji", "wb");
            std::fputs("not a picture", f);
            std::fclose(f);
        }
        TFormSplashScreen splash(nullptr);
        // With no picture to take a size from, the form is 600 x 348, which again puts its left
        // edge at (1024 - 600) / 2 = 212.
        EXPECT_EQ(600, splash.Width());
        EXPECT_EQ(348, splash.Height());
        EXPECT_EQ(212, splash.Left());
        EXPECT_TRUE(splash.lbTytul->Visible());
        EXPECT_TRUE(splash.lbBladTekst->Visible());
        EXPECT_EQ("Gadulinki Kwadro", splash.lbTytul->Caption());
        EXPECT_EQ("Brak zasobów!", splash.lbBladTekst->Caption());
        splash.Show();
        Application->ProcessMessages();
        EXPECT_EQ(PixelOf(clLime), splash.Pixels().At(300, 300));
        splash.Hide();
    }
}

}  // namespace
