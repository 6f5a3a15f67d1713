#include "kit/CCheckBut.h"

#include "core/CBlad.h"
#include "kit/Resources.h"
#include "platform/gfx/ClipScope.h"

CCheckBut::CCheckBut(plat::TForm* owner, const plat::AnsiString& name, plat::TCanvas* canvas, int32_t x, int32_t y,
                     plat::TAction* action) try
    : PictureOn(LibraryPicture(name + "_A")),
      PictureOff(LibraryPicture(name + "_D")),
      ClickArea(std::make_unique<plat::TImage>(nullptr)),
      Canvas(canvas),
      Left(x),
      Top(y) {
    ClickArea->SetParent(owner);
    ClickArea->AutoSize = false;
    ClickArea->SetBounds(x, y, PictureOff->Width(), PictureOff->Height());
    ClickArea->SetVisible(true);
    if (action) ClickArea->OnClick = action->OnExecute;
} catch (...) {
    // The function try block covers the initialiser list too, so a failed picture load also
    // arrives here as CBlad.
    throw CBlad(ErrNoResources);
}

// Whole, whatever area the window is repainting: a repaint may change the state, and the
// window must show the state the button holds everywhere, not only where it paints.
void CCheckBut::Paint() {
    const plat::ClipScope whole(*Canvas, plat::Unclipped{});
    if (State == 0) Canvas->Draw(Left, Top, PictureOff.get());
    else if (State == 1) Canvas->Draw(Left, Top, PictureOn.get());
}

void CCheckBut::SetState(uint8_t state) {
    State = state;
    Paint();
}

void CCheckBut::Show() { ClickArea->SetVisible(true); }

void CCheckBut::Hide() { ClickArea->SetVisible(false); }

void CCheckBut::SetPosition(int32_t x, int32_t y) {
    ClickArea->SetBounds(x > 0 ? x : ClickArea->Left(), y > 0 ? y : ClickArea->Top(), ClickArea->Width(),
                         ClickArea->Height());
    // Reading the corner back keeps picture and click area together when a coordinate was kept:
    // SetPosition(0, 50) changes only Top.
    Left = ClickArea->Left();
    Top = ClickArea->Top();
}
