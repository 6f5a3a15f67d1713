// Text: face look-alikes, measuring, and drawing inside the text's extent only.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"
#include "platform/gfx/TextRenderer.h"

namespace {

using namespace plat;

// Checks text handling at three levels: which font file a face name and style resolve to, which
// pixels a canvas text call changes, and how measured sizes and ink relate across fonts. The
// drawing tests share a bitmap and its canvas, then scan every pixel and count those inside or
// outside a rectangle. The measuring tests need no canvas; the weight test renders straight onto a
// surface of its own.
constexpr uint32_t kWhite = 0xFFFFFF;

// Drops the folder, so the expected names hold wherever the fonts are installed.
std::string FileName(const AnsiString& path) { return std::filesystem::path(path).filename().string(); }

TFont Font(const char* name, int height, unsigned style = 0) {
    TFont font;
    font.Name = name;
    font.Height = height;
    font.Style = style;
    return font;
}

struct FaceCase {
    const char* face;
    unsigned style;
    const char* file;
};

class FontFaceTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontFaceTest, ResolvesToTheInstalledLookAlike) {
    const FaceCase& c = GetParam();
    EXPECT_EQ(FileName(ResolveFontFile(c.face, c.style)), c.file);
}

// Cases are named by index because face names contain spaces, and one is empty, which gtest does
// not accept in a test name. The faces include a lower-case spelling, a style with an extra
// underline bit and an empty name.
INSTANTIATE_TEST_SUITE_P(
    Faces, FontFaceTest,
    ::testing::Values(FaceCase{"Tahoma", 0, "tahoma.ttf"}, FaceCase{"Tahoma", fsBold, "tahoma.ttf"},
                      FaceCase{"MS Sans Serif", 0, "tahoma.ttf"}, FaceCase{"MS Sans Serif", fsBold | fsUnderline, "tahoma.ttf"},
                      FaceCase{"Arial", 0, "LiberationSans-Regular.ttf"}, FaceCase{"arial", fsBold, "LiberationSans-Bold.ttf"},
                      FaceCase{"Arial Black", 0, "DejaVuSans-Bold.ttf"}, FaceCase{"Comic Sans MS", 0, "DejaVuSans.ttf"},
                      FaceCase{"", fsItalic, "DejaVuSans-Oblique.ttf"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Draws text in red on white and tells which pixels changed.
class TextDrawTest : public ::testing::Test {
protected:
    TextDrawTest() {
        bitmap_.SetSize(240, 60);
        canvas_ = bitmap_.Canvas();
        canvas_->Font = Font("Tahoma", 16);
        // Set after the whole font is assigned, since that assignment would replace the colour
        // too.
        canvas_->Font.Color = clRed;
    }

    int CountPixels(const TRect& area, bool (*match)(uint32_t)) const {
        int count = 0;
        for (int y = 0; y < bitmap_.Height(); ++y) {
            for (int x = 0; x < bitmap_.Width(); ++x) {
                if (area.Contains(x, y) && match(bitmap_.Pixels().At(x, y))) ++count;
            }
        }
        return count;
    }
    int ChangedOutside(const TRect& area) const {
        int count = 0;
        for (int y = 0; y < bitmap_.Height(); ++y) {
            for (int x = 0; x < bitmap_.Width(); ++x) {
                if (!area.Contains(x, y) && bitmap_.Pixels().At(x, y) != kWhite) ++count;
            }
        }
        return count;
    }
    void ExpectDrawnInsideExtent(const AnsiString& text);
    static bool IsRed(uint32_t p) { return p == PixelOf(clRed); }
    // Accepts any blend of red over white, where green and blue fall together while red stays
    // full: 0xFF8080 passes, 0xFF8000 and plain white do not.
    static bool IsReddish(uint32_t p) { return p != kWhite && (p >> 16) == 0xFF && (p >> 8 & 0xFF) == (p & 0xFF); }

    TBitmap bitmap_;
    TCanvas* canvas_ = nullptr;
};

void TextDrawTest::ExpectDrawnInsideExtent(const AnsiString& text) {
    TRect reported;
    // The handler holds a reference to a local, so it must be cleared before this method returns.
    // It keeps only the last rectangle reported.
    canvas_->OnChanged = [&](const TRect& r) { reported = r; };
    canvas_->TextOut(10, 12, text);
    const TSize extent = canvas_->TextExtent(text);
    const TRect area = Bounds(10, 12, extent.cx, extent.cy);
    // Some pixels must be pure red, not just blended edges; the next check then rules out any
    // other colour inside the extent.
    EXPECT_GT(CountPixels(area, IsRed), 10);
    EXPECT_EQ(CountPixels(area, [](uint32_t p) { return p != kWhite && !IsReddish(p); }), 0);
    EXPECT_EQ(ChangedOutside(area), 0);
    EXPECT_EQ(reported, area);
    canvas_->OnChanged = nullptr;
}

TEST_F(TextDrawTest, DrawsInTheFontColourInsideItsExtentOnly) {
    for (unsigned style : {0u, unsigned(fsBold), unsigned(fsBold | fsUnderline | fsItalic)}) {
        SCOPED_TRACE(style);
        canvas_->Brush.Color = clWhite;
        // Wipes the previous style's text, which would otherwise count as changed pixels.
        canvas_->FillRect(bitmap_.Pixels().BoundsRect());
        canvas_->Font.Style = style;
        ExpectDrawnInsideExtent("Brak zasobów!");
    }
}

TEST_F(TextDrawTest, ClipsToTheCanvasClipAndTheSurface) {
    canvas_->SetClip(Rect(0, 0, 30, 60));
    canvas_->TextOut(10, 12, "WWWWWWWW");
    canvas_->SetClip(std::nullopt);
    // The clip is off here, so the check at x 30 also needs both letters, starting at -5, to fit
    // in 35 pixels.
    canvas_->TextOut(-5, 50, "WW");  // partly off the left and bottom edges
    EXPECT_EQ(ChangedOutside(Rect(0, 0, 30, 60)), 0);
    EXPECT_GT(CountPixels(Rect(0, 0, 30, 50), IsReddish), 0);
    EXPECT_GT(CountPixels(Rect(0, 50, 30, 60), IsReddish), 0);
}

TEST_F(TextDrawTest, UnderlineDrawsBelowTheLetters) {
    // Measured in the plain style and reused for the underlined text, so the line must fall inside
    // the plain extent to be counted. The letters have no descenders that could hide it.
    const TRect area = Bounds(10, 10, canvas_->TextWidth("ace"), canvas_->TextHeight("ace"));
    canvas_->TextOut(10, 10, "ace");
    const int plain = CountPixels(area, IsReddish);
    canvas_->Brush.Color = clWhite;
    canvas_->FillRect(bitmap_.Pixels().BoundsRect());
    canvas_->Font.Style = fsUnderline;
    canvas_->TextOut(10, 10, "ace");
    EXPECT_GT(CountPixels(area, IsReddish), plain);
}

TEST(TextMeasure, WiderTextMeasuresWiderAndEmptyTextHasLineHeight) {
    const TFont font = Font("Tahoma", 13);
    const TSize empty = MeasureText(font, "");
    EXPECT_EQ(empty.cx, 0);
    EXPECT_EQ(empty.cy, FontLineHeight(font));
    EXPECT_GE(FontLineHeight(font), 13);
    EXPECT_LT(MeasureText(font, "iiii").cx, MeasureText(font, "WWWW").cx);
    EXPECT_LT(MeasureText(font, "ab").cx, MeasureText(font, "abc").cx);
    EXPECT_EQ(MeasureText(font, "ab").cy, FontLineHeight(font));
}

TEST(TextMeasure, HeightIsTheCharacterHeightInPixels) {
    for (const char* face : {"Tahoma", "Arial", "MS Sans Serif", "Other"}) {
        SCOPED_TRACE(face);
        const int small = MeasureText(Font(face, 11), "Ag").cy;
        const int large = MeasureText(Font(face, 22), "Ag").cy;
        EXPECT_GE(small, 11);
        // Integer division makes the upper bound 16 pixels.
        EXPECT_LE(small, 11 * 3 / 2);
        EXPECT_NEAR(large, 2 * small, 3);
    }
}

// The darkness of black text on white, summed over its pixels.
int Ink(const TFont& font, const AnsiString& text) {
    Surface s(200, 40, kWhite);
    RenderText(s, s.BoundsRect(), 0, 0, font, text);
    int ink = 0;
    // One channel is enough because black on white gives greys: white adds 0, full black 255.
    for (uint32_t p : s.Pixels) ink += 255 - int(p & 0xFF);
    return ink;
}

TEST(TextMeasure, BoldIsHeavierAndNoNarrower) {
    for (const char* face : {"Tahoma", "MS Sans Serif", "Arial", "Other"}) {
        for (int height : {11, 13, 16}) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(height));
            const TFont regular = Font(face, height), bold = Font(face, height, fsBold);
            EXPECT_GE(MeasureText(bold, "Brak zasobów!").cx, MeasureText(regular, "Brak zasobów!").cx);
            // Bold needs over a quarter more ink: 1000 for regular asks for more than 1250. Tahoma
            // uses the same file for both weights, so its extra weight cannot come from a separate
            // bold font.
            EXPECT_GT(Ink(bold, "Brak zasobów!"), Ink(regular, "Brak zasobów!") * 5 / 4);
        }
    }
}

}  // namespace
