/*
 * Supplies the pictures for a button whose placing, buffering and message delivery lie in its base
 * class. A message that Drops does not stop goes to Deliver with the mask, the picture chosen for
 * it and the normal picture.
 */
#include "kit/CPrzyciskP.h"

#include "core/CBlad.h"

CPrzyciskP::CPrzyciskP(plat::TForm* form, const plat::AnsiString& name, plat::TCanvas* screenCanvas,
                       plat::TCanvas* backgroundCanvas, int x, int y, plat::TAction* action) try
    : CBufferedButton(form, screenCanvas, backgroundCanvas), Pictures(name) {
    Place(form, x, y, Pictures.Mask.get());
    if (action) OnClick = action->OnExecute;
    MakeBuffer();
    // Set last, when the pictures, the place and the buffer are all there.
    Ready = true;
} catch (...) {
    throw CBlad(ErrNoResources);
}

void CPrzyciskP::Compose(const plat::TBitmap* picture) { ComposeMasked(Pictures.Mask.get(), picture); }

void CPrzyciskP::WndProc(plat::TMessage& message) {
    if (Drops(message)) return;
    Deliver(message, Pictures.Mask.get(), Pictures.For(message.Msg, true), Pictures.PictureNormal.get());
}
