/*
 * Writes small wave and JPEG files for tests, creating the parent folders first. A wave is put
 * together as a string in memory, number by number through PutLe, and then stored by WriteBytes in
 * binary mode. A JPEG starts as a one-colour bitmap that the image class takes over and saves
 * under the path.
 */
#pragma once
// Small files the core tests put into their temporary folders.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"
#include "platform/gfx/TJPEGImage.h"

namespace coretest {

inline void EnsureParent(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    EnsureParent(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void PutLe(std::string& out, uint32_t value, int bytes) {
    // The lowest byte goes first: 22050 is 0x5622, so four bytes come out as 22 56 00 00.
    for (int i = 0; i < bytes; ++i) out += char(value >> (8 * i) & 0xFF);
}

// A silent mono 16-bit wave at 22050 Hz lasting `ms`.
inline void WriteWave(const std::string& path, uint32_t ms) {
    // Samples are rounded down before doubling, so the size stays even: 100 ms gives 2205 samples,
    // 4410 bytes.
    const uint32_t dataSize = 22050 * ms / 1000 * 2;
    std::string wave = "RIFF";
    // The 36 covers the header bytes after this field.
    PutLe(wave, 36 + dataSize, 4);
    wave += "WAVEfmt ";
    PutLe(wave, 16, 4);
    PutLe(wave, 1, 2);
    PutLe(wave, 1, 2);
    PutLe(wave, 22050, 4);
    PutLe(wave, 44100, 4);
    PutLe(wave, 2, 2);
    PutLe(wave, 16, 2);
    wave += "data";
    PutLe(wave, dataSize, 4);
    wave += std::string(dataSize, '\0');
    WriteBytes(path, wave);
}

inline void FillBitmap(plat::TBitmap& bitmap, int w, int h, plat::TColor color) {
    bitmap.Canvas()->Brush.Color = color;
    bitmap.SetSize(w, h);
}

inline void WriteJpeg(const std::string& path, int w, int h, plat::TColor color = plat::clWhite) {
    EnsureParent(path);
    plat::TBitmap bitmap;
    FillBitmap(bitmap, w, h, color);
    plat::TJPEGImage jpeg;
    jpeg.Assign(&bitmap);
    jpeg.SaveToFile(path);
}

}  // namespace coretest
