#pragma once
#include <cstdint>

#include "platform/Types.h"
#include "platform/gfx/TBitmap.h"

constexpr int32_t Layout800x600 = 2;
constexpr int32_t Layout1024x768 = 4;

// The layout the program is drawn in and where it sits, centred, on the screen.
class CDisplay {
public:
    CDisplay();

    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    int32_t LayoutMode = Layout800x600;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    int32_t LayoutWidth = 800;
    int32_t LayoutHeight = 600;

    // Measures the screen and chooses the layout: 1024 x 768 when it fits, else 800 x 600.
    void Detect();
    // Measures the screen anew: narrower than 800 or lower than 600.
    static bool IsScreenTooSmall();
    // Makes bitmap a black screen-sized picture with the JPEG file at the layout's place;
    // a missing file leaves it black, an invalid one raises the picture's error.
    void LoadBackground(plat::TBitmap* bitmap, const plat::AnsiString& path) const;
};

extern CDisplay Display;
