// Off-screen canvases, the masked draw over them, and the window-border sizes.
#include <gtest/gtest.h>

#include <ostream>

#include "KitTestSupport.h"
#include "kit/BorderSize.h"
#include "kit/OffscreenCanvas.h"
#include "support/TestEnvironment.h"

namespace {

using namespace kittest;
using plat::TCanvas;

// The rectangle starts as 5, 5, 6, 6 and the reference is 8 x 8, so neither could pass for the
// expected 0, 0, 7, 3. The last check shows that the reference lends no surface: the canvas has
// one of its own.
TEST(AttachMemoryDC, GivesTheCanvasAnOwnSurfaceOfTheSizeAndSetsTheRectangle) {
    TCanvas reference;
    reference.AttachOwnedSurface(8, 8);
    TCanvas canvas;
    plat::TRect rect{5, 5, 6, 6};
    AttachMemoryDCRect(&canvas, 7, 3, &reference, rect);
    EXPECT_EQ(plat::Rect(0, 0, 7, 3), rect);
    ASSERT_TRUE(canvas.HasHandle());
    EXPECT_EQ(7, canvas.Target()->Width);
    EXPECT_EQ(3, canvas.Target()->Height);
    EXPECT_NE(reference.Target(), canvas.Target());
}

// The canvas begins on the bitmap's own pixels and is moved to a new 4 x 4 surface. Filling that
// blue must leave the 2 x 2 bitmap red, which shows that attaching changes the target and does not
// resize or reuse the old one.
TEST(AttachMemoryDC, AnotherHandleLeavesTheBitmapTheCanvasDrewOn) {
    auto bitmap = Solid(2, 2, kRed);
    TCanvas* canvas = bitmap->Canvas();
    TCanvas reference;
    AttachMemoryDC(canvas, 4, 4, &reference);
    canvas->Brush.Color = plat::clBlue;
    canvas->FillRect(plat::Rect(0, 0, 4, 4));
    EXPECT_EQ((Rows{"RR", "RR"}), Whole(bitmap->Pixels()));
    EXPECT_EQ((Rows{"BBBB", "BBBB", "BBBB", "BBBB"}), Whole(*canvas->Target()));
    canvas->SetTarget(&bitmap->Pixels());  // back on the bitmap, for its own destruction
}

// --- masked draw ------------------------------------------------------------------------

const Rows kMask = {"....", ".WW.", ".WW.", "...."};

// One masked draw onto a 4 x 4 canvas. The mask is the same in each case, so only the background,
// the picture and the position vary.
struct MaskedCase {
    const char* label;
    Rows background;
    Rows picture;  // empty: none
    // Where the top left corner of mask and picture lands on the canvas; it may be negative.
    int x, y;
    Rows expected;
};

// GoogleTest finds this by the argument's type and prints the label in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const MaskedCase& c, std::ostream* os) { *os << c.label; }

// In the clipping case a picture pixel (px, py) lands at (px - 2, py + 2). The mask is open for px
// and py from 1 to 2, so (2, 1) lands at (0, 3) and shows red, while px = 1 falls left of the
// canvas and py = 2 below it.
const MaskedCase kMaskedCases[] = {
    {"PictureInsideMaskBackgroundOutside", {"gggg", "gggg", "gggg", "gggg"}, {"WWWW", "WRRW", "WGGW", "WWWW"}, 0, 0,
     {"gggg", "gRRg", "gGGg", "gggg"}},
    {"ReplacesAnEarlierShapeWithoutRestoring", {"gggg", "gBBg", "gBBg", "gggg"}, {"WWWW", "WRGW", "WGRW", "WWWW"}, 0,
     0, {"gggg", "gRGg", "gGRg", "gggg"}},
    {"NoPicturePaintsTheShapeWhite", {"gggg", "gggg", "gggg", "gggg"}, {}, 0, 0, {"gggg", "gWWg", "gWWg", "gggg"}},
    {"ClipsAtTheCanvasEdge", {"gggg", "gggg", "gggg", "gggg"}, {"WWWW", "WRRW", "WRRW", "WWWW"}, -2, 2,
     {"gggg", "gggg", "gggg", "Rggg"}},
};

class MaskedDraw : public ::testing::TestWithParam<MaskedCase> {};

TEST_P(MaskedDraw, LaysThePictureThroughTheMaskAndEndsInSrcCopy) {
    const MaskedCase& c = GetParam();
    TCanvas canvas;
    AttachMemoryDC(&canvas, 4, 4, nullptr);
    const auto background = Bitmap(c.background);
    canvas.Draw(0, 0, background.get());
    // Set after the background is drawn, so that DrawMasked meets a leftover mode. It has to
    // choose its own modes and end in SRCCOPY, whatever the caller had set before.
    canvas.CopyMode = plat::MERGEPAINT;
    const auto mask = Bitmap(kMask);
    // An empty list of rows becomes a null picture, which is how the case that paints the shape
    // white reaches DrawMasked.
    const auto picture = c.picture.empty() ? nullptr : Bitmap(c.picture);
    DrawMasked(&canvas, c.x, c.y, mask.get(), picture.get());
    EXPECT_EQ(c.expected, Whole(*canvas.Target()));
    EXPECT_EQ(plat::SRCCOPY, canvas.CopyMode);
}

// The label becomes part of the test's name, so labels must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MaskedDraw, ::testing::ValuesIn(kMaskedCases),
                         [](const auto& info) { return std::string(info.param.label); });

// --- copies between off-screen canvases --------------------------------------------------

struct CopyCase {
    const char* label;
    plat::TCopyMode mode;
    // The source rectangle is the whole 2 x 2 canvas in each case, so the size of this one decides
    // between a plain copy, stretching and shrinking.
    plat::TRect dest;
    Rows expected;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.label; }

// Source: "RW" over ".G"; destination before: the columns red, blue, white, black. Every
// result of the bitwise modes on these colours is one of the eight full-channel colours.
const CopyCase kCopyCases[] = {
    {"SrcCopy", plat::SRCCOPY, {0, 0, 2, 2}, {"RWW.", ".GW.", "RBW.", "RBW."}},
    {"SrcPaint", plat::SRCPAINT, {1, 0, 3, 2}, {"RMW.", "RBW.", "RBW.", "RBW."}},
    {"SrcAnd", plat::SRCAND, {2, 0, 4, 2}, {"RBR.", "RB..", "RBW.", "RBW."}},
    {"MergePaint", plat::MERGEPAINT, {0, 2, 2, 4}, {"RBW.", "RBW.", "WBW.", "WMW."}},
    {"StretchedSrcCopy", plat::SRCCOPY, {0, 0, 4, 4}, {"RRWW", "RRWW", "..GG", "..GG"}},
    {"StretchedSrcAnd", plat::SRCAND, {0, 0, 4, 4}, {"R.W.", "R.W.", "..G.", "..G."}},
    {"ShrunkSrcCopy", plat::SRCCOPY, {3, 3, 4, 4}, {"RBW.", "RBW.", "RBW.", "RBWR"}},
};

class OffscreenCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(OffscreenCopy, CombinesByTheDestinationsModeAndStretchesToTheRectangle) {
    const CopyCase& c = GetParam();
    TCanvas source, dest;
    AttachMemoryDC(&source, 2, 2, nullptr);
    AttachMemoryDC(&dest, 4, 4, nullptr);
    const auto s = Bitmap({"RW", ".G"});
    const auto d = Bitmap({"RBW.", "RBW.", "RBW.", "RBW."});
    source.Draw(0, 0, s.get());
    dest.Draw(0, 0, d.get());
    // The mode belongs to the destination, and it is set after both pictures are in place so that
    // it affects nothing but the copy under test.
    dest.CopyMode = c.mode;
    // MERGEPAINT ors the inverted source into the destination. For its top left pixel, red inverts
    // to cyan, and cyan or red gives white; beside it, white inverts to black, and black or blue
    // stays blue, hence "WB".
    dest.CopyRect(c.dest, &source, plat::Rect(0, 0, 2, 2));
    EXPECT_EQ(c.expected, Whole(*dest.Target()));
}

INSTANTIATE_TEST_SUITE_P(Cases, OffscreenCopy, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.label); });

// --- border sizes -----------------------------------------------------------------------

struct BorderCase {
    // An int and not the enum, so that the table can also hold values that are no border style,
    // such as 6 and -1.
    int style;
    SBorderMetrics metrics;
};

const BorderCase kBorderCases[] = {
    {plat::bsNone, {SM_NONE, SM_NONE, SM_NONE}},
    {plat::bsSingle, {plat::SM_CXDLGFRAME, plat::SM_CYDLGFRAME, plat::SM_CYCAPTION}},
    {plat::bsSizeable, {plat::SM_CXFRAME, plat::SM_CYFRAME, plat::SM_CYCAPTION}},
    {plat::bsDialog, {plat::SM_CXDLGFRAME, plat::SM_CYDLGFRAME, plat::SM_CYCAPTION}},
    {plat::bsToolWindow, {plat::SM_CXDLGFRAME, plat::SM_CYDLGFRAME, plat::SM_CYSMCAPTION}},
    {plat::bsSizeToolWin, {plat::SM_CXFRAME, plat::SM_CYFRAME, plat::SM_CYSMCAPTION}},
    {6, {plat::SM_CXDLGFRAME, plat::SM_CYDLGFRAME, plat::SM_CYCAPTION}},
    {-1, {plat::SM_CXDLGFRAME, plat::SM_CYDLGFRAME, plat::SM_CYCAPTION}},
};

// The widths and heights are worked out again from the metrics, and those are 0 on the headless
// platform. What tells the styles apart here is therefore the comparison of the metric indices
// themselves.
TEST(BorderSize, EachStyleIsMeasuredByItsMetricsAndUnknownOnesLikeSingle) {
    for (const BorderCase& c : kBorderCases) {
        SCOPED_TRACE(c.style);
        const auto style = plat::TFormBorderStyle(c.style);
        EXPECT_EQ(c.metrics, BorderMetricsOf(style));
        const auto m = BorderMetricsOf(style);
        // SM_NONE marks a missing part and is not an index to look up, so it is tested before
        // GetSystemMetrics is called. The top height is the frame plus the caption.
        const int width = m.FrameX == SM_NONE ? 0 : plat::GetSystemMetrics(m.FrameX);
        const int top = m.FrameY == SM_NONE ? 0 : plat::GetSystemMetrics(m.FrameY) + plat::GetSystemMetrics(m.Caption);
        EXPECT_EQ(width, FormBorderWidth(style));
        EXPECT_EQ(top, FormBorderTopHeight(style));
    }
}

TEST(BorderSize, BorderlessFormsHaveNoBorder) {
    EXPECT_EQ(0, FormBorderWidth(plat::bsNone));
    EXPECT_EQ(0, FormBorderTopHeight(plat::bsNone));
}

TEST(BorderSize, WindowsHaveNoFramesOrCaptionsAndTheScreenMetricsAreTheScreens) {
    for (int metric : {plat::SM_CXDLGFRAME, plat::SM_CYDLGFRAME, plat::SM_CXFRAME, plat::SM_CYFRAME,
                       plat::SM_CYCAPTION, plat::SM_CYSMCAPTION}) {
        EXPECT_EQ(0, plat::GetSystemMetrics(metric)) << metric;
    }
    // The screen is shared with the other tests, so its size is kept here and put back at the end.
    // The checks between are EXPECTs, which do not leave the test early and skip that.
    const plat::TSize screen = testenv::Screen().ScreenSize();
    testenv::Screen().SetScreenSize({800, 600});
    EXPECT_EQ(800, plat::GetSystemMetrics(plat::SM_CXSCREEN));
    EXPECT_EQ(600, plat::GetSystemMetrics(plat::SM_CYSCREEN));
    testenv::Screen().SetScreenSize(screen);
}

}  // namespace
