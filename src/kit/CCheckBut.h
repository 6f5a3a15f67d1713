#pragma once
// A check button: an off and an on picture drawn on a canvas, with an invisible click
// area over them. It never changes its own state: the action's handler decides and calls
// SetState. It does not repaint itself when its window repaints; the owner paints it
// after drawing what lies under it.
#include <cstdint>
#include <memory>

#include "platform/gfx/TBitmap.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TImage.h"

class CCheckBut {
public:
    // Off picture name + "_D", on picture name + "_A". The click runs the action's execute
    // handler as set at construction, with the click area as sender. Draws nothing.
    CCheckBut(plat::TForm* owner, const plat::AnsiString& name, plat::TCanvas* canvas, int32_t x, int32_t y,
              plat::TAction* action);
    CCheckBut(const CCheckBut&) = delete;
    CCheckBut& operator=(const CCheckBut&) = delete;

    // State 0 draws the off picture, 1 the on picture, any other nothing; whole, in the
    // canvas's copy mode, whether or not the click area is visible and whatever clip a
    // repaint has set.
    void Paint();
    void SetState(uint8_t state);
    uint8_t GetState() const { return State; }
    // Only the click area: a hidden check button keeps its picture on the canvas.
    void Show();
    void Hide();
    plat::TImage* GetImage() const { return ClickArea.get(); }
    // A coordinate that is 0 or negative keeps the current one. Draws nothing.
    void SetPosition(int32_t x, int32_t y);

private:
    std::unique_ptr<plat::TBitmap> PictureOn;
    std::unique_ptr<plat::TBitmap> PictureOff;
    std::unique_ptr<plat::TImage> ClickArea;  // parented to the form, owned here alone
    plat::TCanvas* Canvas;
    int32_t Left;
    int32_t Top;
    uint8_t State = 0;
};
