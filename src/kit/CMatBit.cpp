/*
 * Holds a mask and a picture as raw pointers, each with a flag that says whether the sprite
 * deletes it, and draws the pair at a stored place. Loading sets the flag; sharing a mask leaves
 * it clear. A change of mask updates Width and Height but not Right and Bottom, so SetPosition has
 * to follow it.
 */
#include "kit/CMatBit.h"

#include "kit/OffscreenCanvas.h"
#include "platform/gfx/TJPEGImage.h"

namespace {

void Free(plat::TBitmap*& bitmap, bool& owned) {
    // A shared bitmap is only forgotten, as its owner deletes it. Clearing both variables makes a
    // second call harmless.
    if (owned) delete bitmap;
    owned = false;
    bitmap = nullptr;
}

}  // namespace

CMatBit::~CMatBit() {
    FreeMask();
    FreePicture();
}

void CMatBit::FreeMask() { Free(Mask, MaskOwned); }

void CMatBit::FreePicture() { Free(Picture, PictureOwned); }

void CMatBit::SetMask(plat::TBitmap* mask) {
    FreeMask();
    Mask = mask;
    Width = mask ? mask->Width() : 0;
    Height = mask ? mask->Height() : 0;
}

void CMatBit::LoadMask(const plat::AnsiString& path) {
    FreeMask();
    Mask = new plat::TBitmap;
    // Set before the load, so that a bitmap whose load throws is still deleted later.
    MaskOwned = true;
    Mask->LoadFromFile(path);
    Width = Mask->Width();
    Height = Mask->Height();
}

void CMatBit::LoadPicture(const plat::AnsiString& path) {
    FreePicture();
    Picture = new plat::TBitmap;
    PictureOwned = true;
    plat::TJPEGImage jpeg;
    jpeg.LoadFromFile(path);
    Picture->Assign(&jpeg);
}

void CMatBit::SetPosition(int32_t x, int32_t y) {
    Left = x;
    Top = y;
    Right = x + Width;
    Bottom = y + Height;
}

void CMatBit::Draw(plat::TCanvas* canvas) const {
    if (Mask) DrawMasked(canvas, Left, Top, Mask, Picture);
}

void CMatBit::ApplyMask() {
    if (!Picture || !Mask) return;
    plat::TCanvas* canvas = Picture->Canvas();
    // MERGEPAINT ORs in the inverted mask: black inverts to white and whitens the picture, white
    // inverts to 0 and leaves it.
    canvas->CopyMode = plat::MERGEPAINT;
    canvas->CopyRect(Picture->Pixels().BoundsRect(), Mask->Canvas(), Mask->Pixels().BoundsRect());
    canvas->CopyMode = plat::SRCCOPY;
}
