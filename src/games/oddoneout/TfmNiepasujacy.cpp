/*
 * The window of the odd-one-out game, joining buttons, keys and mouse to the boards in
 * CgraNiep_Karty and to the statistics. Each change of board is composed in Scene and reaches the
 * screen through a repaint, which copies Scene. CanStart has to succeed before the form is shown,
 * because showing it starts a game at once. After that the actions move between boards, and the
 * stop action counts what is left and ends the game.
 */
#include "games/oddoneout/TfmNiepasujacy.h"

#include "core/CBlad.h"
#include "core/CDisplay.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "games/WordPicture.h"
#include "geometry/OddOneOutGeometry.h"
#include "platform/gfx/TJPEGImage.h"

using namespace plat;

TfmNiepasujacy* fmNiepasujacy = nullptr;

namespace {

constexpr int32_t CardWidth = 70;
// The words of the chosen sounds and their contrasts at the chosen positions: a board
// needs at least one of each.
constexpr int MinWords = 2;

}  // namespace

// The try covers the base class and Build, so a failure in either leaves as the one CBlad. The
// members are already destroyed when the handler runs, so it must not use them.
TfmNiepasujacy::TfmNiepasujacy(TComponent* owner) try : TGameFrame(owner) {
    Build();
} catch (...) {
    throw CBlad(ErrNoResources);
}

TfmNiepasujacy::~TfmNiepasujacy() = default;

void TfmNiepasujacy::Build() {
    SetCaption("Gra Co Nie Pasuje");
    // Must be set before Cards is made, since CgraNiep_Karty copies the width into a constant in
    // its constructor.
    WordPictureWidth = CardWidth;

    A_NowaGra = MakeAction(&TfmNiepasujacy::A_NowaGraExecute);
    A_Stop = MakeAction(&TfmNiepasujacy::A_StopExecute);
    A_Pomoc = MakeAction(&TfmNiepasujacy::A_PomocExecute);
    A_Nastepny = MakeAction(&TfmNiepasujacy::A_NastepnyExecute);
    A_Powiedz = MakeAction(&TfmNiepasujacy::A_PowiedzExecute);
    A_Poprzedni = MakeAction(&TfmNiepasujacy::A_PoprzedniExecute);
    OnShow = Closure(this, &TfmNiepasujacy::FormShow);
    OnPaint = Closure(this, &TfmNiepasujacy::FormPaint);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
    OnMouseDown = [this](TObject* sender, TMouseButton button, unsigned shift, int x, int y) {
        FormMouseDown(sender, button, shift, x, y);
    };

    auto picture = std::make_unique<TJPEGImage>();
    Cards = std::make_unique<CgraNiep_Karty>(Canvas(), Scene.get());
    Zoom = std::make_unique<CZoom>(Display.LayoutMode, Canvas(), Scene.get());
    const OddOneOutGeometry& g = OddOneOutLayouts.For(Display.LayoutMode);
    picture->LoadFromFile(g.BackgroundFile);
    // The row position is needed before the first NewGame, which works out the left edge of the
    // cards from it.
    Cards->Init(g.CardsTop, g.CardsCentreX, Display.LayoutMode != SmallLayoutMode);

    PlaceAtLayout();
    AttachBuffers();
    DrawBackground(picture.get());
    auto button = [this](const char* name, TPoint at, TAction* action) {
        return std::make_unique<CPrzyciskW>(this, name, Canvas(), Scene.get(), Background.get(), at.x, at.y, action);
    };
    StopButton = button("stop", g.StopButton(), A_Stop);
    HintButton = button("pomoc", g.HintButton(), A_Pomoc);
    PreviousButton = button("pop", g.PreviousButton(), A_Poprzedni);
    SayButton = button("powiedz", g.SayButton(), A_Powiedz);
    NextButton = button("nast", g.NextButton(), A_Nastepny);
}

bool TfmNiepasujacy::CanStart() {
    const CategoryFlags sounds = CategoryFlags(OddOneOutSettings.Sounds);
    const CategoryFlags positions = CategoryFlags(OddOneOutSettings.Positions);
    // The same shift by four as in ContrastOf adds the contrasting sounds to the chosen ones. The
    // list has to be built before BuildCategories counts words in it.
    if (WordCatalogue->BuildCategory(CategoryFlags(sounds | sounds >> 4), positions) < MinWords) return false;
    // The categories are checked for this level's card count. A_NowaGraExecute asks for the count
    // again, so the level must not change in between.
    return Cards->BuildCategories(CardsForLevel());
}

void TfmNiepasujacy::Redraw() {
    // The background covers everything, so it comes first, with the buttons and cards on top. Only
    // Scene changes here; ShowBoard adds the repaint.
    ComposeBackground();
    for (CPrzyciskW* b : {StopButton.get(), HintButton.get(), PreviousButton.get(), SayButton.get(), NextButton.get()})
        b->PaintNormal();
    Cards->DrawBoard(Scene.get());
}

void TfmNiepasujacy::ShowBoard() {
    Redraw();
    Repaint();
}

// The first game starts here, through the same action that begins a new one.
void TfmNiepasujacy::FormShow(TObject*) { A_NowaGra->Execute(); }

void TfmNiepasujacy::FormClose(TObject*, TCloseAction&) { WordCatalogue->ReleaseAll(); }

void TfmNiepasujacy::FormPaint(TObject*) { CopySceneToScreen(); }

void TfmNiepasujacy::FormKeyPress(TObject*, char& key) { KeyActivity(uint8_t(key), A_Stop); }

void TfmNiepasujacy::FormMouseDown(TObject*, TMouseButton button, unsigned, int x, int y) {
    KeepAlive();
    if (button == mbRight) {
        Cards->Zoom(Zoom.get(), x, y);
    } else if (button == mbLeft) {
        // Each wrong card adds a bad answer, even on the same board. Clicks beside the cards or on
        // a solved board count for nothing.
        switch (Cards->Click(x, y)) {
        case CgraNiep_Karty::ClickOddFound: GameStatistics->AddGood(); break;
        case CgraNiep_Karty::ClickWrong: GameStatistics->AddBad(); break;
        default: break;
        }
    }
}

void TfmNiepasujacy::A_NowaGraExecute(TObject*) {
    GameStatistics->Start(GameIdOddOneOut, OddOneOutSettings);
    WordCatalogue->ReleaseAll();
    Cards->NewGame(CardsForLevel(), BoardsForLevel());
    // A new game stands on its first board, so there is nothing to go back to. BoardsForLevel
    // gives at least 2, so there is always a next one.
    PreviousButton->Hide();
    NextButton->Show();
    ShowBoard();
}

// Every board left unsolved counts as a wrong answer.
void TfmNiepasujacy::A_StopExecute(TObject*) {
    // With 10 boards and 7 solved, 3 bad answers are added, on top of those from wrong clicks.
    // They are added before EndGame so that the totals are complete by then.
    for (int32_t i = Cards->UnsolvedCount(); i > 0; --i) GameStatistics->AddBad();
    EndGame(Cards->AllSolved(), A_NowaGra);
}

void TfmNiepasujacy::A_PomocExecute(TObject*) {
    KeepAlive();
    GameStatistics->AddHelp();
    Cards->PlayHint();
}

void TfmNiepasujacy::A_PoprzedniExecute(TObject*) {
    KeepAlive();
    // Asked before the move, while Current still names the board being left. With 5 boards, going
    // from 4 to 3 brings the next button back, and going from 1 to 0 hides the previous one.
    if (OnLastBoard()) NextButton->Show();
    Cards->Previous();
    if (Cards->Current == 0) PreviousButton->Hide();
    ShowBoard();
}

void TfmNiepasujacy::A_NastepnyExecute(TObject*) {
    KeepAlive();
    // The mirror of the step back: leaving board 0 shows the previous button, and reaching the
    // last board hides the next one.
    if (Cards->Current == 0) PreviousButton->Show();
    Cards->Next();
    if (OnLastBoard()) NextButton->Hide();
    ShowBoard();
}

void TfmNiepasujacy::A_PowiedzExecute(TObject*) {
    KeepAlive();
    // Returns only after the last card has been said, as each card is held enlarged while its word
    // plays.
    Cards->SayAll();
}
