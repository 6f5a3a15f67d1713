#pragma once
#include "platform/gfx/TBitmap.h"
#include "platform/ui/TForm.h"
#include "platform/ui/TLabel.h"

// The first window of the program: its picture in the middle of the screen, or the title
// and a red note on green when the picture is missing. A second start finds it by its caption.
class TFormSplashScreen : public plat::TForm {
public:
    explicit TFormSplashScreen(plat::TComponent* owner);
    ~TFormSplashScreen() override;

    plat::TLabel* lbTytul;
    plat::TLabel* lbBladTekst;
    plat::TBitmap* Picture;

    void FormPaint(plat::TObject* sender);

protected:
    void WndProc(plat::TMessage& message) override;

private:
    bool LoadPicture();
};

extern TFormSplashScreen* FormSplashScreen;
