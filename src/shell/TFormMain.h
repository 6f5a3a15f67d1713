#pragma once
#include "platform/ui/TForm.h"

// The main window: the application's main form over the whole screen in black.
class TFormMain : public plat::TForm {
public:
    explicit TFormMain(plat::TComponent* owner);

    void FormShow(plat::TObject* sender);
    void FormKeyPress(plat::TObject* sender, char& key);
    void A_StopExecute(plat::TObject* sender);
};

extern TFormMain* FormMain;
