#pragma once
// The Labelling game: the child drags letter tiles into the slots under a word's picture
// to spell the word, word after word; hint, next and previous along the right edge. The
// game ends by stop, Esc, or by itself a minute after the last word is solved.
#include <memory>

#include "games/GameFrame.h"
#include "games/labelling/graPodpisywanie.h"
#include "kit/CPrzyciskC.h"
#include "platform/gfx/TBitmap.h"
#include "platform/ui/TAction.h"

class TfmPodpisywanie : public TGameFrame {
public:
    // Words a game needs for each level.
    static constexpr int WordsPerLevel = 5;

    // Raises CBlad ErrNoResources when a picture, buffer or button cannot be made.
    explicit TfmPodpisywanie(plat::TComponent* owner);
    ~TfmPodpisywanie() override;

    plat::TAction* A_Stop;
    plat::TAction* A_NowaGra;
    plat::TAction* A_Pomoc;
    plat::TAction* A_Nastepny;
    plat::TAction* A_Poprzedni;
    plat::TAction* A_EkranPaint;
    plat::TAction* A_Powiedz;  // no button or key of the form runs it

    const plat::TGraphic* BackgroundGraphic = nullptr;  // what RedrawScreen draws first; not owned
    std::unique_ptr<plat::TBitmap> BackgroundBitmap;
    std::unique_ptr<CPrzyciskC> StopButton;
    std::unique_ptr<CPrzyciskC> HintButton;
    std::unique_ptr<CPrzyciskC> NextButton;
    std::unique_ptr<CPrzyciskC> PreviousButton;
    // The scene without the tile being dragged, from which a moving tile's old place comes back.
    std::unique_ptr<plat::TCanvas> UnderScene;

    // The readiness check, after the main window has selected the words: a level of at
    // least 1 and five words per level in the pool.
    static bool CanStart();

    // The whole screen of an unsolved word afresh: background, buttons, picture, scattered
    // tiles and empty slots.
    void RedrawScreen();
    // Next and previous: shown unless the word is the last or the first one.
    void ShowNextAndPrevious();

    void FormShow(plat::TObject* sender);
    void FormPaint(plat::TObject* sender);
    void FormKeyPress(plat::TObject* sender, char& key);
    void FormMouseDown(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void FormDblClick(plat::TObject* sender);
    void A_NowaGraExecute(plat::TObject* sender);
    void A_StopExecute(plat::TObject* sender);
    void A_EkranPaintExecute(plat::TObject* sender);
    void A_NastepnyExecute(plat::TObject* sender);
    void A_PoprzedniExecute(plat::TObject* sender);
    void A_PomocExecute(plat::TObject* sender);
    void A_PowiedzExecute(plat::TObject* sender);

private:
    void Build();
    // What next and previous share once the word has changed.
    void ShowWord();
    void ShowSolvedWord();
    // Activity that also stops the end timer.
    void KeepAliveAndHold();

    std::unique_ptr<graPodpisywanie> Game;
    // The game before, kept until the next one starts: its end timer's handler may still
    // be running the summary whose play again made the new game.
    std::unique_ptr<graPodpisywanie> Retired;
};

extern TfmPodpisywanie* fmPodpisywanie;
