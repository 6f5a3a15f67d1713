#pragma once
// An image control that draws itself over a static background: each picture is composed
// in a buffer of the control's size over the background under it, then copied to the
// window in one piece, so the window never shows the background without the control.
// Hidden, it puts the background back; shown or hidden, it draws its whole rectangle,
// whatever area its window is repainting. While not Ready it drops every message.
#include "platform/gfx/TBitmap.h"
#include "platform/ui/TImage.h"

class CBufferedButton : public plat::TImage {
public:
    bool Ready = false;

    // A negative coordinate keeps the current one; 0 is a valid one. Draws nothing.
    void SetPosition(int x, int y);

protected:
    CBufferedButton(plat::TForm* form, plat::TCanvas* screenCanvas, plat::TCanvas* backgroundCanvas);

    // Parents the control to its form at (x, y) with the mask's size.
    void Place(plat::TForm* form, int x, int y, const plat::TBitmap* mask);
    void MakeBuffer();
    // The background under the control, then the masked draw of the picture over it.
    void ComposeMasked(const plat::TBitmap* mask, const plat::TBitmap* picture);
    // Messages to drop whole: all while not ready, and a mouse entry on an inactive form.
    bool Drops(const plat::TMessage& message) const;
    // The rest of the window procedure: shows `picture` when the message calls for one,
    // draws `resting` or erases itself when shown or hidden (and keeps that message),
    // and passes every other message on.
    void Deliver(plat::TMessage& message, const plat::TBitmap* mask, const plat::TBitmap* picture,
                 const plat::TBitmap* resting);

private:
    void Redraw(const plat::TBitmap* mask, const plat::TBitmap* picture);

    plat::TCanvas* ScreenCanvas;
    plat::TCanvas* BackgroundCanvas;
    plat::TRect ScreenRect;
    plat::TRect BufferRect;
    plat::TCanvas Buffer;
};
