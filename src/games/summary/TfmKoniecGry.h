#pragma once
#include <array>
#include <memory>

#include "kit/CPrzyciskP.h"
#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TJPEGImage.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TForm.h"
#include "platform/ui/TLabel.h"

// The summary that closes every game: the game time and the right answers, wrong answers
// and hints of the statistics record, over a picture chosen by the grade. Its modal
// result is 1 to play again and 2 to leave the game. A rounded borderless window that
// the mouse drags.
class TfmKoniecGry : public plat::TForm {
public:
    // Raises CBlad ErrNoResources when a picture cannot be loaded or a button made.
    explicit TfmKoniecGry(plat::TComponent* owner);

    plat::TAction* A_OdNowa;
    plat::TAction* A_Stop;
    plat::TLabel* Label3;
    plat::TLabel* Label4;
    plat::TLabel* Label6;
    plat::TLabel* Label2;
    plat::TLabel* lab_Czas;
    plat::TLabel* lab_Dobre;
    plat::TLabel* lab_Zle;
    plat::TLabel* lab_Pomoc;

    // The grade's picture, which the form paints and both buttons compose over.
    std::unique_ptr<plat::TBitmap> Background;
    // For GradeLow, GradeMiddle and GradeHigh.
    std::array<std::unique_ptr<plat::TJPEGImage>, 3> GradePicture;
    std::unique_ptr<CPrzyciskP> StopButton;
    std::unique_ptr<CPrzyciskP> StartButton;

    void FormShow(plat::TObject* sender);
    void FormPaint(plat::TObject* sender);
    void FormKeyPress(plat::TObject* sender, char& key);
    void FormMouseDown(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void A_OdNowaExecute(plat::TObject* sender);
    void A_StopExecute(plat::TObject* sender);

protected:
    void WndProc(plat::TMessage& message) override;

private:
    void Build();
    plat::TLabel* MakeLabel(int left, int top, const plat::AnsiString& caption);
    plat::TLabel* MakeValueLabel(int top);
    const plat::TJPEGImage* PictureForGrade(int grade) const;
};

extern TfmKoniecGry* fmKoniecGry;
