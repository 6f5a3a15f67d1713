#pragma once
// The colour emoji font, read through FreeType at its bitmap strike.
#include <string>

#include "RgbaImage.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace mkdata {

class EmojiFont {
public:
    // The installed colour emoji font's file as fontconfig knows it, or "" without it.
    static std::string Locate();

    explicit EmojiFont(const std::string& file);  // raises std::runtime_error
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // The glyph's colour picture, trimmed to what it shows; raises when the font lacks it.
    RgbaImage Glyph(char32_t codepoint) const;

private:
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace mkdata
