/*
 * Builds the magnifier off screen and copies it to the window in one go. Render stacks the scene,
 * the ring and the word's picture in WorkCanvas; Hide copies the scene back over the same
 * rectangle. ShowAt comes first, since it sets the word and the rectangle that Speak and Hide use.
 */
#include "kit/CZoom.h"

#include "kit/OffscreenCanvas.h"
#include "platform/gfx/TJPEGImage.h"
#include "platform/sys/Clock.h"

namespace {

constexpr uint32_t SpeakPauseMs = 400;

std::unique_ptr<plat::TBitmap> JpegBitmap(const plat::AnsiString& path) {
    plat::TJPEGImage jpeg;
    jpeg.LoadFromFile(path);
    auto bitmap = std::make_unique<plat::TBitmap>();
    bitmap->Assign(&jpeg);
    return bitmap;
}

}  // namespace

CZoom::CZoom(int32_t layoutMode, plat::TCanvas* screenCanvas, plat::TCanvas* sceneCanvas)
    : LayoutMode(layoutMode), ScreenCanvas(screenCanvas), BackgroundCanvas(sceneCanvas) {
    const bool small = LayoutMode == 2;
    Ring = JpegBitmap(small ? "Data/Intf/Spec/Ring_s.xji" : "Data/Intf/Spec/Ring_b.xji");
    RingMask = JpegBitmap(small ? "Data/Intf/Spec/RingM_s.xji" : "Data/Intf/Spec/RingM_b.xji");
    // The ring mask sets the size of the work canvas and so of the area shown.
    AttachMemoryDCRect(&WorkCanvas, RingMask->Width(), RingMask->Height(), ScreenCanvas, WorkRect);
}

const char* CZoom::WordPictureSuffix() const { return LayoutMode == 2 ? "_ms.xji" : "_mb.xji"; }

void CZoom::ShowAt(const CSlowa::SPaczka* word, int32_t x, int32_t y) {
    // Only the pointer is kept, and Speak reads it later, so the word must live until then.
    Word = word;
    const int32_t w = WorkRect.Width();
    const int32_t h = WorkRect.Height();
    // Halves are rounded down: with w = 201 and x = 300 the left edge is 300 - 100 = 200 and the
    // right edge 401.
    ScreenRect = plat::Bounds(x - w / 2, y - h / 2, w, h);
    Render();
    ScreenCanvas->CopyRect(ScreenRect, &WorkCanvas, WorkRect);
}

void CZoom::Render() {
    // A word without its big picture gets one for this showing only, in a record of its
    // own: the word's pictures stay as they are.
    CSlowa::SPaczka loaded;
    // May point into loaded, which therefore has to last until the draw at the end.
    const plat::TGraphic* picture = nullptr;
    if (Word && Word->BigPicture) {
        picture = Word->BigPicture.get();
    } else if (Word) {
        loaded = Word->WithoutPictures();
        CSlowa::LoadBigPicture(loaded, WordPictureSuffix());
        picture = loaded.BigPicture.get();
    }
    WorkCanvas.CopyMode = plat::SRCCOPY;
    WorkCanvas.CopyRect(WorkRect, BackgroundCanvas, ScreenRect);
    DrawMasked(&WorkCanvas, 0, 0, RingMask.get(), Ring.get());
    if (picture) {
        // SRCAND keeps the ring wherever the picture is white and lets its darker pixels through,
        // so the picture needs no mask.
        WorkCanvas.CopyMode = plat::SRCAND;
        WorkCanvas.Draw(WorkRect.Width() / 2 - picture->Width() / 2, WorkRect.Height() / 2 - picture->Height() / 2,
                        picture);
        WorkCanvas.CopyMode = plat::SRCCOPY;
    }
}

void CZoom::Speak() const {
    if (Word) CSlowa::PlayPackageSoundWait(*Word);
    // The pause comes even when there is no word to say.
    plat::Sleep(SpeakPauseMs);
}

// Render only reads the scene, so the ring never got into it and a plain copy removes the ring.
void CZoom::Hide() { ScreenCanvas->CopyRect(ScreenRect, BackgroundCanvas, ScreenRect); }
