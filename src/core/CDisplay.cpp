/*
 * Measures the screen, picks one of two layouts and centres it; LoadBackground then draws a
 * picture at that offset.
 */
#include "core/CDisplay.h"

#include "platform/backend/Backend.h"
#include "platform/gfx/TCanvas.h"
#include "platform/gfx/TJPEGImage.h"
#include "platform/sys/Paths.h"

// Its constructor already measures the screen; a later Detect call refreshes the same object.
CDisplay Display;

CDisplay::CDisplay() {
    Detect();
}

void CDisplay::Detect() {
    const plat::TSize screen = plat::TheBackend().ScreenSize();
    ScreenWidth = screen.cx;
    ScreenHeight = screen.cy;
    // One short side is enough: 1280 x 720 gets the 800 x 600 layout, with offsets 240 and 60.
    const bool small = ScreenWidth < 1024 || ScreenHeight < 768;
    LayoutMode = small ? Layout800x600 : Layout1024x768;
    LayoutWidth = small ? 800 : 1024;
    LayoutHeight = small ? 600 : 768;
    OffsetX = (ScreenWidth - LayoutWidth) / 2;
    OffsetY = (ScreenHeight - LayoutHeight) / 2;
}

bool CDisplay::IsScreenTooSmall() {
    const plat::TSize screen = plat::TheBackend().ScreenSize();
    return screen.cx < 800 || screen.cy < 600;
}

void CDisplay::LoadBackground(plat::TBitmap* bitmap, const plat::AnsiString& path) const {
    // Dropping all rows first makes the whole area new, so SetSize fills it with the black brush
    // and no old pixels remain.
    bitmap->SetHeight(0);
    bitmap->Canvas()->Brush.Color = plat::clBlack;
    bitmap->SetSize(ScreenWidth, ScreenHeight);
    if (!plat::FileExists(path)) return;
    plat::TJPEGImage picture;
    picture.LoadFromFile(path);
    bitmap->Canvas()->Draw(OffsetX, OffsetY, &picture);
}
