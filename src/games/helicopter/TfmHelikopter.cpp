/*
 * Runs the helicopter game: builds the screen, picks the words of a round and drives the
 * helicopter and the slot row from the idle event. CanStart has to run after construction and
 * before a round, because Build leaves IdleDelay at 0 and BuildRound needs Tasks. Showing the form
 * starts a round and then hooks the idle handler, which moves and draws both objects and stops the
 * game once TasksLeft is 0. Stopping is shared by that handler and the stop action, and a new game
 * clears it.
 */
#include "games/helicopter/TfmHelikopter.h"

#include <array>
#include <utility>

#include "core/CBlad.h"
#include "core/CDisplay.h"
#include "core/CSlowa.h"
#include "core/CStatRec.h"
#include "core/CUstGry.h"
#include "games/helicopter/HeliGlobals.h"
#include "games/helicopter/ShuffleCodes.h"
#include "geometry/HelicopterGeometry.h"
#include "platform/gfx/TJPEGImage.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Random.h"
#include "platform/ui/TApplication.h"

using namespace plat;

TfmHelikopter* fmHelikopter = nullptr;
int32_t PackageWidth = 70;
int32_t PackageHeight = 95;
int32_t HeliTickCount = 0;

namespace {

// Every sound but one has at least two words: one for its slot, one more for the tasks.
constexpr int MinSounds = 2;
constexpr int MinWordsPerSound = 2;

}  // namespace

// The function try block also covers the base constructor and the member initialisers, so a
// failure there leaves as the same CBlad.
TfmHelikopter::TfmHelikopter(TComponent* owner) try : TGameFrame(owner) {
    Build();
} catch (...) {
    throw CBlad(ErrNoResources);
}

TfmHelikopter::~TfmHelikopter() = default;

void TfmHelikopter::Build() {
    SetCaption("Gra Helikopter");
    // These globals outlive a form, so a new form has to put back their starting values itself.
    HeliTickCount = 0;
    IdleDelay = 0;
    PackageWidth = 70;
    PackageHeight = 95;

    A_Stop = MakeAction(&TfmHelikopter::A_StopExecute);
    A_NowaGra = MakeAction(&TfmHelikopter::A_NowaGraExecute);
    A_Pomoc = MakeAction(&TfmHelikopter::A_PomocExecute);
    timPomoc = new TTimer(this);
    timPomoc->SetEnabled(false);
    timPomoc->SetInterval(2000);
    timPomoc->OnTimer = Closure(this, &TfmHelikopter::timPomocTimer);
    OnShow = Closure(this, &TfmHelikopter::FormShow);
    OnPaint = Closure(this, &TfmHelikopter::FormPaint);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnKeyDown = [this](TObject* sender, unsigned& key, unsigned shift) { FormKeyDown(sender, key, shift); };
    OnMouseDown = [this](TObject* sender, TMouseButton button, unsigned shift, int x, int y) {
        FormMouseDown(sender, button, shift, x, y);
    };

    auto picture = std::make_unique<TJPEGImage>();
    Heli = std::make_unique<CgraHeli_Heli>(Canvas(), Scene.get());
    SlotRow = std::make_unique<CgraHeli_Stos>(Canvas(), Scene.get());
    // Linked only here because both objects must exist first; the form keeps ownership of both.
    Heli->SlotRow = SlotRow.get();
    SlotRow->Heli = Heli.get();

    const HelicopterGeometry& g = HelicopterLayouts.For(Display.LayoutMode);
    picture->LoadFromFile(g.BackgroundFile);
    SlotRow->Init(g.RowLeft, g.RowBottom, g.Gap);
    Heli->Init(g.PicturePrefix, g.HomeX, g.HookOffset, g.PickUpAltitude, g.FlightAltitude);

    PlaceAtLayout();
    const TPoint stop = g.StopButton(), hint = g.HintButton();
    StopButton = std::make_unique<CPrzyciskW>(this, "stop", Canvas(), Scene.get(), Background.get(), stop.x, stop.y,
                                              A_Stop);
    HintButton = std::make_unique<CPrzyciskW>(this, "pomoc", Canvas(), Scene.get(), Background.get(), hint.x, hint.y,
                                              A_Pomoc);
    AttachBuffers();
    DrawBackground(picture.get());
}

int32_t TfmHelikopter::TasksForLevel(int level) {
    switch (level) {
    case 1: return 5;
    case 2: return 10;
    case 3: return 15;
    default: return 0;
    }
}

// Shorter pauses make a faster game: 35 ms allows at most about 28 ticks a second, 15 ms about 66.
int32_t TfmHelikopter::DelayForLevel(int level) {
    switch (level) {
    case 1: return 35;
    case 2: return 25;
    case 3: return 15;
    default: return 0;
    }
}

bool TfmHelikopter::CanStart() {
    Tasks = TasksForLevel(HelicopterSettings.Level);
    IdleDelay = DelayForLevel(HelicopterSettings.Level);
    if (WordCatalogue->BuildCategory(CategoryFlags(HelicopterSettings.Sounds),
                                     CategoryFlags(HelicopterSettings.Positions)) <= 0)
        return false;
    std::array<int16_t, 4> sounds{};
    const int n = HelicopterSettings.ListSounds(sounds);
    if (n < MinSounds) return false;
    // The counts are taken within the category built above, so BuildCategory has to come first.
    // One sound with fewer than two words is enough to refuse the start.
    for (int i = 0; i < n; ++i) {
        // The category holds only words of the chosen positions.
        if (WordCatalogue->CountInCategory(CategoryFlags(sounds[size_t(i)]), PositionPartMask) < MinWordsPerSound)
            return false;
    }
    return true;
}

// The game words: one example per slot first, then the task words in delivery order,
// cycling through the sounds and reshuffled after each full cycle.
void TfmHelikopter::BuildRound() {
    std::array<int16_t, 4> codes{};
    const int n = HelicopterSettings.ListSounds(codes);
    // Needs n of at least 1, which CanStart has checked. a and b may be equal, which changes
    // nothing; otherwise one pair changes places, so with n = 4 at least two sounds keep the place
    // ListSounds gave them.
    const int a = RandomChoice(n);
    const int b = RandomChoice(n);
    std::swap(codes[size_t(a)], codes[size_t(b)]);

    const CategoryFlags positions = CategoryFlags(HelicopterSettings.Positions);
    WordCatalogue->ReleaseAll();
    SlotRow->SlotCount = 0;
    for (int i = 0; i < n; ++i) {
        WordCatalogue->PickOneIntoGameWords(CategoryFlags(codes[size_t(i)]), positions);
        SlotRow->Slots[size_t(i)].SoundCode = codes[size_t(i)];
        ++SlotRow->SlotCount;
    }
    // Starting at 4, which is never below n, forces a shuffle before the first task. With n = 3
    // and 5 tasks the shuffles come at j = 1 and j = 4, so the first three tasks cover every sound
    // once. The slots already have their codes, so shuffling changes only the order of delivery.
    int k = int(codes.size());
    for (int j = 1; j <= Tasks; ++j) {
        if (k >= n) {
            ShuffleCodes(codes.data(), n);
            k = 0;
        }
        WordCatalogue->PickOneIntoGameWords(CategoryFlags(codes[size_t(k)]), positions);
        ++k;
    }
    WordCatalogue->LoadGameWordPictures();
}

// The round is built before the idle handler is hooked, so the first tick finds its words and
// slots in place.
void TfmHelikopter::FormShow(TObject*) {
    A_NowaGra->Execute();
    Application->OnIdle = [this](TObject* sender, bool& done) { IdleTick(sender, done); };
}

void TfmHelikopter::FormClose(TObject*, TCloseAction&) {
    // Unhooked first, so that no tick runs on words that have been released.
    Application->OnIdle = nullptr;
    WordCatalogue->ReleaseAll();
}

void TfmHelikopter::A_NowaGraExecute(TObject*) {
    Stopping = false;
    GameStatistics->Start(GameIdHelicopter, HelicopterSettings);
    ComposeBackground();
    // The words and slot codes have to be there before the row and the helicopter start on the new
    // round.
    BuildRound();
    SlotRow->NewGame(Tasks);
    Heli->Reset();
    Repaint();
}

void TfmHelikopter::IdleTick(TObject*, bool& done) {
    done = false;  // called again as soon as the queue is empty
    // This sleep holds up the message loop as well, so a key or click can wait the whole pause
    // before it is handled.
    Sleep(uint32_t(IdleDelay));
    // Both objects move before either is drawn, so one frame shows them at the same step.
    Heli->Tick();
    SlotRow->Tick();
    Heli->Blit();
    SlotRow->Blit();
    ++HeliTickCount;
    // The game's own end: the last task word has come to rest in its slot.
    if (SlotRow->TasksLeft == 0 && !Stopping) A_Stop->Execute();
}

void TfmHelikopter::A_StopExecute(TObject*) {
    Heli->Active = false;  // it stays where it is
    // Tells the two ends apart: the idle loop stops at 0 tasks left, while a player who stops
    // earlier leaves some over and the game counts as not completed.
    const bool completed = SlotRow->TasksLeft == 0;
    // The loop goes on ticking behind the summary; this keeps it from stopping again.
    Stopping = true;
    EndGame(completed, A_NowaGra, [this] { SlotRow->FreePackages(); });
}

void TfmHelikopter::A_PomocExecute(TObject*) {
    // A request with nothing carried, or while a hint is still showing, is ignored and not counted
    // as help. The running timer doubles as the mark that a hint is on the screen.
    if (!Heli->Carrying || timPomoc->Enabled()) return;
    KeepAlive();
    GameStatistics->AddHelp();
    SlotRow->ShowHint(Heli->Package->SoundCode);
    timPomoc->SetEnabled(true);
}

void TfmHelikopter::timPomocTimer(TObject*) {
    // Switched off here so that it fires once per hint, and so that the next request is accepted
    // again.
    timPomoc->SetEnabled(false);
    SlotRow->HideHint();
}

void TfmHelikopter::FormKeyDown(TObject*, unsigned& key, unsigned) {
    // Space is passed on to KeyActivity as well, like every other key.
    if (key == VK_SPACE) Heli->Release();
    KeyActivity(key, A_Stop);
}

void TfmHelikopter::FormMouseDown(TObject*, TMouseButton, unsigned, int, int) {
    KeepAlive();
    Heli->Release();
}

void TfmHelikopter::FormPaint(TObject*) {
    StopButton->PaintNormal();
    HintButton->PaintNormal();
    CopySceneToScreen();
    // Painted after the scene has been copied, since the copy would cover anything put on the
    // window before it.
    Heli->Paint();
}
