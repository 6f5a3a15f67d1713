/*
 * Runs the full-screen main window, where the selected tab decides whether a game's options or the
 * recordings list is shown. The constructor goes from actions and controls to pictures, buttons
 * and recordings, because later stages take pointers made by earlier ones. Tab clicks and repaints
 * both pass through A_Zakladka, which redraws the strip and swaps the panels by ActiveTab. Option
 * buttons change the current game's settings record, which is redisplayed and then saved; the
 * start button selects that game's words, checks readiness and shows its form modally. Busy ties
 * the recorder to the screen: while it is set, the tab strip ignores clicks and stop replaces
 * record and play.
 */
#include "shell/TFormMain.h"

#include <exception>

#include "core/CBlad.h"
#include "core/CDisplay.h"
#include "core/CSlowa.h"
#include "core/CategoryFlags.h"
#include "core/Helpers.h"
#include "games/domino/TfmDomino.h"
#include "games/helicopter/TfmHelikopter.h"
#include "games/labelling/TfmPodpisywanie.h"
#include "games/oddoneout/TfmNiepasujacy.h"
#include "geometry/MainGeometry.h"
#include "platform/Exceptions.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/TApplication.h"
#include "shell/TFormKomunikat.h"
#include "shell/TFormOProgramie.h"
#include "shell/TFormSplashScreen.h"

using namespace plat;

TFormMain* FormMain = nullptr;
int16_t PreviousTab = 0;

namespace {

// Looked up afresh on each call from the current layout mode, so the methods that place things all
// work from the same table.
const MainGeometry& Geometry() { return MainLayouts.For(Display.LayoutMode); }

// Adapts a function without arguments to the event type by dropping the sender. The function is
// moved into the returned closure, so the event holds it for as long as it is assigned.
TNotifyEvent Run(std::function<void()> f) {
    return [f = std::move(f)](TObject*) { f(); };
}

}  // namespace

TFormMain::TFormMain(TComponent* owner) : TForm(owner) {
    VisibleAtCreation = true;
    BorderStyle = bsNone;
    Color = clBlack;
    Font = {"MS Sans Serif", 11, 0, clWindowText};
    MakeActions();
    MakeControls();
    OnActivate = Closure(this, &TFormMain::FormActivate);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
    OnMouseWheelDown = [this](TObject* sender, unsigned shift, TPoint position, bool& handled) {
        FormMouseWheelDown(sender, shift, position, handled);
    };
    OnMouseWheelUp = [this](TObject* sender, unsigned shift, TPoint position, bool& handled) {
        FormMouseWheelUp(sender, shift, position, handled);
    };
    OnPaint = Closure(this, &TFormMain::FormPaint);
    OnShow = Closure(this, &TFormMain::FormShow);

    Application->SetTitle("Gadulinki Kwadro");
    SetCaption("Paplaniki Kwadro");
    LayoutWidth = Display.LayoutWidth;
    LayoutHeight = Display.LayoutHeight;
    OffsetX = Display.OffsetX;
    OffsetY = Display.OffsetY;
    // The window covers the screen, while the layout sits inside it: the placing methods add
    // OffsetX and OffsetY to layout coordinates. With an OffsetX of 50, a button at layout x 100
    // lands at 150.
    SetBounds(0, 0, Display.ScreenWidth, Display.ScreenHeight);
    // Kept before the replacement is installed, because MainWindowProc forwards to it and both the
    // destructor and the failure path put it back.
    SavedWindowProc = WindowProc;
    WindowProc = [this](TMessage& message) { MainWindowProc(message); };
    try {
        // The order matters: the captions save pieces of the loaded background, the buttons draw
        // on its canvas, and the recordings list takes pointers to the arrows and the scroll bar.
        // A failure at any of these steps reaches the caller as the one error ErrNoResources.
        LoadPictures();
        PlaceCaptions();
        // The brush only borrows this bitmap, so it has to be cleared before Background is freed.
        Canvas()->Brush.Bitmap = Background.get();
        CreateButtons();
        Busy = false;
        CreateRecordings();
    } catch (...) {
        // The parts made so far go before the form: nothing may reach this window's own
        // procedure or the background meanwhile.
        WindowProc = SavedWindowProc;
        // A constructor that throws does not run its own destructor, but the member pointers are
        // still freed. The brush must therefore let go of the bitmap here.
        Canvas()->Brush.Bitmap = nullptr;
        throw CBlad(ErrNoResources);
    }
}

// The window procedure goes back first, so nothing reaches the handlers while the parts go.
TFormMain::~TFormMain() {
    WindowProc = SavedWindowProc;
    for (auto& picture : TabPicture) picture.reset();
    for (auto* button : {&ExitButton, &StartButton, &AboutButton, &PlayButton, &StopPlayButton, &RecordButton})
        button->reset();
    for (auto& button : LevelButtons) button.reset();
    for (auto* button : {&FinalButton, &InitialButton, &MedialButton, &SoundSButton, &SoundZButton, &SoundCButton,
                         &SoundDzButton})
        button->reset();
    // The recordings list goes before the arrows and the scroll bar, since it was given plain
    // pointers to them in CreateRecordings.
    Recordings.reset();
    UpButton.reset();
    DownButton.reset();
    Scroll.reset();
    TasksCaption.reset();
    PositionsCaption.reset();
    SoundsCaption.reset();
    Recorder.reset();
    Canvas()->Brush.Bitmap = nullptr;
    Background.reset();
}

// Creates the actions with this form as owner. They must exist before CreateButtons and
// CreateOptionButtons, which hand them to the buttons. The option actions carry their value in the
// lambda, so one setter serves all three levels and one toggle serves each group of bits.
void TFormMain::MakeActions() {
    auto action = [this](TNotifyEvent handler) {
        auto* a = new TAction(this);
        a->OnExecute = std::move(handler);
        return a;
    };
    A_Stop = action(Closure(this, &TFormMain::A_StopExecute));
    A_Start = action(Closure(this, &TFormMain::A_StartExecute));
    A_Oprogramie = action(Closure(this, &TFormMain::A_OprogramieExecute));
    A_Rec_Rec = action(Closure(this, &TFormMain::A_Rec_RecExecute));
    A_Rec_Play = action(Closure(this, &TFormMain::A_Rec_PlayExecute));
    MPStop = action(Closure(this, &TFormMain::MPStopExecute));
    A_Malo = action(Run([this] { SetLevel(1); }));
    A_Srednio = action(Run([this] { SetLevel(2); }));
    A_Duzo = action(Run([this] { SetLevel(3); }));
    A_S = action(Run([this] { ToggleSound(SoundS); }));
    A_Z = action(Run([this] { ToggleSound(SoundZ); }));
    A_C = action(Run([this] { ToggleSound(SoundC); }));
    A_DZ = action(Run([this] { ToggleSound(SoundDz); }));
    A_Naglos = action(Run([this] { TogglePosition(PositionInitial); }));
    A_Srodglos = action(Run([this] { TogglePosition(PositionMedial); }));
    A_Wyglos = action(Run([this] { TogglePosition(PositionFinal); }));
    A_Zakladka = action(Closure(this, &TFormMain::A_ZakladkaExecute));
}

void TFormMain::MakeControls() {
    // This box only catches clicks. DrawTabMenu paints the strip on the form's canvas at the box's
    // corner, and the box gets its bounds in LoadPictures, once a picture's size is known.
    g_Menu = new TPaintBox(this);
    g_Menu->SetParent(this);
    g_Menu->OnMouseDown = [this](TObject* sender, TMouseButton button, unsigned shift, int x, int y) {
        g_MenuMouseDown(sender, button, shift, x, y);
    };
    auto caption = [this](const char* text) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->Transparent = true;
        label->Font = {"Arial Black", 13, 0, clWindowText};
        label->SetCaption(text);
        return label;
    };
    vL_Nazwisko = caption("Imię i Nazwisko");
    vL_Data = caption("Data");
}

// Drops the request to erase the background, because FormPaint covers the window with its own
// picture and an erase before it would only flicker. Other messages must be passed on, or the
// window stops behaving as one.
void TFormMain::MainWindowProc(TMessage& message) {
    if (message.Msg == WM_ERASEBKGND) return;
    SavedWindowProc(message);
}

void TFormMain::LoadPictures() {
    const MainGeometry& g = Geometry();
    Background = std::make_unique<TBitmap>();
    for (auto& picture : TabPicture) picture = std::make_unique<TBitmap>();
    Display.LoadBackground(Background.get(), g.BackgroundFile);
    for (size_t i = 0; i < TabPicture.size(); ++i) LoadBitmapFile(TabPicture[i].get(), g.TabFiles[i]);
    // The first tab picture gives the click area its size, so this has to follow the loading. All
    // five pictures are drawn from the same corner and should share that size.
    g_Menu->SetBounds(OffsetX + g.TabStrip.x, OffsetY + g.TabStrip.y, TabPicture[0]->Width(), TabPicture[0]->Height());
    TasksCaption = std::make_unique<CObiektGraficzny>(g.TasksCaption);
    PositionsCaption = std::make_unique<CObiektGraficzny>(g.PositionsCaption);
    SoundsCaption = std::make_unique<CObiektGraficzny>(g.SoundsCaption);
}

// The tasks caption takes the sounds caption's width, so the two share their left edge.
void TFormMain::PlaceCaptions() {
    const MainGeometry& g = Geometry();
    // The captions are aligned by their right edge. With that edge at 600, a sounds caption 120
    // wide puts itself and the tasks caption at x 480, while a positions caption 90 wide starts at
    // 510.
    const int right = OffsetX + g.CaptionRight();
    TasksCaption->SetPosition(right - SoundsCaption->GetWidth(), OffsetY + g.TasksCaptionTop());
    SoundsCaption->SetPosition(right - SoundsCaption->GetWidth(), OffsetY + g.SoundsCaptionTop());
    PositionsCaption->SetPosition(right - PositionsCaption->GetWidth(), OffsetY + g.PositionsCaptionTop());
    // Done after placement, so that the saved piece belongs to the caption's final position. It is
    // taken from the background bitmap, not the window, whose contents may not be painted yet;
    // HideCaptions puts it back.
    for (CObiektGraficzny* caption : {TasksCaption.get(), PositionsCaption.get(), SoundsCaption.get()})
        caption->SaveBackground(Background->Canvas());
}

void TFormMain::CreateButtons() {
    const MainGeometry& g = Geometry();
    // Turns layout coordinates into window coordinates and gives the button both the window's
    // canvas and the clean background's.
    auto button = [this](const char* name, TPoint at, TAction* action) {
        return std::make_unique<CPrzyciskP>(this, name, Canvas(), Background->Canvas(), OffsetX + at.x,
                                            OffsetY + at.y, action);
    };
    AboutButton = button("oprogramie", g.AboutButton(), A_Oprogramie);
    ExitButton = button("wyjdz", g.ExitButton(), A_Stop);
    StartButton = button("start", g.StartButton(), A_Start);
    RecordButton = button("rrec", g.RecordButton(), A_Rec_Rec);
    PlayButton = button("rodtworz", g.PlayButton(), A_Rec_Play);
    StopPlayButton = button("rstop", g.StopPlayButton(), MPStop);
    // The arrows have no action. Their work hangs on OnMouseUp instead, which scrolls the
    // recordings by calling the list directly.
    UpButton = button("up", g.UpButton(), nullptr);
    DownButton = button("down", g.DownButton(), nullptr);
    UpButton->OnMouseUp = [this](TObject* sender, TMouseButton b, unsigned shift, int x, int y) {
        UpArrowMouseUp(sender, b, shift, x, y);
    };
    DownButton->OnMouseUp = [this](TObject* sender, TMouseButton b, unsigned shift, int x, int y) {
        DownArrowMouseUp(sender, b, shift, x, y);
    };
    Scroll = std::make_unique<CScrollBar>(this, 0, 0, Canvas(), Background->Canvas());
    CreateOptionButtons();
}

void TFormMain::CreateOptionButtons() {
    const MainGeometry& g = Geometry();
    // The layout's prefix is put before the name, so a prefix "a_" and the name "S" ask for "a_S".
    // A new layout needs its own full set of these names.
    auto check = [this, &g](const char* name, TPoint at, TAction* action) {
        return std::make_unique<CCheckBut>(this, AnsiString(g.OptionPrefix) + name, Canvas(), OffsetX + at.x,
                                           OffsetY + at.y, action);
    };
    LevelButtons[0] = check("malo", g.LevelButton(0), A_Malo);
    LevelButtons[1] = check("srednio_g", g.LevelButton(1), A_Srednio);
    LevelButtons[2] = check("duzo_g", g.LevelButton(2), A_Duzo);
    SoundSButton = check("S", g.SoundButton(0), A_S);
    SoundZButton = check("Z_g", g.SoundButton(1), A_Z);
    SoundCButton = check("C_g", g.SoundButton(2), A_C);
    SoundDzButton = check("DZ_g", g.SoundButton(3), A_DZ);
    InitialButton = check("naglos", g.PositionButton(0), A_Naglos);
    MedialButton = check("srodglos_g", g.PositionButton(1), A_Srodglos);
    FinalButton = check("wyglos_g", g.PositionButton(2), A_Wyglos);
}

void TFormMain::CreateRecordings() {
    Recordings = std::make_unique<CNagData>();
    // The list keeps working with controls that this form owns, so the arrows and the scroll bar
    // must be made before this call.
    Recordings->CreateRows(this, Canvas(), {vL_Nazwisko, vL_Data, UpButton.get(), DownButton.get(), Scroll.get()});
    // Both of the recorder's callbacks lead to the stop handler, so what the recorder reports ends
    // in the same cleanup as a press of the stop button.
    const TNotifyEvent stop = Closure(this, &TFormMain::MPStopExecute);
    Recorder = std::make_unique<CNagrywanie>(Handle(), stop, stop);
}

// --- The tab strip and the panels ---

int16_t TFormMain::HitTestTab(int y) const {
    const auto& bands = Geometry().TabBands;
    for (size_t i = 0; i < bands.size(); ++i) {
        // Both edges belong to the band and the first match wins. With bands 0 to 49 and 50 to 99,
        // y 50 gives tab 2; a y in a gap between bands falls through to 0.
        if (y >= bands[i].Top && y <= bands[i].Bottom) return int16_t(i + 1);
    }
    return 0;
}

void TFormMain::DrawTabMenu() {
    // Guards the array index below: tab 1 uses picture 0, and a value outside the range would read
    // past the array.
    if (ActiveTab < TabLabelling || ActiveTab > TabRecordings) return;
    Canvas()->Draw(g_Menu->Left(), g_Menu->Top(), TabPicture[size_t(ActiveTab - 1)].get());
}

// Returns the live record, not a copy, so the option actions and the start button change the
// stored settings through it.
CUstGry& TFormMain::CurrentGameSettings() const {
    switch (ActiveTab) {
    case TabLabelling: return LabellingSettings;
    case TabDomino: return DominoSettings;
    case TabOddOneOut: return OddOneOutSettings;
    default: return HelicopterSettings;
    }
}

void TFormMain::ShowOptionButtons(const CUstGry& settings) {
    // Pairs each button with its state in the record. The buttons thus follow the settings and not
    // the clicks, and calling this again after any change or repaint gives the same picture.
    const std::pair<CCheckBut*, bool> buttons[] = {
        {LevelButtons[0].get(), settings.IsLevel(1)},
        {LevelButtons[1].get(), settings.IsLevel(2)},
        {LevelButtons[2].get(), settings.IsLevel(3)},
        {SoundSButton.get(), settings.HasSound(SoundS)},
        {SoundZButton.get(), settings.HasSound(SoundZ)},
        {SoundCButton.get(), settings.HasSound(SoundC)},
        {SoundDzButton.get(), settings.HasSound(SoundDz)},
        {InitialButton.get(), settings.HasPosition(int16_t(PositionInitial))},
        {MedialButton.get(), settings.HasPosition(int16_t(PositionMedial))},
        {FinalButton.get(), settings.HasPosition(int16_t(PositionFinal))},
    };
    for (const auto& [button, on] : buttons) {
        button->Show();
        button->SetState(on ? 1 : 0);
    }
}

void TFormMain::HideOptionButtons() {
    for (CCheckBut* button : {LevelButtons[0].get(), LevelButtons[1].get(), LevelButtons[2].get(), SoundSButton.get(),
                              SoundZButton.get(), SoundCButton.get(), SoundDzButton.get(), InitialButton.get(),
                              MedialButton.get(), FinalButton.get()})
        button->Hide();
}

void TFormMain::ShowCaptions() {
    for (CObiektGraficzny* caption : {TasksCaption.get(), SoundsCaption.get(), PositionsCaption.get()})
        caption->Draw(Canvas());
}

// Covers the captions with the pieces saved in PlaceCaptions, which removes them without
// repainting the whole window.
void TFormMain::HideCaptions() {
    for (CObiektGraficzny* caption : {TasksCaption.get(), SoundsCaption.get(), PositionsCaption.get()})
        caption->RestoreBackground(Canvas());
}

void TFormMain::ShowRecordingsPanel() {
    Recordings->ShowRows();
    vL_Nazwisko->Show();
    vL_Data->Show();
    UpButton->Show();
    DownButton->Show();
    Scroll->Show();
    // Shows either record and play or stop, depending on Busy, so this panel can be rebuilt in the
    // middle of a recording.
    ShowRecorderButtons();
    SetActiveControl(nullptr);
    // This tab has no game to start; HideRecordingsPanel brings the button back.
    StartButton->Hide();
}

void TFormMain::HideRecordingsPanel() {
    Recordings->HideRows();
    vL_Nazwisko->Hide();
    vL_Data->Hide();
    UpButton->Hide();
    DownButton->Hide();
    Scroll->Hide();
    // All three are hidden whatever Busy says. The tab strip refuses clicks while Busy is set, so
    // a running recording does not lose its stop button through a tab click.
    RecordButton->Hide();
    PlayButton->Hide();
    StopPlayButton->Hide();
    StartButton->Show();
}

// Runs on a tab change and on every repaint, so it must give the right panel whatever was shown
// before. The old panel goes first: both use the middle of the window, and restoring the captions'
// background last could paint over the new one.
void TFormMain::A_ZakladkaExecute(TObject*) {
    DrawTabMenu();
    if (ActiveTab == TabRecordings) {
        HideOptionButtons();
        HideCaptions();
        ShowRecordingsPanel();
    } else {
        HideRecordingsPanel();
        ShowCaptions();
        ShowOptionButtons(CurrentGameSettings());
    }
}

void TFormMain::g_MenuMouseDown(TObject*, TMouseButton, unsigned, int, int y) {
    // A running recording or playback keeps its panel, and with it the stop button, until it has
    // been stopped.
    if (Busy) return;
    PreviousTab = ActiveTab;
    // A click between the bands gives 0 and leaves the tab as it was. The panels are rebuilt only
    // when the tab really changes.
    if (const int16_t tab = HitTestTab(y)) ActiveTab = tab;
    if (ActiveTab != PreviousTab) A_Zakladka->Execute();
}

// --- The option buttons ---

void TFormMain::SetLevel(int16_t level) {
    CurrentGameSettings().Level = level;
    OptionsChanged();
}

void TFormMain::ToggleSound(int16_t bit) {
    // Exclusive or flips the one bit and leaves the rest: 5 with bit 4 becomes 1, and a second
    // click makes it 5 again. Clearing the last bit is allowed here; whether the choice suffices
    // is checked at the start of a game.
    CUstGry& settings = CurrentGameSettings();
    settings.Sounds = int16_t(settings.Sounds ^ bit);
    OptionsChanged();
}

void TFormMain::TogglePosition(int16_t bit) {
    CUstGry& settings = CurrentGameSettings();
    settings.Positions = int16_t(settings.Positions ^ bit);
    OptionsChanged();
}

// Shown first: a settings file that cannot be written must not leave the buttons behind.
void TFormMain::OptionsChanged() {
    ShowOptionButtons(CurrentGameSettings());
    SaveSettings(CurrentGameSettings());
}

// --- Painting, keys, the wheel and the window's life ---

void TFormMain::FormPaint(TObject*) {
    // This covers the whole window, panels included, so the tab action has to run after it to draw
    // them again.
    Canvas()->Draw(0, 0, Background.get());
    A_Zakladka->Execute();
    // The recorder is let go only when it is idle and its tab is not shown, so a repaint cannot
    // cut off a recording.
    if (ActiveTab != TabRecordings && !Recorder->IsBusy()) Recorder->Release();
}

void TFormMain::FormShow(TObject*) {
    if (!FormSplashScreen) return;
    // Holds the splash screen for two more seconds and blocks this thread meanwhile. The pointer
    // is cleared after the delete, so a later showing of the window returns at once.
    plat::Sleep(2000);
    delete FormSplashScreen;
    FormSplashScreen = nullptr;
}

void TFormMain::FormActivate(TObject*) {
    Recorder->Enable();
    Recorder->Release();
}

// A recording still running is saved now, while the program's folder is the current one.
void TFormMain::FormClose(TObject*, TCloseAction&) {
    Recorder->Close();
    SetHeight(1);
}

void TFormMain::FormKeyPress(TObject*, char& key) {
    if (key == char(VK_ESCAPE)) A_Stop->Execute();
}

// The wheel does not go through the arrow button, so the button's Ready flag is tested here. It is
// false while a recording runs, which keeps the rows where they are.
void TFormMain::FormMouseWheelUp(TObject*, unsigned, TPoint, bool&) {
    if (ActiveTab == TabRecordings && UpButton->Ready) Recordings->ScrollUp();
}

void TFormMain::FormMouseWheelDown(TObject*, unsigned, TPoint, bool&) {
    if (ActiveTab == TabRecordings && DownButton->Ready) Recordings->ScrollDown();
}

void TFormMain::UpArrowMouseUp(TObject*, TMouseButton, unsigned, int, int) { Recordings->ScrollUp(); }

void TFormMain::DownArrowMouseUp(TObject*, TMouseButton, unsigned, int, int) { Recordings->ScrollDown(); }

void TFormMain::A_StopExecute(TObject*) { Close(); }

void TFormMain::A_OprogramieExecute(TObject*) { FormOProgramie->ShowModal(); }

// --- Start ---

void TFormMain::A_StartExecute(TObject*) {
    CUstGry& settings = CurrentGameSettings();
    // Drops bits outside the mask before the words are selected. With a mask of 7, for example, 13
    // becomes 5. The record itself is changed, so the game sees the reduced values too.
    settings.Positions = int16_t(settings.Positions & PositionPartMask);
    settings.Sounds = int16_t(settings.Sounds & SoundPartMask);
    switch (ActiveTab) {
    case TabLabelling: RunLabelling(); break;
    case TabDomino: RunDomino(); break;
    case TabOddOneOut: RunOddOneOut(); break;
    case TabHelicopter: RunHelicopter(); break;
    default: break;
    }
    // Reached after the game has closed and also after a refused start, since the launching calls
    // return only when their window is gone.
    Recorder->Release();
}

void TFormMain::RunLabelling() {
    // Must come before the readiness check, which is to judge the words just selected and not
    // those left by another game. The other three launchers keep the same order.
    WordCatalogue->SelectPackages(LabellingSettings);
    Launch(TfmPodpisywanie::CanStart(), fmPodpisywanie);
}

void TFormMain::RunDomino() {
    WordCatalogue->SelectPackages(DominoSettings);
    Launch(fmDomino->CanStart(), fmDomino);
}

void TFormMain::RunOddOneOut() {
    WordCatalogue->SelectPackages(OddOneOutSettings);
    Launch(fmNiepasujacy->CanStart(), fmNiepasujacy);
}

void TFormMain::RunHelicopter() {
    WordCatalogue->SelectPackages(HelicopterSettings);
    Launch(fmHelikopter->CanStart(), fmHelikopter);
}

void TFormMain::Launch(bool ready, TForm* game) {
    if (!ready) {
        ShowMessage(MsgMoreSoundsOrPositions);
        return;
    }
    // ShowModal returns only when the game closes, so the recorder stays disabled for the whole
    // game. A refused start returns earlier and leaves it untouched.
    Recorder->Disable();
    game->ShowModal();
    Recorder->Enable();
}

void TFormMain::ShowMessage(int16_t code) {
    FormKomunikat->SetMessage(code);
    FormKomunikat->ShowModal();
}

// --- The recordings panel's buttons ---

void TFormMain::Refuse(int16_t code) {
    ShowMessage(code);
    SetActiveControl(nullptr);
}

void TFormMain::A_Rec_RecExecute(TObject*) {
    const int row = Recordings->GetSelectedRow();
    // Both refusals come before EnterRunningState, so the panel stays idle after the message. Row
    // -1 means that nothing is selected.
    if (row == -1) return Refuse(MsgChooseEntryAndName);
    if (Recordings->GetRowName(int16_t(row)).empty()) return Refuse(MsgEnterRecordingName);
    EnterRunningState();
    Recordings->SaveRow(int16_t(row));
    // Recorded also when the slot's file cannot be opened: a damaged recording is made afresh.
    Recorder->OpenFile(Recordings->GetRowFileName(int16_t(row)));
    Recorder->Record(RecordingLimitMs);
}

void TFormMain::A_Rec_PlayExecute(TObject*) {
    const int row = Recordings->GetSelectedRow();
    if (row == -1) return Refuse(MsgChooseEntryToPlay);
    const bool named = !Recordings->GetRowName(int16_t(row)).empty();
    const AnsiString file = Recordings->GetRowFileName(int16_t(row));
    // The tests run from left to right, so the disk is not asked about an empty file name. All
    // three failures give the same message.
    if (!named || file.empty() || !FileExists(file)) return Refuse(MsgNoRecording);
    EnterRunningState();
    if (Recorder->OpenFile(file)) Recorder->Play();
}

void TFormMain::MPStopExecute(TObject*) {
    // A recording that cannot be saved still ends: the panel is idle before it is reported.
    const std::exception_ptr unsaved = Attempt([this] { Recorder->Stop(); });
    // Runs whether or not the stop succeeded, because a failure was caught above and kept. The
    // steps below therefore always find a closed recorder.
    Recorder->Close();
    // Cleared before the next call, which chooses the buttons by this flag.
    Busy = false;
    ShowRecorderButtons();
    SetWaitingButtonsReady(true);
    if (unsaved) std::rethrow_exception(unsaved);
}

void TFormMain::EnterRunningState() {
    // Set first: ShowRecorderButtons reads it, and a repaint from here on must bring up the stop
    // button.
    Busy = true;
    ShowRecorderButtons();
    SetWaitingButtonsReady(false);
}

// Idle: record and play; running: stop alone. The stop button overlaps the other two, so
// what goes is hidden before what comes is shown. A repaint while a recording runs keeps
// it running and the stop button in reach.
void TFormMain::ShowRecorderButtons() {
    if (Busy) {
        RecordButton->Hide();
        PlayButton->Hide();
        StopPlayButton->Show();
    } else {
        StopPlayButton->Hide();
        RecordButton->Show();
        PlayButton->Show();
    }
}

// Covers the buttons that stay visible during a recording but must not react. Record and play are
// missing because they are hidden then, and start because this tab hides it anyway.
void TFormMain::SetWaitingButtonsReady(bool ready) {
    for (CPrzyciskP* button : {AboutButton.get(), ExitButton.get(), UpButton.get(), DownButton.get()})
        button->Ready = ready;
}
