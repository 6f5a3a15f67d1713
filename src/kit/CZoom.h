#pragma once
// The magnifier: a ring centred on a point of a game's window, holding a word's big
// picture, shown while the word is said and then taken away.
#include <cstdint>
#include <memory>

#include "core/CSlowa.h"
#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"

class CZoom {
public:
    // Layout mode 2 takes the small ring and pictures, any other the big ones. The scene
    // canvas holds what the window shows under the ring. A missing or unreadable ring
    // file raises the picture's error.
    CZoom(int32_t layoutMode, plat::TCanvas* screenCanvas, plat::TCanvas* sceneCanvas);
    CZoom(const CZoom&) = delete;
    CZoom& operator=(const CZoom&) = delete;

    // Shows the ring centred on the form's point (x, y), with the word's big picture in it.
    // A word without a big picture has it read from its file for this showing only.
    void ShowAt(const CSlowa::SPaczka* word, int32_t x, int32_t y);
    // Says the word shown last and waits 400 ms more; the window does not react meanwhile.
    void Speak() const;
    // Puts back what lay under the ring.
    void Hide();

    const plat::TRect& GetScreenRect() const { return ScreenRect; }

private:
    void Render();
    const char* WordPictureSuffix() const;

    int32_t LayoutMode;
    std::unique_ptr<plat::TBitmap> RingMask;
    std::unique_ptr<plat::TBitmap> Ring;
    const CSlowa::SPaczka* Word = nullptr;
    plat::TCanvas* ScreenCanvas;
    plat::TCanvas* BackgroundCanvas;
    plat::TCanvas WorkCanvas;
    plat::TRect WorkRect;
    plat::TRect ScreenRect;
};
