/*
 * Finds the colour emoji font through fontconfig and turns single glyphs into RGBA pictures
 * through FreeType. Locate gives a file name that suits the constructor, which opens the face and
 * selects its bitmap strike once for all later glyphs. Glyph loads into the face's one glyph slot,
 * so calls on the same object share that state although the method is const.
 */
#include "EmojiFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace mkdata {

namespace {

constexpr const char* kFamily = "Noto Color Emoji";
constexpr int kStrikePixels = 109;  // the font's one bitmap size

// A pattern can carry several family names, so the index runs on until fontconfig reports no
// further value.
bool HasFamily(FcPattern* font, const char* family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (std::string(reinterpret_cast<const char*>(value)) == family) return true;
    }
    return false;
}

int StrikeIndex(FT_Face face) {
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        // FreeType gives y_ppem in 64ths of a pixel: 109 px is stored as 6976, and the shift by 6
        // brings back 109.
        if (face->available_sizes[i].y_ppem >> 6 == kStrikePixels) return i;
    }
    throw std::runtime_error("the emoji font has no " + std::to_string(kStrikePixels) + " px strike");
}

float Unit(unsigned char v) { return float(v) / 255.0f; }

}  // namespace

std::string EmojiFont::Locate() {
    if (!FcInit()) return "";
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    FcChar8* path = nullptr;
    // FcFontMatch settles for the nearest font when the family is not installed, so the name has
    // to be checked before the file is accepted.
    if (font && HasFamily(font, kFamily) && FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch) {
        // The path points into the pattern's own memory; it is copied before the pattern is
        // destroyed.
        file = reinterpret_cast<const char*>(path);
    }
    if (font) FcPatternDestroy(font);
    return file;
}

EmojiFont::EmojiFont(const std::string& file) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot open the emoji font " + file);
    }
    if (FT_Select_Size(face_, StrikeIndex(face_)) != 0) {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot select the emoji font's strike");
    }
}

EmojiFont::~EmojiFont() {
    // The face goes first, because closing the library would also close its faces.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

RgbaImage EmojiFont::Glyph(char32_t codepoint) const {
    const FT_UInt index = FT_Get_Char_Index(face_, codepoint);
    // Index 0 means the font does not map this character. The pixel mode matters because the loop
    // below reads four bytes for each pixel.
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_COLOR) != 0 ||
        face_->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw std::runtime_error("the emoji font has no colour glyph U+" + std::to_string(uint32_t(codepoint)));
    }
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    RgbaImage image(int(bitmap.width), int(bitmap.rows));
    for (int y = 0; y < image.Height(); ++y) {
        // The pitch is the distance between rows in bytes and may include padding, so it is not
        // replaced by 4 * width.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < image.Width(); ++x) {
            const unsigned char* p = row + 4 * x;  // premultiplied BGRA
            // Blue comes first in memory, so bytes 2, 1, 0 become red, green, blue. The colours
            // stay multiplied by alpha.
            image.At(x, y) = {Unit(p[2]), Unit(p[1]), Unit(p[0]), Unit(p[3])};
        }
    }
    return image.Trimmed();
}

}  // namespace mkdata
