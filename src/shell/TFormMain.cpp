#include "shell/TFormMain.h"

#include "core/CDisplay.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormSplashScreen.h"

using namespace plat;

TFormMain* FormMain = nullptr;

TFormMain::TFormMain(TComponent* owner) : TForm(owner) {
    VisibleAtCreation = true;
    Color = clBlack;
    Font = {"MS Sans Serif", 11, 0, clWindowText};
    SetCaption("Paplaniki Kwadro");
    Application->SetTitle("Gadulinki Kwadro");
    SetBounds(0, 0, Display.ScreenWidth, Display.ScreenHeight);
    OnShow = Closure(this, &TFormMain::FormShow);
    OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
}

// The first show keeps the splash on screen two more seconds, then removes it.
void TFormMain::FormShow(TObject*) {
    if (!FormSplashScreen) return;
    plat::Sleep(2000);
    delete FormSplashScreen;
    FormSplashScreen = nullptr;
}

void TFormMain::FormKeyPress(TObject* sender, char& key) {
    if (key == VK_ESCAPE) A_StopExecute(sender);
}

void TFormMain::A_StopExecute(TObject*) { Close(); }
