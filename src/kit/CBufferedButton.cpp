/*
 * Composes a button's picture off screen and shows it, or puts the background back. MakeBuffer
 * must follow Place, because the buffer and both rectangles take their size from the bounds set
 * there. ScreenRect addresses the background and the window alike, so both canvases must share the
 * form's coordinates.
 */
#include "kit/CBufferedButton.h"

#include "kit/CButtonPictures.h"
#include "kit/OffscreenCanvas.h"
#include "platform/gfx/ClipScope.h"

CBufferedButton::CBufferedButton(plat::TForm* form, plat::TCanvas* screenCanvas, plat::TCanvas* backgroundCanvas)
    : plat::TImage(form), ScreenCanvas(screenCanvas), BackgroundCanvas(backgroundCanvas) {
    SetVisible(true);
}

void CBufferedButton::Place(plat::TForm* form, int x, int y, const plat::TBitmap* mask) {
    SetParent(form);
    SetBounds(x, y, mask->Width(), mask->Height());
}

void CBufferedButton::MakeBuffer() {
    ScreenRect = BoundsRect();
    AttachMemoryDCRect(&Buffer, Width(), Height(), ScreenCanvas, BufferRect);
}

// The size stays, so the buffer remains valid and only ScreenRect is renewed: (-1, 40) moves a
// button from (10, 20) to (10, 40).
void CBufferedButton::SetPosition(int x, int y) {
    SetBounds(x < 0 ? Left() : x, y < 0 ? Top() : y, Width(), Height());
    ScreenRect = BoundsRect();
}

void CBufferedButton::ComposeMasked(const plat::TBitmap* mask, const plat::TBitmap* picture) {
    // Fresh background first, or the previous picture would show through where the mask is black.
    Buffer.CopyRect(BufferRect, BackgroundCanvas, ScreenRect);
    DrawMasked(&Buffer, 0, 0, mask, picture);
}

bool CBufferedButton::Drops(const plat::TMessage& message) const {
    // Ready is tested first, so the parent is not consulted before then.
    return !Ready || DropsMouseEnter(message.Msg, Parent());
}

void CBufferedButton::Redraw(const plat::TBitmap* mask, const plat::TBitmap* picture) {
    ComposeMasked(mask, picture);
    ScreenCanvas->CopyRect(ScreenRect, &Buffer, BufferRect);
}

void CBufferedButton::Deliver(plat::TMessage& message, const plat::TBitmap* mask, const plat::TBitmap* picture,
                              const plat::TBitmap* resting) {
    // Drawn before the message is passed on, so the base class handles it with the new picture
    // already showing.
    if (Visible() && picture) Redraw(mask, picture);
    if (message.Msg != plat::CM_VISIBLECHANGED) {
        plat::TImage::WndProc(message);
        return;
    }
    // Whole, whatever area the window is repainting: a repaint that shows or hides the
    // button must not leave its old look where it does not paint.
    const plat::ClipScope whole(*ScreenCanvas, plat::Unclipped{});
    if (Visible()) Redraw(mask, resting);
    else ScreenCanvas->CopyRect(ScreenRect, BackgroundCanvas, ScreenRect);
}
