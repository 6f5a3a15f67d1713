/*
 * Draws by way of the scene: a message with a picture of its own has it composed there, and the
 * button's rectangle is then copied to the window. PaintNormal stops at the scene, so the game has
 * to bring that to the window itself.
 */
#include "kit/CPrzyciskW.h"

#include "core/CBlad.h"
#include "kit/OffscreenCanvas.h"

CPrzyciskW::CPrzyciskW(plat::TForm* form, const plat::AnsiString& name, plat::TCanvas* screenCanvas,
                       plat::TCanvas* sceneCanvas, plat::TCanvas* backgroundCanvas, int x, int y,
                       plat::TAction* action) try
    : plat::TImage(form),
      Pictures(name),
      ScreenCanvas(screenCanvas),
      SceneCanvas(sceneCanvas),
      BackgroundCanvas(backgroundCanvas) {
    SetParent(form);
    SetBounds(x, y, Pictures.Mask->Width(), Pictures.Mask->Height());
    if (action) OnClick = action->OnExecute;
    // Taken once, after SetBounds: drawing keeps to this rectangle even if the control is moved
    // later.
    Bounds = BoundsRect();
} catch (...) {
    throw CBlad(ErrNoResources);
}

void CPrzyciskW::Compose(const plat::TBitmap* picture) {
    DrawMasked(SceneCanvas, Bounds.Left, Bounds.Top, Pictures.Mask.get(), picture);
}

void CPrzyciskW::PaintNormal() {
    if (Visible()) Compose(Pictures.PictureNormal.get());
}

void CPrzyciskW::WndProc(plat::TMessage& message) {
    if (DropsMouseEnter(message.Msg, Parent())) return;
    if (Visible()) {
        // Messages without a picture skip the drawing but still reach the base class below.
        if (const plat::TBitmap* picture = Pictures.For(message.Msg, false)) {
            Compose(picture);
            ScreenCanvas->CopyRect(Bounds, SceneCanvas, Bounds);
        }
    }
    // The change of visibility ends here, so the base class does not act on it.
    if (message.Msg == plat::CM_VISIBLECHANGED) return;
    plat::TImage::WndProc(message);
}
