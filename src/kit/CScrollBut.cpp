/*
 * Sorts window messages into those that redraw the thumb and those that do not. Drops filters
 * first, Redraws decides and records the button state, and Deliver gets the picture, or null when
 * nothing is to be redrawn.
 */
#include "kit/CScrollBut.h"

#include "kit/Resources.h"

CScrollBut::CScrollBut(plat::TForm* form, const plat::AnsiString& name, plat::TCanvas* screenCanvas,
                       plat::TCanvas* backgroundCanvas, int x, int y, plat::TAction* action)
    : CBufferedButton(form, screenCanvas, backgroundCanvas),
      Picture(LibraryPicture(name + "_D")),
      Mask(LibraryPicture(name + "_M")) {
    Place(form, x, y, Mask.get());
    if (action) OnClick = action->OnExecute;
    MakeBuffer();
    Ready = true;
}

void CScrollBut::Compose(const plat::TBitmap* picture) { ComposeMasked(Mask.get(), picture); }

bool CScrollBut::Redraws(unsigned msg) {
    switch (msg) {
    case plat::WM_LBUTTONDOWN: Pressed = 1; return true;
    case plat::WM_LBUTTONUP: Pressed = 0; return true;
    // Moves redraw only between a press and its release.
    case plat::WM_MOUSEMOVE: return Pressed == 1;
    case plat::WM_PAINT:
    case plat::CM_MOUSEENTER:
    case plat::CM_MOUSELEAVE: return true;
    default: return false;
    }
}

void CScrollBut::WndProc(plat::TMessage& message) {
    if (Drops(message)) return;
    // Visible() is tested first, so messages to a hidden thumb leave Pressed unchanged.
    const bool redraw = Visible() && Redraws(message.Msg);
    Deliver(message, Mask.get(), redraw ? Picture.get() : nullptr, Picture.get());
}
