#pragma once
// The thumb of a scroll bar: a masked picture over the form's background that looks the
// same in every state, redraws itself with the mouse and on every repaint, and erases
// itself when hidden. It cannot be dragged.
#include <cstdint>
#include <memory>

#include "kit/CBufferedButton.h"
#include "platform/ui/TAction.h"

class CScrollBut : public CBufferedButton {
public:
    // Picture name + "_D", mask name + "_M"; without an action a click does nothing.
    CScrollBut(plat::TForm* form, const plat::AnsiString& name, plat::TCanvas* screenCanvas,
               plat::TCanvas* backgroundCanvas, int x, int y, plat::TAction* action);

    void Compose(const plat::TBitmap* picture);
    int16_t Pressed = 0;

protected:
    void WndProc(plat::TMessage& message) override;

private:
    // Whether a message redraws the thumb; a press and a release also set Pressed.
    bool Redraws(unsigned msg);

    std::unique_ptr<plat::TBitmap> Picture;
    std::unique_ptr<plat::TBitmap> Mask;
};
