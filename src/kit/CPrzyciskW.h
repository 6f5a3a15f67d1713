#pragma once
// A picture button of a game: it draws into the game's scene and copies its rectangle to
// the window. On screen it exists only through the scene: the game draws its normal
// picture (PaintNormal) whenever it rebuilds the scene, and showing or hiding it draws
// nothing.
#include "kit/CButtonPictures.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TImage.h"

class CPrzyciskW : public plat::TImage {
public:
    // The click runs the action's execute handler as set at construction, with the button as sender.
    CPrzyciskW(plat::TForm* form, const plat::AnsiString& name, plat::TCanvas* screenCanvas,
               plat::TCanvas* sceneCanvas, plat::TCanvas* backgroundCanvas, int x, int y, plat::TAction* action);

    // The masked draw of a picture into the scene at the button's place; nothing reaches
    // the window.
    void Compose(const plat::TBitmap* picture);
    void PaintNormal();

protected:
    void WndProc(plat::TMessage& message) override;

private:
    CButtonPictures Pictures;
    plat::TCanvas* ScreenCanvas;
    plat::TCanvas* SceneCanvas;
    plat::TCanvas* BackgroundCanvas;  // stored as given; the button draws nothing from it
    plat::TRect Bounds;
};
