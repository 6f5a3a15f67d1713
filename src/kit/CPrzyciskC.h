#pragma once
// A picture button of 70 x 60 over an image control whose window procedure it replaces:
// it draws into the owner's scene canvas at the control's place and copies that
// rectangle to the form's window. The second press of a double click is dropped, so a
// fast double click runs the action once.
#include <memory>

#include "kit/CButtonPictures.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TImage.h"

class CPrzyciskC {
public:
    static constexpr int ButtonWidth = 70;
    static constexpr int ButtonHeight = 60;

    // The click runs the action's execute handler as set at construction, with the image control
    // as sender.
    CPrzyciskC(plat::TForm* form, const plat::AnsiString& name, plat::TCanvas* canvas, int x, int y,
               plat::TAction* action);
    ~CPrzyciskC();
    CPrzyciskC(const CPrzyciskC&) = delete;
    CPrzyciskC& operator=(const CPrzyciskC&) = delete;

    // The masked draw of the current picture into the scene; nothing reaches the window.
    void Draw();
    void Show();
    // Draws nothing: the owner rebuilds its scene.
    void Hide();
    plat::TImage* GetImage() const { return Image.get(); }

private:
    void ImageWindowProc(plat::TMessage& message);

    CButtonPictures Pictures;
    const plat::TBitmap* Current;
    std::unique_ptr<plat::TImage> Image;  // parented to the form, owned here alone
    plat::TCanvas* Canvas;
    plat::TForm* Form;
    plat::TWndMethod SavedWindowProc;
};
