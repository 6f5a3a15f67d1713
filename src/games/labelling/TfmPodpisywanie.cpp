/*
 * Builds the Labelling screen, starts games and moves between words. Game owns the running game,
 * and LabellingGame is the global pointer through which the tiles reach it, so the two have to
 * change together. Screens are put together in Scene and then copied to the window. After a word
 * change ShowWord chooses between the solution view and RedrawScreen, which sets the word up
 * afresh.
 */
#include "games/labelling/TfmPodpisywanie.h"

#include "core/CBlad.h"
#include "core/CDisplay.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "geometry/LabellingGeometry.h"
#include "kit/BorderSize.h"
#include "kit/OffscreenCanvas.h"
#include "platform/gfx/TJPEGImage.h"
#include "platform/ui/TApplication.h"

using namespace plat;

TfmPodpisywanie* fmPodpisywanie = nullptr;

TfmPodpisywanie::TfmPodpisywanie(TComponent* owner) try : TGameFrame(owner) {
    Build();
} catch (...) {
    throw CBlad(ErrNoResources);
}

TfmPodpisywanie::~TfmPodpisywanie() {
    // The games are destroyed after this body, so the global is cleared before its target goes.
    LabellingGame = nullptr;
}

void TfmPodpisywanie::Build() {
    SetCaption("Podpisywanie");
    A_Stop = MakeAction(&TfmPodpisywanie::A_StopExecute);
    A_NowaGra = MakeAction(&TfmPodpisywanie::A_NowaGraExecute);
    A_Pomoc = MakeAction(&TfmPodpisywanie::A_PomocExecute);
    A_Nastepny = MakeAction(&TfmPodpisywanie::A_NastepnyExecute);
    A_Poprzedni = MakeAction(&TfmPodpisywanie::A_PoprzedniExecute);
    A_EkranPaint = MakeAction(&TfmPodpisywanie::A_EkranPaintExecute);
    A_Powiedz = MakeAction(&TfmPodpisywanie::A_PowiedzExecute);
    OnShow = Closure(this, &TfmPodpisywanie::FormShow);
    OnPaint = Closure(this, &TfmPodpisywanie::FormPaint);
    OnDblClick = Closure(this, &TfmPodpisywanie::FormDblClick);
    OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
    OnMouseDown = [this](TObject* sender, TMouseButton button, unsigned shift, int x, int y) {
        FormMouseDown(sender, button, shift, x, y);
    };

    const LabellingGeometry& g = LabellingLayouts.For(Display.LayoutMode);
    // The picture is decoded once into a bitmap that stays, because every redraw starts from it.
    BackgroundBitmap = std::make_unique<TBitmap>();
    {
        TJPEGImage picture;
        picture.LoadFromFile(g.BackgroundFile);
        BackgroundBitmap->Assign(&picture);
    }
    PlaceAtLayout();
    AttachBuffers();
    DrawBackground(BackgroundBitmap.get());
    // The buffers are true-colour surfaces: there is no palette to select into them.
    UnderScene = std::make_unique<TCanvas>();
    AttachMemoryDC(UnderScene.get(), ClientWidth(), ClientHeight(), Canvas());

    auto button = [this](const char* name, TPoint at, TAction* action) {
        return std::make_unique<CPrzyciskC>(this, name, Scene.get(), at.x, at.y, action);
    };
    HintButton = button("pomoc", g.HintButton(), A_Pomoc);
    StopButton = button("stop", g.StopButton(), A_Stop);
    NextButton = button("nast", g.NextButton(), A_Nastepny);
    PreviousButton = button("pop", g.PreviousButton(), A_Poprzedni);
}

bool TfmPodpisywanie::CanStart() {
    const int32_t level = LabellingSettings.Level;
    // Level 2 needs 10 words. Without the test for 1, level 0 would need none and pass with an
    // empty pool.
    return level >= 1 && WordCatalogue->PoolCount() >= WordsPerLevel * level;
}

void TfmPodpisywanie::ShowNextAndPrevious() {
    if (Game->IsLastWord()) NextButton->Hide();
    else NextButton->Show();
    if (Game->IsFirstWord()) PreviousButton->Hide();
    else PreviousButton->Show();
}

void TfmPodpisywanie::RedrawScreen() {
    Background->Draw(0, 0, BackgroundGraphic);
    ComposeBackground();
    // Copied before the buttons, picture and tiles are drawn below, so that a dragged tile's old
    // place can be restored without them.
    UnderScene->CopyRect(ClientArea, Scene.get(), ClientArea);
    Game->SetCanvases(Scene.get(), UnderScene.get());
    StopButton->Draw();
    ShowNextAndPrevious();
    if (Game->IsWordSolved()) HintButton->Hide();
    else HintButton->Show();
    Game->PaintPicture();
    Game->ResetWord();
    CopySceneToScreen();
}

void TfmPodpisywanie::FormShow(TObject*) { A_NowaGra->Execute(); }

void TfmPodpisywanie::FormPaint(TObject*) {
    // A paint may come before the first game has been made.
    if (Game) Game->PaintLetters();
    CopySceneToScreen();
}

void TfmPodpisywanie::A_NowaGraExecute(TObject*) {
    if (Game) Game->ClearWord();
    // Deletes the game before last and leaves Game null until the new one is made.
    Retired = std::move(Game);
    LabellingGame = nullptr;
    WordCatalogue->PickPackages(WordsPerLevel * int32_t(LabellingSettings.Level));
    // LabellingGame is still null while this constructor runs, so code called from it must not
    // rely on the global. It is set before BuildWord makes use of the new game.
    Game = std::make_unique<graPodpisywanie>(this);
    LabellingGame = Game.get();
    const LabellingGeometry& g = LabellingLayouts.For(Display.LayoutMode);
    Game->SetPicturePosition(int16_t(g.WordPicture.x), int16_t(g.WordPicture.y));
    WordCatalogue->LoadPickedPictures(g.PictureSuffix);
    Game->BuildWord(this);
    GameStatistics->Start(GameIdLabelling, LabellingSettings);
    A_EkranPaint->Execute();
}

void TfmPodpisywanie::A_StopExecute(TObject*) {
    // Stopped first, so that the timer cannot end the same game a second time.
    Game->EndTimer->SetEnabled(false);
    EndGame(Game->AllWordsSolved(), A_NowaGra);
}

void TfmPodpisywanie::A_EkranPaintExecute(TObject*) {
    // Has to be set before any redraw; the solution and hint screens rely on it having been set
    // here at the start of the game.
    BackgroundGraphic = BackgroundBitmap.get();
    RedrawScreen();
}

// Used by the word buttons, the hint, the spoken word and the double-click, so that the end timer
// does not cut off a child who is still busy. An ordinary click or key calls for activity only and
// leaves the timer running.
void TfmPodpisywanie::KeepAliveAndHold() {
    KeepAlive();
    Game->EndTimer->SetEnabled(false);
}

// Differs from RedrawScreen in showing the solution where that one resets the word, and in leaving
// UnderScene as it was.
void TfmPodpisywanie::ShowSolvedWord() {
    Background->Draw(0, 0, BackgroundGraphic);
    ComposeBackground();
    Game->BuildWord(this);
    StopButton->Draw();
    ShowNextAndPrevious();
    HintButton->Hide();
    Game->PaintPicture();
    Game->ShowSolution();
    CopySceneToScreen();
}

void TfmPodpisywanie::ShowWord() {
    if (Game->IsWordSolved()) {
        ShowSolvedWord();
        return;
    }
    Game->BuildWord(this);
    A_EkranPaint->Execute();
}

void TfmPodpisywanie::A_NastepnyExecute(TObject*) {
    KeepAliveAndHold();
    // When there is no further word the screen stays as it is, though the end timer has already
    // been stopped.
    if (Game->NextWord()) ShowWord();
}

void TfmPodpisywanie::A_PoprzedniExecute(TObject*) {
    KeepAliveAndHold();
    if (Game->PreviousWord()) ShowWord();
}

void TfmPodpisywanie::A_PomocExecute(TObject*) {
    KeepAliveAndHold();
    Background->Draw(0, 0, BackgroundGraphic);
    ComposeBackground();
    Game->BuildWord(this);
    HintButton->Draw();
    StopButton->Draw();
    ShowNextAndPrevious();
    Game->Hint();
    // Replaces the hint screen with scattered tiles and empty slots, so letters placed before the
    // hint have to be placed again.
    RedrawScreen();
}

void TfmPodpisywanie::A_PowiedzExecute(TObject*) {
    KeepAliveAndHold();
    Game->SayWord();
}

// The cast keeps characters above 127 positive where char is signed: -71 becomes 185.
void TfmPodpisywanie::FormKeyPress(TObject*, char& key) { KeyActivity(uint8_t(key), A_Stop); }

void TfmPodpisywanie::FormMouseDown(TObject*, TMouseButton, unsigned, int, int) { KeepAlive(); }

void TfmPodpisywanie::FormDblClick(TObject*) {
    KeepAliveAndHold();
    // The end timer is held even when the word is unsolved and the double-click does nothing else.
    if (!Game->IsWordSolved()) return;
    const TPoint cursor = GetCursorPos();
    // Turns the screen position into client coordinates: with Left 100, a border of 4 and the
    // cursor at 304, x is 200.
    const int x = cursor.x - (Left() + FormBorderWidth(BorderStyle));
    const int y = cursor.y - (Top() + FormBorderTopHeight(BorderStyle));
    if (Game->PictureDblClick(x, y)) RedrawScreen();
}
