#pragma once
#include <memory>

#include "kit/CPrzyciskP.h"
#include "platform/gfx/TBitmap.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TForm.h"
#include "platform/ui/TImage.h"
#include "platform/ui/TLabel.h"

// The credits page over the whole screen: the layout's about picture centred on black,
// the logo, the version, the maker and its contacts, the authors and consultants laid
// out around the layout's centre, two links that open the maker's web page and a mail
// message, and a stop button. Shown modally; Esc or the stop button closes it.
class TFormOProgramie : public plat::TForm {
public:
    // Raises CBlad ErrNoResources when the logo or the stop button cannot be loaded; a
    // missing about picture only leaves the page black.
    explicit TFormOProgramie(plat::TComponent* owner);

    plat::TAction* A_Stop;
    plat::TImage* imgLogo;
    plat::TLabel* LabelVer;
    plat::TLabel* LabelPrawa1;
    plat::TLabel* LabelPrawa2;
    plat::TLabel* LabelISBN;
    plat::TLabel* LabelKontakt;
    plat::TLabel* LabelF1;
    plat::TLabel* LabelF2;
    plat::TLabel* LabelF3;
    plat::TLabel* LabelF4;
    plat::TLabel* LabelF5;
    plat::TLabel* LabelF6;
    plat::TLabel* LabelF7;
    plat::TLabel* LabelAut;
    plat::TLabel* LabelAutList;
    plat::TLabel* LabelKons;
    plat::TLabel* LabelKonsList;
    plat::TLabel* LabelTest;
    plat::TLabel* LabelTestList;

    // Screen-sized.
    std::unique_ptr<plat::TBitmap> Background;
    std::unique_ptr<CPrzyciskP> StopButton;

    // Places every label around the centre of the layout, each after the ones above it.
    void FormResize(plat::TObject* sender);
    void FormPaint(plat::TObject* sender);
    void FormKeyPress(plat::TObject* sender, char& key);
    void A_StopExecute(plat::TObject* sender);
    // The maker's web page and a mail message to the maker.
    void Label11Click(plat::TObject* sender);
    void Label12Click(plat::TObject* sender);

protected:
    void WndProc(plat::TMessage& message) override;

private:
    void MakeLabels();
    plat::TLabel* MakeLabel(const plat::AnsiString& caption, const plat::TFont& font);
    plat::TLabel* MakeFixedLabel(const plat::AnsiString& caption, const plat::TFont& font, int width, int height);
    void LoadPictures();
};

extern TFormOProgramie* FormOProgramie;
