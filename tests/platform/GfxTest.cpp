// Canvas drawing: copy modes, masked drawing, stretching, clipping, brushes and pens.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"

namespace {

using namespace plat;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kGrey = 0x808080;

// A surface as rows of characters, one per pixel, for readable comparisons.
std::vector<std::string> Picture(const Surface& s, const std::map<uint32_t, char>& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.Height; ++y) {
        std::string row;
        for (int x = 0; x < s.Width; ++x) {
            // The lookup uses the whole 32-bit value, so a blended colour or a stray top byte
            // turns into '?', which no expected picture contains.
            auto it = legend.find(s.At(x, y));
            row += it == legend.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

const std::map<uint32_t, char> kLegend = {{kRed, 'R'}, {kBlue, 'B'}, {kWhite, 'W'}, {kBlack, '.'}, {kGrey, 'g'}};

// A bitmap drawn from rows of legend characters.
void Paint(TBitmap& bitmap, const std::vector<std::string>& rows) {
    // The width comes from the first row, so there must be one and no other may be longer. The
    // pixels are then written straight to the surface, so copy mode and clip play no part. A
    // character missing from the legend keeps what SetSize left there.
    bitmap.SetSize(int(rows[0].size()), int(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            for (const auto& [pixel, c] : kLegend) {
                if (c == rows[y][x]) bitmap.Pixels().Row(int(y))[x] = pixel;
            }
        }
    }
}

// Records every rectangle a canvas reports as changed.
struct ChangeLog {
    std::vector<TRect> rects;
    void Watch(TCanvas& canvas) {
        // The callback holds the address of this log, so the log must stay in place while the
        // canvas can still report. The tests call Watch after Paint, so that the set-up is not
        // recorded.
        canvas.OnChanged = [this](const TRect& r) { rects.push_back(r); };
    }
};

// --- copy modes -------------------------------------------------------------------------

struct ModeCase {
    const char* name;
    TCopyMode mode;
    std::vector<uint32_t> expected;
};

const std::vector<uint32_t> kSource = {0x000000, 0xFFFFFF, 0x00FF00, 0x123456};
const std::vector<uint32_t> kDestination = {0xFFFFFF, 0x000000, 0x0F0F0F, 0x3C3C3C};

// Traced for the last pixel, 0x123456 onto 0x3C3C3C: SRCPAINT ORs them to 0x3E3C7E, SRCAND gives
// 0x103414, and MERGEPAINT ORs the inverted source, 0xEDCBA9, to give 0xFDFFBD. The inversion must
// not reach the top byte, which has to stay zero.
const ModeCase kModeCases[] = {
    {"SRCCOPY", SRCCOPY, {0x000000, 0xFFFFFF, 0x00FF00, 0x123456}},
    {"SRCPAINT", SRCPAINT, {0xFFFFFF, 0xFFFFFF, 0x0FFF0F, 0x3E3C7E}},
    {"SRCAND", SRCAND, {0x000000, 0x000000, 0x000F00, 0x103414}},
    {"MERGEPAINT", MERGEPAINT, {0xFFFFFF, 0x000000, 0xFF0FFF, 0xFDFFBD}},
};

// The order is tied to kOperations in ModeAndOperationName, which is indexed by the enumerator's
// value. A new operation needs an entry there, in the switch and in the suite's Values.
enum class Operation { Draw, StretchDrawSameSize, CopyRect };

class CopyModeTest : public ::testing::TestWithParam<std::tuple<ModeCase, Operation>> {};

TEST_P(CopyModeTest, CombinesEveryPixelBitwiseWithTheDestination) {
    const auto& [mode, operation] = GetParam();
    TBitmap source, destination;
    source.SetSize(4, 1);
    destination.SetSize(4, 1);
    source.Pixels().Pixels = kSource;
    destination.Pixels().Pixels = kDestination;
    TCanvas* canvas = destination.Canvas();
    canvas->CopyMode = mode.mode;
    switch (operation) {
        case Operation::Draw: canvas->Draw(0, 0, &source); break;
        // With equal sizes a stretch is a plain copy, so one expected row serves the three
        // operations.
        case Operation::StretchDrawSameSize: canvas->StretchDraw(Rect(0, 0, 4, 1), &source); break;
        case Operation::CopyRect: canvas->CopyRect(Rect(0, 0, 4, 1), source.Canvas(), Rect(0, 0, 4, 1)); break;
    }
    EXPECT_EQ(destination.Pixels().Pixels, mode.expected);
}

std::string ModeAndOperationName(const ::testing::TestParamInfo<CopyModeTest::ParamType>& info) {
    static const char* const kOperations[] = {"Draw", "StretchDraw", "CopyRect"};
    // Gives names such as SRCAND_CopyRect; 4 modes times 3 operations make 12 tests.
    return std::string(std::get<0>(info.param).name) + "_" + kOperations[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    AllModes, CopyModeTest,
    ::testing::Combine(::testing::ValuesIn(kModeCases),
                       ::testing::Values(Operation::Draw, Operation::StretchDrawSameSize, Operation::CopyRect)),
    ModeAndOperationName);

class StretchedCopyModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(StretchedCopyModeTest, CombinesEachStretchedPixelTheSameWay) {
    const ModeCase& mode = GetParam();
    TBitmap source, destination;
    source.SetSize(4, 1);
    destination.SetSize(8, 2);
    source.Pixels().Pixels = kSource;
    for (int y = 0; y < 2; ++y) {
        // Each source pixel covers a 2 by 2 block. Painting the destination in pairs of columns
        // gives a block one source and one destination value, which is why both tables are read at
        // x / 2.
        for (int x = 0; x < 8; ++x) destination.Pixels().Row(y)[x] = kDestination[size_t(x / 2)];
    }
    destination.Canvas()->CopyMode = mode.mode;
    destination.Canvas()->CopyRect(Rect(0, 0, 8, 2), source.Canvas(), Rect(0, 0, 4, 1));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(destination.Pixels().At(x, y), mode.expected[size_t(x / 2)]) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, StretchedCopyModeTest, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasMaskedDraw, ShowsThePictureInsideTheMaskAndKeepsTheBackgroundOutside) {
    TBitmap background, mask, picture;
    Paint(background, {"gggggg", "gggggg", "gggggg", "gggggg", "gggggg"});
    Paint(mask, {"....", ".WW.", ".W..", "...."});
    Paint(picture, {"WWWW", "WRBW", "WRWW", "WWWW"});
    TCanvas* canvas = background.Canvas();
    // SRCPAINT turns the background white under the mask's white and leaves the rest, since OR
    // with black changes nothing. SRCAND then puts the picture into the white and keeps the
    // background wherever the picture itself is white, so the picture must be white outside the
    // mask. Pixel (2, 2) goes from grey to white to red.
    canvas->CopyMode = SRCPAINT;
    canvas->Draw(1, 1, &mask);
    canvas->CopyMode = SRCAND;
    canvas->Draw(1, 1, &picture);
    EXPECT_EQ(Picture(background.Pixels(), kLegend),
              (std::vector<std::string>{"gggggg", "gggggg", "ggRBgg", "ggRggg", "gggggg"}));
}

// The masked draw must give exactly the pixels of its steps taken one by one, wherever it
// lands, whatever clips it and whatever the sizes of mask and picture.
TEST(CanvasMaskedDraw, SamePixelsAndReportedChangeAsTheStepsOneByOne) {
    auto pattern = [](int w, int h, uint32_t seed) {
        auto b = std::make_unique<TBitmap>();
        b->SetSize(w, h);
        // A linear congruential generator in wrapping 32-bit arithmetic, so a seed gives the same
        // pixels on every run. The lowest 8 bits, which repeat soonest, are shifted out.
        for (uint32_t& px : b->Pixels().Pixels) px = (seed = seed * 1103515245u + 12345u) >> 8 & 0xFFFFFF;
        return b;
    };
    struct Case {
        int x, y, pictureWidth;
        std::optional<TRect> clip;
    };
    // The mask is 21 by 11 and the canvas 30 by 20. In order, the cases lie inside, cross the top
    // left, cross the bottom right, are cut by a clip and miss the canvas altogether. The last two
    // use a picture of 13 columns, so mask columns 13 to 20 get just the first step, once without
    // and once with a clip.
    const Case cases[] = {
        {3, 2, 21, std::nullopt},  {-5, -4, 21, std::nullopt}, {20, 15, 21, std::nullopt},
        {0, 0, 21, Rect(4, 3, 12, 9)}, {40, 2, 21, std::nullopt}, {2, 2, 13, std::nullopt},
        {2, 2, 13, Rect(0, 0, 5, 5)},
    };
    const auto mask = pattern(21, 11, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " picture " << c.pictureWidth);
        const auto picture = pattern(c.pictureWidth, 11, 99);
        TCanvas fused, stepwise;
        for (TCanvas* canvas : {&fused, &stepwise}) {
            canvas->AttachOwnedSurface(30, 20);
            // Drawn before the clip is set, since it must fill the whole surface, and before the
            // callbacks are installed, so that it does not count as a change. The temporary bitmap
            // lives until this statement ends.
            canvas->Draw(0, 0, pattern(30, 20, 3).get());
            canvas->SetClip(c.clip);
        }
        TRect reported;
        // Reports are joined into one rectangle, so the fused draw may report once where the two
        // steps report one after the other.
        fused.OnChanged = [&](const TRect& r) { reported = reported.Union(r); };
        TRect expected;
        stepwise.OnChanged = [&](const TRect& r) { expected = expected.Union(r); };
        // Starts from a mode other than SRCCOPY, so that the last check proves DrawMasked itself
        // leaves SRCCOPY behind.
        fused.CopyMode = MERGEPAINT;
        fused.DrawMasked(c.x, c.y, mask.get(), picture.get());
        stepwise.CopyMode = SRCPAINT;
        stepwise.Draw(c.x, c.y, mask.get());
        stepwise.CopyMode = SRCAND;
        stepwise.Draw(c.x, c.y, picture.get());
        EXPECT_EQ(stepwise.Target()->Pixels, fused.Target()->Pixels);
        EXPECT_EQ(expected, reported);
        EXPECT_EQ(SRCCOPY, fused.CopyMode);
    }
}

TEST(CanvasMaskedDraw, ADrawOntoItsOwnMasksCanvasReadsTheMaskAsItWas) {
    TBitmap mask, picture;
    Paint(mask, {"W.W.", ".W.W"});
    Paint(picture, {"RRgg", "BBRR"});
    // In the second row, .W.W ORed with itself one column to the right gives .WWW, and ANDing BBRR
    // from column 1 gives .BBR. Column 0 is outside the draw and keeps its pixel.
    mask.Canvas()->DrawMasked(1, 0, &mask, &picture);
    // Step one turns W.W. into WWWW from column 1; step two then ANDs the picture.
    EXPECT_EQ(Picture(mask.Pixels(), kLegend), (std::vector<std::string>{"WRRg", ".BBR"}));
}

// --- stretching -------------------------------------------------------------------------

TEST(CanvasStretch, EnlargesByRepeatingPixelsAndShrinksByPickingThem) {
    TBitmap small, large;
    Paint(small, {"RB", "W."});
    large.SetSize(4, 4);
    large.Canvas()->StretchDraw(Rect(0, 0, 4, 4), &small);
    EXPECT_EQ(Picture(large.Pixels(), kLegend), (std::vector<std::string>{"RRBB", "RRBB", "WW..", "WW.."}));

    TBitmap shrunk;
    shrunk.SetSize(2, 2);
    // Takes one pixel from each uniform 2 by 2 block, so the original returns whichever pixel of
    // the block is picked.
    shrunk.Canvas()->CopyRect(Rect(0, 0, 2, 2), large.Canvas(), Rect(0, 0, 4, 4));
    EXPECT_EQ(Picture(shrunk.Pixels(), kLegend), (std::vector<std::string>{"RB", "W."}));
}

TEST(CanvasStretch, UnevenScalesKeepEveryPixelPureAndInOrder) {
    TBitmap mask, stretched;
    Paint(mask, {"W.W", ".W.", "W.W"});
    stretched.SetSize(7, 5);
    stretched.Canvas()->Brush.Color = clRed;
    // Red is not in the mask, so a pixel the stretch missed would show as R and a blended one as
    // '?'. The character check below catches both.
    stretched.Canvas()->FillRect(Rect(0, 0, 7, 5));
    stretched.Canvas()->StretchDraw(Rect(0, 0, 7, 5), &mask);
    const std::vector<std::string> rows = Picture(stretched.Pixels(), kLegend);
    std::set<std::string> distinctRows(rows.begin(), rows.end());
    for (const std::string& row : rows) {
        EXPECT_EQ(row.find_first_not_of("W."), std::string::npos) << row;  // no blend, no gap
        EXPECT_EQ(row.front(), row.back());
    }
    // Neither 3 to 7 nor 3 to 5 is a whole factor, so the test leaves open which pixels repeat
    // more often. It holds to what the symmetric mask guarantees: two row patterns, with equal
    // first and last rows and equal outer columns.
    EXPECT_EQ(distinctRows.size(), 2u);
    EXPECT_EQ(rows.front(), rows.back());
}

TEST(CanvasStretch, ClipsToTheTargetAndReadsOnlyInsideTheSource) {
    TBitmap small, target;
    Paint(small, {"RB", "W."});
    Paint(target, {"gggg", "gggg", "gggg", "gggg"});
    // The visible quarter, target pixels 0 and 1 both ways, belongs to source pixel (1, 1), which
    // is black. Clipping must not change the scale: squeezing the whole source into the visible
    // part would show RB above W and black.
    target.Canvas()->StretchDraw(Rect(-2, -2, 2, 2), &small);
    EXPECT_EQ(Picture(target.Pixels(), kLegend), (std::vector<std::string>{"..gg", "..gg", "gggg", "gggg"}));

    // Source column -1 does not exist: its two destination columns stay as they were.
    target.Canvas()->CopyRect(Rect(0, 2, 6, 4), small.Canvas(), Rect(-1, 0, 2, 1));
    // Three source columns, -1 to 1, spread over six destination columns, two each: 0 and 1 have
    // no source, 2 and 3 take R, and 4 and 5 fall off the target.
    EXPECT_EQ(Picture(target.Pixels(), kLegend), (std::vector<std::string>{"..gg", "..gg", "ggRR", "ggRR"}));
}

// --- clipping ---------------------------------------------------------------------------

struct ClipCase {
    const char* name;
    int x, y;
    std::vector<std::string> expected;
    // Right and bottom are exclusive; an empty rectangle means that the draw must report nothing.
    TRect changed;
};

class CanvasClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(CanvasClipTest, DrawsOnlyThePartInsideTheSurfaceAndReportsIt) {
    const ClipCase& c = GetParam();
    TBitmap picture, target;
    Paint(picture, {"RBW", "BRB", "WBR"});
    Paint(target, {"....", "....", "....", "...."});
    ChangeLog log;
    log.Watch(*target.Canvas());
    target.Canvas()->Draw(c.x, c.y, &picture);
    EXPECT_EQ(Picture(target.Pixels(), kLegend), c.expected);
    if (c.changed.IsEmpty()) {
        EXPECT_TRUE(log.rects.empty());
    } else {
        EXPECT_EQ(log.rects, std::vector<TRect>{c.changed});
    }
}

// In LeftEdge the picture starts at x = -2, so its third column, W B R, lands in column 0 of rows
// 1 to 3. In TopLeftOutside the first row and column are cut off, so the red centre pixel lands at
// (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Positions, CanvasClipTest,
    ::testing::Values(ClipCase{"TopLeftOutside", -1, -1, {"RB..", "BR..", "....", "...."}, {0, 0, 2, 2}},
                      ClipCase{"BottomRightCorner", 3, 3, {"....", "....", "....", "...R"}, {3, 3, 4, 4}},
                      ClipCase{"FarOutside", 10, -10, {"....", "....", "....", "...."}, {}},
                      ClipCase{"LeftEdge", -2, 1, {"....", "W...", "B...", "R..."}, {0, 1, 1, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasClip, CopyRectReadsOnlyInsideTheSource) {
    TBitmap source, target;
    Paint(source, {"RB", "BR"});
    Paint(target, {"ggg", "ggg", "ggg"});
    // Source (0, 0) belongs to destination (1, 1), so cutting the source rectangle has to move the
    // destination start by the same amount.
    target.Canvas()->CopyRect(Rect(0, 0, 3, 3), source.Canvas(), Rect(-1, -1, 2, 2));
    EXPECT_EQ(Picture(target.Pixels(), kLegend), (std::vector<std::string>{"ggg", "gRB", "gBR"}));
    target.Canvas()->CopyRect(Rect(0, 0, 3, 3), source.Canvas(), Rect(5, 5, 8, 8));
    EXPECT_EQ(Picture(target.Pixels(), kLegend), (std::vector<std::string>{"ggg", "gRB", "gBR"}));
}

TEST(CanvasClip, ClipRectangleLimitsEveryDrawing) {
    TBitmap picture, target;
    Paint(picture, {"RRRR", "RRRR", "RRRR", "RRRR"});
    Paint(target, {"....", "....", "....", "...."});
    TCanvas* canvas = target.Canvas();
    ChangeLog log;
    log.Watch(*canvas);
    canvas->SetClip(Rect(1, 1, 3, 3));
    canvas->Draw(0, 0, &picture);
    canvas->Brush.Color = clBlue;
    canvas->FillRect(Rect(2, 0, 4, 4));
    canvas->FrameRect(Rect(0, 0, 4, 4));  // lies wholly outside the clip
    EXPECT_EQ(Picture(target.Pixels(), kLegend), (std::vector<std::string>{"....", ".RB.", ".RB.", "...."}));
    // Three calls give two reports. The fill is cut down to column 2 of rows 1 and 2, and the
    // frame, whose pixels lie on the outer border, adds none.
    EXPECT_EQ(log.rects, (std::vector<TRect>{{1, 1, 3, 3}, {2, 1, 3, 3}}));

    canvas->SetClip(std::nullopt);
    canvas->FillRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(Picture(target.Pixels(), kLegend), (std::vector<std::string>{"BBBB", "BBBB", "BBBB", "BBBB"}));
}

TEST(CanvasClip, CopyWithinOneSurfaceReadsThePixelsAsTheyWere) {
    TBitmap strip;
    Paint(strip, {"RBW.g"});
    // Copying from left to right in place would spread the first pixel into RRRRR, so the source
    // has to be read before it is overwritten.
    strip.Canvas()->CopyRect(Rect(1, 0, 5, 1), strip.Canvas(), Rect(0, 0, 4, 1));
    EXPECT_EQ(Picture(strip.Pixels(), kLegend), std::vector<std::string>{"RRBW."});
    // Shifted left by one, the strip has no source for its last pixel, which keeps its dot.
    strip.Canvas()->Draw(-1, 0, &strip);
    EXPECT_EQ(Picture(strip.Pixels(), kLegend), std::vector<std::string>{"RBW.."});
}

// --- empty pictures and missing targets -------------------------------------------------

TEST(CanvasEmpty, EmptyPicturesDrawNothingEvenStretched) {
    TBitmap target, empty, zeroHeight;
    Paint(target, {"gg", "gg"});
    // Has a width but no rows, so a check of the width alone would let the stretch go on to read
    // pixels that do not exist.
    zeroHeight.SetSize(5, 0);
    ChangeLog log;
    log.Watch(*target.Canvas());
    for (TCopyMode mode : {SRCCOPY, SRCPAINT, SRCAND, MERGEPAINT}) {
        target.Canvas()->CopyMode = mode;
        target.Canvas()->Draw(0, 0, &empty);
        target.Canvas()->Draw(0, 0, nullptr);
        target.Canvas()->StretchDraw(Rect(0, 0, 2, 2), &empty);
        target.Canvas()->StretchDraw(Rect(0, 0, 2, 2), &zeroHeight);
        target.Canvas()->CopyRect(Rect(0, 0, 2, 2), empty.Canvas(), Rect(0, 0, 2, 2));
        // An empty source rectangle on a picture that does have pixels leaves nothing to scale
        // from.
        target.Canvas()->CopyRect(Rect(0, 0, 2, 2), target.Canvas(), Rect(0, 0, 0, 0));
    }
    EXPECT_EQ(Picture(target.Pixels(), kLegend), (std::vector<std::string>{"gg", "gg"}));
    EXPECT_TRUE(log.rects.empty());
}

TEST(CanvasEmpty, CanvasWithoutTargetDrawsNothing) {
    TBitmap picture;
    Paint(picture, {"RB"});
    TCanvas canvas;
    ChangeLog log;
    log.Watch(canvas);
    EXPECT_FALSE(canvas.HasHandle());
    canvas.Draw(0, 0, &picture);
    canvas.StretchDraw(Rect(0, 0, 4, 4), &picture);
    canvas.CopyRect(Rect(0, 0, 2, 1), picture.Canvas(), Rect(0, 0, 2, 1));
    canvas.FillRect(Rect(0, 0, 4, 4));
    canvas.FrameRect(Rect(0, 0, 4, 4));
    canvas.Rectangle(0, 0, 4, 4);
    canvas.TextOut(0, 0, "x");
    // Here the canvas without a target is the source, and the picture must stay as it was.
    picture.Canvas()->CopyRect(Rect(0, 0, 2, 1), &canvas, Rect(0, 0, 2, 1));
    EXPECT_TRUE(log.rects.empty());
    EXPECT_EQ(Picture(picture.Pixels(), kLegend), std::vector<std::string>{"RB"});
}

TEST(CanvasOwnedSurface, AttachGivesTheCanvasItsOwnSurfaceUntilAnotherTarget) {
    TCanvas canvas;
    canvas.AttachOwnedSurface(3, 2);
    ASSERT_TRUE(canvas.HasHandle());
    EXPECT_EQ(canvas.Target()->Width, 3);
    EXPECT_EQ(canvas.Target()->Height, 2);
    canvas.Brush.Color = clRed;
    canvas.FillRect(Rect(0, 0, 3, 2));
    EXPECT_EQ(Picture(*canvas.Target(), kLegend), (std::vector<std::string>{"RRR", "RRR"}));

    TBitmap other;
    other.SetSize(1, 1);
    // The canvas now draws on the bitmap's own surface, as the address check shows, so the bitmap
    // must live as long as it is the target. Setting a null target afterwards does not bring the
    // owned surface back.
    canvas.SetTarget(&other.Pixels());
    EXPECT_EQ(canvas.Target(), &other.Pixels());
    canvas.SetTarget(nullptr);
    EXPECT_FALSE(canvas.HasHandle());
}

// --- bitmap sizing ----------------------------------------------------------------------

TEST(BitmapSize, SizingFillsTheWholeBitmapWithTheBrushColour) {
    TBitmap bitmap;
    Paint(bitmap, {"RB", "BR"});
    bitmap.SetHeight(0);
    EXPECT_TRUE(bitmap.Empty());
    bitmap.Canvas()->Brush.Color = clBlack;
    // Sizing fills with the brush colour of that moment, so black has to be set first. The fresh
    // bitmap below never sets a brush and comes out white.
    bitmap.SetSize(5, 3);
    EXPECT_EQ(Picture(bitmap.Pixels(), kLegend), (std::vector<std::string>{".....", ".....", "....."}));

    TBitmap fresh;
    fresh.SetWidth(2);
    fresh.SetHeight(1);
    EXPECT_EQ(Picture(fresh.Pixels(), kLegend), std::vector<std::string>{"WW"});
}

TEST(BitmapSize, CanvasStaysOnTheBitmapAcrossSizesAndLoads) {
    TBitmap bitmap;
    // Taken while the bitmap is still empty: this pointer must stay valid through both sizings and
    // draw on the current pixels.
    TCanvas* canvas = bitmap.Canvas();
    bitmap.SetSize(2, 1);
    bitmap.SetSize(3, 2);
    EXPECT_EQ(bitmap.Canvas(), canvas);
    canvas->Brush.Color = clBlue;
    canvas->FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(Picture(bitmap.Pixels(), kLegend), (std::vector<std::string>{"BBB", "BBB"}));
}

TEST(BitmapAssign, CopiesThePixelsOfAnotherPicture) {
    TBitmap source, copy;
    Paint(source, {"RBW"});
    copy.Assign(&source);
    // Repainting the source after Assign shows that the copy has pixels of its own.
    Paint(source, {"..."});
    EXPECT_EQ(Picture(copy.Pixels(), kLegend), std::vector<std::string>{"RBW"});
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
}

// --- brushes and pens -------------------------------------------------------------------

TEST(CanvasBrush, ClearBrushFillsNothingAndPatternTilesFromTheOrigin) {
    TBitmap target, pattern;
    Paint(target, {"gggg", "gggg", "gggg"});
    Paint(pattern, {"RB", "W."});
    TCanvas* canvas = target.Canvas();
    canvas->Brush.Style = bsClear;
    canvas->FillRect(Rect(0, 0, 4, 3));
    EXPECT_EQ(Picture(target.Pixels(), kLegend), (std::vector<std::string>{"gggg", "gggg", "gggg"}));
    canvas->Brush.Style = bsSolid;
    canvas->Brush.Bitmap = &pattern;
    // Tiles are counted from the surface's corner, not the rectangle's: pixel (1, 1) takes pattern
    // pixel (1, 1), a dot, and (1, 2) takes (1, 0), which is B. Counted from the rectangle, the
    // first would be R.
    canvas->FillRect(Rect(1, 1, 4, 3));
    EXPECT_EQ(Picture(target.Pixels(), kLegend), (std::vector<std::string>{"gggg", "g.W.", "gBRB"}));
}

TEST(CanvasFrame, FrameRectDrawsOnePixelInsideTheRectangle) {
    TBitmap target;
    Paint(target, {".....", ".....", ".....", ".....", "....."});
    target.Canvas()->Brush.Color = clRed;
    // Right and bottom are exclusive, so the frame lies on rows and columns 1 and 3. It is drawn
    // in the brush colour, not the pen's.
    target.Canvas()->FrameRect(Rect(1, 1, 4, 4));
    EXPECT_EQ(Picture(target.Pixels(), kLegend),
              (std::vector<std::string>{".....", ".RRR.", ".R.R.", ".RRR.", "....."}));
}

struct RectangleCase {
    const char* name;
    TPenStyle pen;
    TBrushStyle brush;
    std::vector<std::string> expected;
};

class CanvasRectangleTest : public ::testing::TestWithParam<RectangleCase> {};

TEST_P(CanvasRectangleTest, OutlinesOnTheBorderPixelsAndFillsInside) {
    const RectangleCase& c = GetParam();
    TBitmap target;
    Paint(target, {"......", "......", "......", "......", "......"});
    TCanvas* canvas = target.Canvas();
    canvas->Pen.Color = clRed;
    canvas->Pen.Style = c.pen;
    canvas->Brush.Color = clBlue;
    canvas->Brush.Style = c.brush;
    ChangeLog log;
    log.Watch(*canvas);
    // Put in order, the corners are (1, 0) and (5, 4), the second exclusive, so the shape covers
    // columns 1 to 4 and rows 0 to 3 and the bottom row stays black.
    canvas->Rectangle(5, 4, 1, 0);  // corners in any order
    EXPECT_EQ(Picture(target.Pixels(), kLegend), c.expected);
    // The number of reports is left open; the last one must cover the whole shape.
    EXPECT_EQ(log.rects.back(), Rect(1, 0, 5, 4));
}

// With a clear pen the fill takes over the border pixels as well; with a clear brush the inside
// keeps its old pixels.
INSTANTIATE_TEST_SUITE_P(
    Styles, CanvasRectangleTest,
    ::testing::Values(
        RectangleCase{"PenAndBrush", psSolid, bsSolid, {".RRRR.", ".RBBR.", ".RBBR.", ".RRRR.", "......"}},
        RectangleCase{"ClearBrush", psSolid, bsClear, {".RRRR.", ".R..R.", ".R..R.", ".RRRR.", "......"}},
        RectangleCase{"ClearPen", psClear, bsSolid, {".BBBB.", ".BBBB.", ".BBBB.", ".BBBB.", "......"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
