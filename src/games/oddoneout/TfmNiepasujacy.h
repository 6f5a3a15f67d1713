#pragma once
#include <memory>

#include "games/GameFrame.h"
#include "games/oddoneout/CgraNiep_Karty.h"
#include "kit/CPrzyciskW.h"
#include "kit/CZoom.h"
#include "platform/ui/TAction.h"

// The Odd one out game: boards of word pictures, one of which does not belong. The player
// moves freely between the boards and solves them in any order; the game ends only when
// the player stops it.
class TfmNiepasujacy : public TGameFrame {
public:
    // Raises CBlad ErrNoResources when a picture cannot be loaded.
    explicit TfmNiepasujacy(plat::TComponent* owner);
    ~TfmNiepasujacy() override;

    plat::TAction* A_NowaGra;
    plat::TAction* A_Stop;
    plat::TAction* A_Pomoc;
    plat::TAction* A_Nastepny;
    plat::TAction* A_Powiedz;
    plat::TAction* A_Poprzedni;

    std::unique_ptr<CPrzyciskW> StopButton;
    std::unique_ptr<CPrzyciskW> HintButton;
    std::unique_ptr<CPrzyciskW> PreviousButton;
    std::unique_ptr<CPrzyciskW> NextButton;
    std::unique_ptr<CPrzyciskW> SayButton;
    std::unique_ptr<CZoom> Zoom;
    std::unique_ptr<CgraNiep_Karty> Cards;

    // The readiness check, after the catalogue has selected the settings' words; leaves
    // the catalogue's category list and the usable categories ready for the games.
    bool CanStart();
    // Rebuilds the scene: background, buttons, the current board.
    void Redraw();

    void FormShow(plat::TObject* sender);
    void FormClose(plat::TObject* sender, plat::TCloseAction& action);
    void FormPaint(plat::TObject* sender);
    void FormKeyPress(plat::TObject* sender, char& key);
    void FormMouseDown(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void A_NowaGraExecute(plat::TObject* sender);
    void A_StopExecute(plat::TObject* sender);
    void A_PomocExecute(plat::TObject* sender);
    void A_PoprzedniExecute(plat::TObject* sender);
    void A_NastepnyExecute(plat::TObject* sender);
    void A_PowiedzExecute(plat::TObject* sender);

private:
    void Build();
    bool OnLastBoard() const { return Cards->Current == Cards->BoardCount - 1; }
    void ShowBoard();
};

extern TfmNiepasujacy* fmNiepasujacy;
