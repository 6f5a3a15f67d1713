/*
 * Pairs a Surface with a canvas, made on first use, that is given its address, and loads, saves
 * and copies whole pictures.
 */
#include "platform/gfx/TBitmap.h"

#include "platform/gfx/ImageCodecs.h"
#include "platform/gfx/TCanvas.h"

namespace plat {

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

TCanvas* TBitmap::Canvas() {
    if (!canvas_) canvas_ = std::make_unique<TCanvas>(&surface_);
    return canvas_.get();
}

void TBitmap::SetSize(int w, int h) {
    if (w == Width() && h == Height()) return;
    // Refills every pixel, so the old picture is lost, and creates the canvas if needed to get its
    // brush colour.
    surface_.Resize(w, h, PixelOf(Canvas()->Brush.Color));
}

void TBitmap::LoadFromFile(const AnsiString& path) {
    const std::vector<uint8_t> bytes = ReadWholeFile(path);
    surface_ = DecodeBmp(bytes.data(), bytes.size());
}

void TBitmap::SaveToFile(const AnsiString& path) const { WriteWholeFile(path, EncodeBmp(surface_)); }

void TBitmap::Assign(const TGraphic* source) { surface_ = source ? source->Pixels() : Surface(); }

}  // namespace plat

