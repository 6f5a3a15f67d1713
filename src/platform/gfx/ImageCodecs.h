#pragma once
// Readers and writers of the picture file formats. Readers never abort the process:
// corrupt or truncated data raises EInvalidGraphic.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/Surface.h"

namespace plat {

Surface DecodeJpeg(const uint8_t* data, size_t size);
std::vector<uint8_t> EncodeJpeg(const Surface& s, int quality);
Surface DecodeBmp(const uint8_t* data, size_t size);
std::vector<uint8_t> EncodeBmp(const Surface& s);  // 24-bit, bottom-up
// PNG is written only for test artefacts and docs screenshots.
std::vector<uint8_t> EncodePng(const Surface& s);

std::vector<uint8_t> ReadWholeFile(const AnsiString& path);  // raises EFOpenError
void WriteWholeFile(const AnsiString& path, const std::vector<uint8_t>& bytes);

}  // namespace plat
