/*
 * Pictures are loaded from the data folder by name at each call and combined onto one bitmap
 * through its canvas, with the copy mode deciding how. Calls take effect at once, so their order
 * is the stacking order. Nothing is cached, and the result reaches the disk when Save encodes it
 * as PNG.
 */
#include "PreviewScreen.h"

#include <sstream>

#include "Text.h"
#include "platform/gfx/ImageCodecs.h"
#include "platform/gfx/TCanvas.h"

namespace mkdata {

PreviewScreen::PreviewScreen(std::filesystem::path data, int width, int height) : data_(std::move(data)) {
    screen_.Canvas()->Brush.Color = plat::clBlack;
    screen_.SetSize(width, height);
}

Surface PreviewScreen::Load(const std::string& picture) const {
    // "Lib:start_D" becomes "Lib/start_D.xbi"; other names are paths relative to the data folder.
    // The extension picks the decoder: JPEG for .xji, BMP for the rest.
    const bool named = picture.rfind("Lib:", 0) == 0;
    const std::filesystem::path file = named ? data_ / "Lib" / (picture.substr(4) + ".xbi") : data_ / picture;
    const std::vector<uint8_t> bytes = plat::ReadWholeFile(file.string());
    return file.extension() == ".xji" ? plat::DecodeJpeg(bytes.data(), bytes.size())
                                      : plat::DecodeBmp(bytes.data(), bytes.size());
}

void PreviewScreen::Draw(const Surface& picture, int x, int y, uint32_t copyMode) {
    plat::TBitmap bitmap;
    bitmap.Pixels() = picture;
    plat::TCanvas* canvas = screen_.Canvas();
    canvas->CopyMode = copyMode;
    canvas->Draw(x, y, &bitmap);
    // Puts the plain copy back, so that a raster operation doesn't carry over to later canvas
    // calls.
    canvas->CopyMode = plat::SRCCOPY;
}

void PreviewScreen::Plain(const std::string& picture, int x, int y) { Draw(Load(picture), x, y, plat::SRCCOPY); }

void PreviewScreen::Masked(const std::string& picture, const std::string& mask, int x, int y) {
    // ORing the mask turns its white area white and leaves the rest alone. The AND then sets the
    // picture into that white, and the picture's own white surroundings keep the background.
    // Swapping the two would erase the picture.
    Draw(Load(mask), x, y, plat::SRCPAINT);
    Draw(Load(picture), x, y, plat::SRCAND);
}

void PreviewScreen::Anded(const std::string& picture, int x, int y) { Draw(Load(picture), x, y, plat::SRCAND); }

void PreviewScreen::Frame(const plat::TRect& r, plat::TColor colour) {
    plat::TCanvas* canvas = screen_.Canvas();
    canvas->Brush.Color = colour;
    canvas->FrameRect(r);
}

void PreviewScreen::Button(const std::string& name, int x, int y, const std::string& look) {
    Masked("Lib:" + name + look, "Lib:" + name + "_M", x, y);
}

void PreviewScreen::Text(const plat::TFont& font, const std::string& text, int x, int y) {
    plat::TCanvas* canvas = screen_.Canvas();
    canvas->Font = font;
    canvas->TextOut(x, y, text);
}

void PreviewScreen::RightAligned(const plat::TFont& font, const std::string& text, int right, int y) {
    Text(font, text, right - TextSize(font, text).cx, y);
}

// Fills lines greedily. A single word wider than the box gets a line of its own and sticks out
// evenly on both sides; the box's bottom is not checked.
void PreviewScreen::Wrapped(const plat::TFont& font, const std::string& text, const plat::TRect& box) {
    std::istringstream words(text);
    std::string word, line;
    int y = box.Top;
    auto flush = [&] {
        Text(font, line, box.Left + (box.Width() - TextSize(font, line).cx) / 2, y);
        y += TextSize(font, line).cy;
    };
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextSize(font, longer).cx > box.Width()) {
            flush();
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line has no following word to push it out.
    if (!line.empty()) flush();
}

// The region is in the form's own coordinates. Target pixels are written without clipping, so the
// form must fit on this screen at x, y.
void PreviewScreen::Window(const PreviewScreen& form, int x, int y, const Shape& region) {
    const Surface& pixels = form.screen_.Pixels();
    const Surface inside = MaskOf(region, pixels.Width, pixels.Height);
    Surface& target = screen_.Pixels();
    for (int row = 0; row < pixels.Height; ++row) {
        for (int col = 0; col < pixels.Width; ++col) {
            if (inside.At(col, row) == kWhite) target.Row(y + row)[x + col] = pixels.At(col, row);
        }
    }
}

void PreviewScreen::Save(const std::filesystem::path& png) const {
    plat::WriteWholeFile(png.string(), plat::EncodePng(screen_.Pixels()));
}

}  // namespace mkdata
