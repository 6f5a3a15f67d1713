/*
 * Loads, saves and copies one picture held as a decoded surface; a load or an assignment replaces
 * the whole surface, and saving encodes it anew.
 */
#include "platform/gfx/TJPEGImage.h"

#include "platform/gfx/ImageCodecs.h"

namespace plat {

void TJPEGImage::LoadFromFile(const AnsiString& path) {
    const std::vector<uint8_t> bytes = ReadWholeFile(path);
    surface_ = DecodeJpeg(bytes.data(), bytes.size());
}

void TJPEGImage::SaveToFile(const AnsiString& path, int quality) const {
    WriteWholeFile(path, EncodeJpeg(surface_, quality));
}

void TJPEGImage::Assign(const TGraphic* source) { surface_ = source ? source->Pixels() : Surface(); }

}  // namespace plat
