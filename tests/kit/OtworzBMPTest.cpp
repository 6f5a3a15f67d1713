// The picture library: named pictures at their own size, and nothing for a bad name.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "KitTestSupport.h"
#include "platform/piclib/OtworzBMP.h"

namespace {

using namespace kittest;

TEST(OtworzBMP, FillsTheBitmapWithTheNamedPictureAtItsOwnSize) {
    PictureFolder folder;
    folder.Library("start_D", Rows{"RGB", "W.g"});
    plat::TBitmap bitmap;
    EXPECT_TRUE(OtworzBMP("start_D", &bitmap));
    EXPECT_EQ((Rows{"RGB", "W.g"}), Whole(bitmap.Pixels()));
}

// The old bitmap is larger than the picture, so a pass needs the size to shrink to 1 x 1 as well
// as the pixels to change.
TEST(OtworzBMP, ReplacesWhatTheBitmapHeld) {
    PictureFolder folder;
    folder.Library("up_M", Rows{"W"});
    auto bitmap = Solid(5, 5, kRed);
    EXPECT_TRUE(OtworzBMP("up_M", bitmap.get()));
    EXPECT_EQ((Rows{"W"}), Whole(bitmap->Pixels()));
}

struct BadName {
    const char* label;
    const char* name;
};

void PrintTo(const BadName& c, std::ostream* os) { *os << c.label; }

class OtworzBMPBadName : public ::testing::TestWithParam<BadName> {};

// Every failure leaves an empty bitmap, which gives a control of size 0 x 0.
TEST_P(OtworzBMPBadName, LeavesTheBitmapEmptyAndFails) {
    // Must come first: it makes the temporary folder current, and the relative paths below are
    // written into it.
    PictureFolder folder;
    // The same name as in the OtherCase row except for its capitals, so that row fails on case
    // alone.
    folder.Library("GD_Lewo_D", Rows{"R"});
    Bitmap({"R"})->SaveToFile("outside.xbi");  // where "../../outside" would lead
    std::ofstream("Data/Lib/broken.xbi") << "BM not really a bitmap";
    // Starts out filled, so the zero size at the end proves that a failed load clears the bitmap.
    auto bitmap = Solid(3, 3, kBlue);
    EXPECT_FALSE(OtworzBMP(GetParam().name, bitmap.get()));
    EXPECT_EQ(0, bitmap->Width());
    EXPECT_EQ(0, bitmap->Height());
}

INSTANTIATE_TEST_SUITE_P(
    Names, OtworzBMPBadName,
    ::testing::Values(BadName{"Missing", "nothing_D"}, BadName{"OtherCase", "gd_lewo_d"},
                      BadName{"Corrupt", "broken"}, BadName{"Empty", ""}, BadName{"Null", nullptr},
                      BadName{"WithFolder", "../../outside"}, BadName{"WithBackslash", "..\\start_D"}),
    [](const auto& info) { return std::string(info.param.label); });

// The picture exists, so the null bitmap is the one reason left to fail.
TEST(OtworzBMP, NullBitmapIsRefused) {
    PictureFolder folder;
    folder.Library("start_D", Rows{"R"});
    EXPECT_FALSE(OtworzBMP("start_D", nullptr));
}

}  // namespace
