#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "games/GameFrame.h"
#include "games/domino/CgraDomino_Plansza.h"
#include "games/domino/CgraDomino_Przenies.h"
#include "games/domino/CgraDomino_Pudelko.h"
#include "kit/CPrzyciskW.h"
#include "kit/CZoom.h"
#include "platform/ui/TAction.h"

// The Domino game: the player drags two-picture tiles from the box to the next place of
// the chain; a tile fits when its left word has the sound and position of the chain's
// last word. A tile grabbed by its right picture turns over.
class TfmDomino : public TGameFrame {
public:
    // Raises CBlad ErrNoResources when a picture cannot be loaded.
    explicit TfmDomino(plat::TComponent* owner);
    ~TfmDomino() override;

    plat::TAction* A_NowaGra;
    plat::TAction* A_Stop;
    plat::TAction* A_Pomoc;
    plat::TAction* A_Lewo;
    plat::TAction* A_Prawo;

    std::unique_ptr<CPrzyciskW> StopButton;
    std::unique_ptr<CPrzyciskW> HintButton;
    std::unique_ptr<CPrzyciskW> LeftArrowButton;
    std::unique_ptr<CPrzyciskW> RightArrowButton;
    std::unique_ptr<CgraDomino_Plansza> Board;
    std::unique_ptr<CgraDomino_Pudelko> Box;
    std::unique_ptr<CgraDomino_Przenies> Drag;
    std::unique_ptr<CZoom> Magnifier;
    // The usable category codes, ending with a zero; the box reads them.
    std::array<int16_t, 13> Categories{};
    int32_t CategoryCount = 0;

    static int32_t TilesForLevel(int level);
    static int32_t BoxSizeForLevel(int level);

    // The readiness check, after the main window has selected the words; it also builds
    // the catalogue's category list and the form's, which serve every game of the run.
    bool CanStart();
    // The chosen categories with at least two words each; returns their number.
    int32_t BuildCategories();
    // The scene afresh: background, board, box and buttons; the window is not touched.
    void Redraw();

    void FormShow(plat::TObject* sender);
    void FormClose(plat::TObject* sender, plat::TCloseAction& action);
    void FormPaint(plat::TObject* sender);
    void FormKeyPress(plat::TObject* sender, char& key);
    void FormMouseDown(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void FormMouseMove(plat::TObject* sender, unsigned shift, int x, int y);
    void FormMouseUp(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void A_NowaGraExecute(plat::TObject* sender);
    void A_StopExecute(plat::TObject* sender);
    void A_PomocExecute(plat::TObject* sender);
    void A_LewoExecute(plat::TObject* sender);
    void A_PrawoExecute(plat::TObject* sender);

private:
    plat::TAction* MakeAction(void (TfmDomino::*handler)(plat::TObject*));
    void Build();
    void PaintButtons();
};

extern TfmDomino* fmDomino;
