// The heaviest frames of the games at 1024 x 768 without their waits: on the virtual clock
// a pause costs nothing, so what is measured is the frame's own work. The forms are not
// shown, so presenting the screen (done while pausing) is left out as well.
//   BM_HelicopterTick: one tick of the Helicopter game.
//   BM_OddOneOutCardClick: a click on a card of the Odd one out game, enlarged and put back.
//   BM_OddOneOutBoardChange: next or previous board, the whole scene rebuilt and copied.
//   BM_DominoDragStep: a held Domino tile moved, what it uncovers put back from the scene.
//   BM_DominoScrollStep: one step of the chain's eased scroll, the board's area repainted.
//   BM_LabellingDragStep: a held letter tile moved after the cursor, its old place put back.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "GamePictures.h"
#include "app/ProgramObjects.h"
#include "core/CDisplay.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "games/domino/TfmDomino.h"
#include "games/helicopter/TfmHelikopter.h"
#include "games/labelling/TfmPodpisywanie.h"
#include "games/oddoneout/TfmNiepasujacy.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/sys/Clock.h"
#include "platform/ui/TApplication.h"
#include "support/TempDir.h"

namespace {

int SlotUnder(const TfmHelikopter& form) {
    const CgraHeli_Stos& row = *form.SlotRow;
    return (form.Heli->X + form.Heli->HookOffset - row.ZoneLeft) / row.Pitch;
}

int SlotOfSound(const TfmHelikopter& form, int sound) {
    for (int i = 0; i < form.SlotRow->SlotCount; ++i)
        if (form.SlotRow->Slots[size_t(i)].SoundCode == sound) return i;
    return -1;
}

// Plays on for ever: every word goes into its slot until one task is left, which is then
// always dropped on a wrong slot and flies back. Every phase of the flow comes round.
void Play(TfmHelikopter& form) {
    CgraHeli_Heli& heli = *form.Heli;
    if (!heli.Carrying || heli.X < heli.DropLeft || heli.X > heli.DropRight) return;
    const int right = SlotOfSound(form, heli.Package->SoundCode);
    const bool aimRight = form.SlotRow->TasksLeft > 1;
    if ((SlotUnder(form) == right) == aimRight) heli.Release();
}

// Silence, the virtual clock and the games' test pictures in the current folder; false
// (the benchmark skipped) when the screen is not 1024 x 768.
bool Prepare(benchmark::State& state) {
    setenv("GADULINKI_NO_AUDIO", "1", 1);
    plat::SetClock(std::make_unique<plat::VirtualClock>());
    gamestest::WriteGamePictures();
    Display.Detect();
    if (Display.LayoutMode == Layout1024x768) return true;
    state.SkipWithError("the screen is not 1024 x 768");
    return false;
}

// The game's settings at the words' initial position, and the catalogue's pool by them.
void Choose(CUstGry& settings, int level, int sounds) {
    settings.Level = int16_t(level);
    settings.Sounds = int16_t(sounds);
    settings.Positions = PositionInitial;
    WordCatalogue->SelectPackages(settings);
}

void BM_HelicopterTick(benchmark::State& state) {
    testenv::TempDir folder;
    if (!Prepare(state)) return;
    ProgramObjects objects;
    objects.CreateCatalogue();
    Choose(HelicopterSettings, 3, SoundS | SoundZ);

    objects.CreateForms(forms::Helicopter);
    TfmHelikopter* form = fmHelikopter;
    form->CanStart();
    form->A_NowaGra->Execute();
    bool done = false;
    for (auto _ : state) {
        Play(*form);
        form->IdleTick(nullptr, done);
    }
    state.counters["words_placed"] = double(15 - form->SlotRow->TasksLeft);
}
BENCHMARK(BM_HelicopterTick)->Unit(benchmark::kMicrosecond);

// Level 3: six cards of s words with one sz word, the game started but not shown.
TfmNiepasujacy* StartOddOneOut(ProgramObjects& objects) {
    objects.CreateCatalogue();
    OddOneOutSettings.Level = 3;
    OddOneOutSettings.Sounds = SoundS;
    OddOneOutSettings.Positions = PositionInitial;
    WordCatalogue->SelectPackages(OddOneOutSettings);
    objects.CreateForms(forms::OddOneOut);
    fmNiepasujacy->CanStart();
    fmNiepasujacy->A_NowaGra->Execute();
    return fmNiepasujacy;
}

// A matching card: it is enlarged on the screen, the wrong-answer sound is looked up and
// started, the card is put back from the scene; the board stays as it was.
void BM_OddOneOutCardClick(benchmark::State& state) {
    testenv::TempDir folder;
    if (!Prepare(state)) return;
    ProgramObjects objects;
    TfmNiepasujacy* form = StartOddOneOut(objects);
    const CgraNiep_Karty& cards = *form->Cards;
    const plat::TRect card = cards.CardRect(cards.CurrentBoard().OddIndex == 0 ? 1 : 0);
    for (auto _ : state) form->FormMouseDown(nullptr, plat::mbLeft, 0, card.Left + 35, card.Top + 47);
    state.counters["wrong_answers"] = double(GameStatistics->BadCount);
}
BENCHMARK(BM_OddOneOutCardClick)->Unit(benchmark::kMicrosecond);

void BM_OddOneOutBoardChange(benchmark::State& state) {
    testenv::TempDir folder;
    if (!Prepare(state)) return;
    ProgramObjects objects;
    TfmNiepasujacy* form = StartOddOneOut(objects);
    bool forward = true;
    for (auto _ : state) {
        if (forward) form->A_Nastepny->Execute();
        else form->A_Poprzedni->Execute();
        forward = !forward;
    }
}
BENCHMARK(BM_OddOneOutBoardChange)->Unit(benchmark::kMicrosecond);

// Level 3 of s and z words, the game started but not shown, the board's window full of
// chain tiles.
TfmDomino* StartDomino(ProgramObjects& objects) {
    objects.CreateCatalogue();
    Choose(DominoSettings, 3, SoundS | SoundZ);
    objects.CreateForms(forms::Domino);
    fmDomino->CanStart();
    fmDomino->A_NowaGra->Execute();
    CgraDomino_Plansza& board = *fmDomino->Board;
    for (int k = 1; k < 15; ++k) {
        board.Tiles.Add(new CgraDomino_Klocek(k * board.Pitch, 0, WordCatalogue->PickOneFromCategory(),
                                              WordCatalogue->PickOneFromCategory()));
        board.NextPlace += board.Pitch;
    }
    board.Remaining = 1;
    fmDomino->Redraw();
    return fmDomino;
}

// The held tile walks to and fro over the board a few pixels at a time.
void BM_DominoDragStep(benchmark::State& state) {
    testenv::TempDir folder;
    if (!Prepare(state)) return;
    ProgramObjects objects;
    TfmDomino* form = StartDomino(objects);
    const CgraDomino_Klocek& tile = *form->Box->LastTile();
    const int x0 = form->Box->AreaX + tile.Rect.Left + 35, y0 = form->Box->AreaY + tile.Rect.Top + 47;
    form->FormMouseDown(nullptr, plat::mbLeft, 0, x0, y0);
    int step = 0;
    for (auto _ : state) {
        const int phase = step++ % 120;
        const int along = phase < 60 ? phase : 120 - phase;
        form->FormMouseMove(nullptr, 0, x0 + 7 * along, y0 - 5 * along);
    }
    form->FormMouseUp(nullptr, plat::mbLeft, 0, x0, y0);
}
BENCHMARK(BM_DominoDragStep)->Unit(benchmark::kMicrosecond);

// An arrow's scroll of six steps to and fro; `step` is the time of one of them.
void BM_DominoScrollStep(benchmark::State& state) {
    testenv::TempDir folder;
    if (!Prepare(state)) return;
    ProgramObjects objects;
    TfmDomino* form = StartDomino(objects);
    int direction = 1;
    for (auto _ : state) {
        form->Board->ScrollAnimated(direction * 180);
        direction = -direction;
    }
    state.counters["step"] = benchmark::Counter(double(6 * state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DominoScrollStep)->Unit(benchmark::kMicrosecond);

// The cursor walks a pressed tile of a level-2 word to and fro a few pixels at a time.
void BM_LabellingDragStep(benchmark::State& state) {
    testenv::TempDir folder;
    if (!Prepare(state)) return;
    ProgramObjects objects;
    objects.CreateCatalogue();
    Choose(LabellingSettings, 2, ContrastS | SoundS);
    objects.CreateForms(forms::Summary | forms::Labelling);
    fmPodpisywanie->A_NowaGra->Execute();
    CPrzGloska& tile = *LabellingGame->Letters.front();
    const int x0 = tile.X + 20, y0 = tile.Y + 20;
    tile.ImageMouseDown(nullptr, plat::mbLeft, plat::ssLeft, 20, 20);
    plat::HeadlessBackend& screen = *plat::Headless();
    int step = 0;
    for (auto _ : state) {
        const int phase = step++ % 120;
        const int along = phase < 60 ? phase : 120 - phase;
        screen.MoveMouse(x0 + 6 * along, y0 + 3 * along);
        plat::InputEvent taken;
        screen.PollEvent(taken);  // where the cursor now is
        tile.ImageMouseMove(nullptr, plat::ssLeft, 0, 0);
    }
    tile.ImageMouseUp(nullptr, plat::mbLeft, 0, 0, 0);
}
BENCHMARK(BM_LabellingDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
