// The masked sprite: its rectangle, its owned or shared mask and picture, and its draw.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "KitTestSupport.h"
#include "kit/CMatBit.h"
#include "kit/OffscreenCanvas.h"
#include "platform/Exceptions.h"

namespace {

using namespace kittest;

// The single white pixel at (1, 1) is the sprite's shape, so a drawn sprite changes one canvas
// pixel, one right of and one below its position.
const Rows kMask = {"...", ".W.", "..."};

class CMatBitTest : public ::testing::Test {
protected:
    // A 5 x 4 grey canvas to draw on.
    CMatBitTest() {
        // The canvas needs its 5 x 4 memory target before the fill, which gives every pixel the
        // known grey that the tests compare against.
        AttachMemoryDC(&canvas, 5, 4, nullptr);
        canvas.Brush.Color = plat::RGB(0x80, 0x80, 0x80);
        canvas.FillRect(plat::Rect(0, 0, 5, 4));
    }
    Rows Drawn() const { return Whole(*canvas.Target()); }

    plat::TCanvas canvas;
};

TEST_F(CMatBitTest, StartsEmptyAndDrawsNothing) {
    CMatBit sprite;
    EXPECT_EQ(0, sprite.Left + sprite.Top + sprite.Right + sprite.Bottom + sprite.Width + sprite.Height);
    EXPECT_EQ(nullptr, sprite.Picture);
    EXPECT_EQ(nullptr, sprite.Mask);
    EXPECT_FALSE(sprite.PictureOwned || sprite.MaskOwned);
    sprite.Draw(&canvas);
    EXPECT_EQ(Rows(4, "ggggg"), Drawn());
}

// SetPosition computes Right and Bottom from the size known at that moment. Without a mask the
// size is 0, so Right is 2 + 0; with the 3 x 3 mask the second placing gives 2 + 3 = 5 and 1 + 3 =
// 4. After changing the mask, place the sprite again.
TEST_F(CMatBitTest, RectangleTakesTheSizeAtTheTimeOfPlacing) {
    CMatBit sprite;
    sprite.SetPosition(2, 1);
    EXPECT_EQ(plat::Rect(2, 1, 2, 1), plat::Rect(sprite.Left, sprite.Top, sprite.Right, sprite.Bottom));
    const auto mask = Bitmap(kMask);
    sprite.SetMask(mask.get());
    EXPECT_EQ(2, sprite.Right);  // not placed again yet
    sprite.SetPosition(2, 1);
    EXPECT_EQ(plat::Rect(2, 1, 5, 4), plat::Rect(sprite.Left, sprite.Top, sprite.Right, sprite.Bottom));
}

// At position (1, 1) the mask's white pixel falls on canvas pixel (2, 2), which takes the
// picture's centre R. The white border of the picture lies under black mask pixels and leaves the
// grey alone. The canvas must end in SRCCOPY, or later draws on it would combine pixels instead of
// copying them.
TEST_F(CMatBitTest, DrawsThroughTheMaskAtItsPosition) {
    CMatBit sprite;
    const auto mask = Bitmap(kMask);
    sprite.SetMask(mask.get());
    sprite.SetPosition(1, 1);
    // release() ends the test's ownership, so PictureOwned has to be set by hand for the sprite to
    // take over the deletion.
    sprite.Picture = Bitmap({"WWW", "WRW", "WWW"}).release();
    sprite.PictureOwned = true;
    sprite.Draw(&canvas);
    EXPECT_EQ((Rows{"ggggg", "ggggg", "ggRgg", "ggggg"}), Drawn());
    EXPECT_EQ(plat::SRCCOPY, canvas.CopyMode);
}

TEST_F(CMatBitTest, WithoutAMaskThePictureIsNotDrawnAndWithoutAPictureTheShapeTurnsWhite) {
    CMatBit sprite;
    sprite.Picture = Bitmap({"RRR", "RRR", "RRR"}).release();
    sprite.PictureOwned = true;
    sprite.Draw(&canvas);
    EXPECT_EQ(Rows(4, "ggggg"), Drawn());

    // This sprite was not placed, so it draws at (0, 0) and its shape pixel turns white at (1, 1).
    CMatBit shape;
    const auto mask = Bitmap(kMask);
    shape.SetMask(mask.get());
    shape.Draw(&canvas);
    EXPECT_EQ((Rows{"ggggg", "gWggg", "ggggg", "ggggg"}), Drawn());
}

// LoadMask makes the sprite the owner of its mask, while SetMask borrows a pointer that must
// outlive its use. Freeing or destroying a borrower must leave the owner's bitmap intact, which
// the last draw confirms.
TEST_F(CMatBitTest, SharedMaskIsOnlyForgottenWhileTheOwnersStaysAlive) {
    PictureFolder folder;
    Bitmap(kMask)->SaveToFile("mask.xbi");
    CMatBit owner;
    owner.LoadMask("mask.xbi");
    EXPECT_TRUE(owner.MaskOwned);
    EXPECT_EQ(3, owner.Width);
    {
        CMatBit sharer;
        sharer.SetMask(owner.Mask);
        EXPECT_FALSE(sharer.MaskOwned);
        EXPECT_EQ(3, sharer.Height);
        sharer.FreeMask();
        EXPECT_EQ(nullptr, sharer.Mask);
        // Borrowed again after FreeMask, so that the destructor also runs with a shared mask in
        // place.
        sharer.SetMask(owner.Mask);
    }  // the sharer goes first, as it must
    EXPECT_EQ(kMask, Whole(owner.Mask->Pixels()));
    owner.Draw(&canvas);
    EXPECT_EQ((Rows{"ggggg", "gWggg", "ggggg", "ggggg"}), Drawn());
}

struct ApplyMaskCase {
    const char* label;
    Rows picture;
    Rows mask;
    Rows expected;
};

void PrintTo(const ApplyMaskCase& c, std::ostream* os) { *os << c.label; }

// White mask pixels keep the picture and black ones turn it white. The mask is scaled to the
// picture first: "W." over four columns keeps the left two, and the 4 x 2 mask shrinks to "W."
// over a 2 x 1 picture.
const ApplyMaskCase kApplyMaskCases[] = {
    {"WhiteWhereTheMaskIsBlack", {"RGB", "RGB"}, {"W.W", ".W."}, {"RWB", "WGW"}},
    {"StretchesASmallerMaskOverThePicture", {"RGBR", "RGBR"}, {"W."}, {"RGWW", "RGWW"}},
    {"ShrinksALargerMaskOntoThePicture", {"RG"}, {"WW..", "WW.."}, {"RW"}},
};

class CMatBitApplyMask : public ::testing::TestWithParam<ApplyMaskCase> {};

// ApplyMask rewrites the picture in place. The mask must come out unchanged even when it was
// scaled, since other sprites may share it, and the picture's canvas must be back in SRCCOPY for
// later drawing.
TEST_P(CMatBitApplyMask, MakesThePictureWhiteOutsideTheShape) {
    const ApplyMaskCase& c = GetParam();
    CMatBit sprite;
    sprite.Picture = Bitmap(c.picture).release();
    sprite.PictureOwned = true;
    const auto mask = Bitmap(c.mask);
    sprite.SetMask(mask.get());
    sprite.ApplyMask();
    EXPECT_EQ(c.expected, Whole(sprite.Picture->Pixels()));
    EXPECT_EQ(plat::SRCCOPY, sprite.Picture->Canvas()->CopyMode);
    EXPECT_EQ(c.mask, Whole(mask->Pixels()));
}

INSTANTIATE_TEST_SUITE_P(Cases, CMatBitApplyMask, ::testing::ValuesIn(kApplyMaskCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CMatBit, ApplyMaskNeedsBothPictureAndMask) {
    CMatBit sprite;
    sprite.Picture = Bitmap({"RG"}).release();
    sprite.PictureOwned = true;
    sprite.ApplyMask();
    EXPECT_EQ((Rows{"RG"}), Whole(sprite.Picture->Pixels()));
}

// Width and Height follow the mask, not the picture: after a 16 x 8 picture is loaded, Width is
// still the mask's 3.
TEST(CMatBit, LoadedPictureComesFromAJpegAndKeepsTheMasksSize) {
    PictureFolder folder;
    folder.Jpeg("Data/Intf/Spec/heli.xji", *Solid(16, 8, kRed));
    CMatBit sprite;
    const auto mask = Bitmap(kMask);
    sprite.SetMask(mask.get());
    sprite.LoadPicture("Data/Intf/Spec/heli.xji");
    ASSERT_TRUE(sprite.PictureOwned);
    EXPECT_EQ(16, sprite.Picture->Width());
    EXPECT_EQ(8, sprite.Picture->Height());
    EXPECT_EQ(3, sprite.Width);
    // JPEG is lossy, so the colour is checked by range instead of by equality. Red sits in bits 16
    // to 23, with green and blue below it.
    const uint32_t p = sprite.Picture->Pixels().At(5, 5);
    EXPECT_GE(p >> 16 & 0xFF, 0xF0u);
    EXPECT_LE(p & 0xFFFF, 0x1010u);
}

// A failed load throws, yet the sprite already holds a new empty bitmap marked as owned. A caller
// that catches the exception therefore finds non-null pointers and must ask Empty() to learn that
// nothing was loaded.
TEST(CMatBit, LoadFailuresGoToTheCallerLeavingOwnedEmptyBitmaps) {
    PictureFolder folder;
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // LoadPicture opens the file.
    std::ofstream("bad.xji") << "no jpeg";
    CMatBit sprite;
    EXPECT_THROW(sprite.LoadMask("missing.xbi"), plat::Exception);
    EXPECT_TRUE(sprite.MaskOwned);
    ASSERT_NE(nullptr, sprite.Mask);
    EXPECT_TRUE(sprite.Mask->Empty());
    EXPECT_THROW(sprite.LoadPicture("bad.xji"), plat::Exception);
    EXPECT_TRUE(sprite.PictureOwned);
    ASSERT_NE(nullptr, sprite.Picture);
    EXPECT_TRUE(sprite.Picture->Empty());
}

}  // namespace
