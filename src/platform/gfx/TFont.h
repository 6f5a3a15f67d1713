#pragma once
#include "platform/Types.h"

namespace plat {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// A font by face name and character height in pixels; drawn through installed look-alikes.
struct TFont {
    AnsiString Name = "MS Sans Serif";
    int Height = 11;          // character (em) height in pixels
    unsigned Style = 0;       // TFontStyle bits
    TColor Color = clWindowText;

    // Sets the height from a size in points at 96 dots per inch.
    void SetSize(int points) { Height = (points * 96 + 36) / 72; }
    bool operator==(const TFont&) const = default;
};

}  // namespace plat
