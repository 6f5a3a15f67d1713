#pragma once
// A picture button over a form's static background picture: it paints itself (normal
// after every repaint of its form), lights up with the mouse and erases itself when
// hidden. The owner may clear Ready at any time to make it deaf and still.
#include "kit/CBufferedButton.h"
#include "kit/CButtonPictures.h"
#include "platform/ui/TAction.h"

class CPrzyciskP : public CBufferedButton {
public:
    // backgroundCanvas holds what lies under the button, in form coordinates. Without an
    // action the owner attaches its own mouse handlers; with one, the click runs the
    // action's execute handler as set at construction, with the button as sender.
    CPrzyciskP(plat::TForm* form, const plat::AnsiString& name, plat::TCanvas* screenCanvas,
               plat::TCanvas* backgroundCanvas, int x, int y, plat::TAction* action);

    // The background under the button in its buffer, with the picture laid over it.
    void Compose(const plat::TBitmap* picture);

protected:
    void WndProc(plat::TMessage& message) override;

private:
    CButtonPictures Pictures;
};
