#pragma once
// A sprite laid over a canvas through its mask. The mask may be shared: one sprite loads
// and owns it, the others point to it and must go before the owner.
#include <cstdint>

#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"

class CMatBit {
public:
    CMatBit() = default;
    ~CMatBit();
    CMatBit(const CMatBit&) = delete;
    CMatBit& operator=(const CMatBit&) = delete;

    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t Width = 0;  // always the mask's
    int32_t Height = 0;
    plat::TBitmap* Picture = nullptr;
    bool PictureOwned = false;
    plat::TBitmap* Mask = nullptr;
    bool MaskOwned = false;

    void FreeMask();
    void FreePicture();
    // Shares a mask owned elsewhere; the size becomes its size.
    void SetMask(plat::TBitmap* mask);
    // A BMP file; its errors go to the caller, leaving an owned empty mask.
    void LoadMask(const plat::AnsiString& path);
    // A JPEG file; its errors go to the caller, leaving an owned empty picture.
    void LoadPicture(const plat::AnsiString& path);
    // The rectangle takes the size the sprite has now.
    void SetPosition(int32_t x, int32_t y);
    void Draw(plat::TCanvas* canvas) const;
    // Makes the picture white wherever the mask is black, stretching the mask over it.
    void ApplyMask();
};
