#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "core/CUstGry.h"
#include "kit/CCheckBut.h"
#include "kit/CObiektGraficzny.h"
#include "kit/CPrzyciskP.h"
#include "kit/CScrollBar.h"
#include "platform/gfx/TBitmap.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TForm.h"
#include "platform/ui/TLabel.h"
#include "platform/ui/TPaintBox.h"
#include "recording/CNagData.h"
#include "recording/CNagrywanie.h"

// PreviousTab: the tab before the last click on the tab strip.
extern int16_t PreviousTab;

// The main window over the whole screen: the layout centred on black with the tab strip
// on the right, the selected game's settings as option buttons under three captions or
// the recordings panel in the middle, and the about, exit and start buttons below. Every
// repaint draws the background and re-establishes the selected tab's panel. A changed
// option is written to the settings file at once; the selected tab never is.
class TFormMain : public plat::TForm {
public:
    // Raises CBlad ErrNoResources when a tab picture, a caption, a button, the recordings
    // list or the recorder cannot be made; a missing background leaves it black.
    explicit TFormMain(plat::TComponent* owner);
    ~TFormMain() override;

    plat::TPaintBox* g_Menu;
    plat::TLabel* vL_Nazwisko;
    plat::TLabel* vL_Data;

    plat::TAction* A_Stop;
    plat::TAction* A_Start;
    plat::TAction* A_Oprogramie;
    plat::TAction* A_Rec_Rec;
    plat::TAction* A_Rec_Play;
    plat::TAction* MPStop;
    plat::TAction* A_Malo;
    plat::TAction* A_Srednio;
    plat::TAction* A_Duzo;
    plat::TAction* A_S;
    plat::TAction* A_Z;
    plat::TAction* A_C;
    plat::TAction* A_DZ;
    plat::TAction* A_Naglos;
    plat::TAction* A_Srodglos;
    plat::TAction* A_Wyglos;
    plat::TAction* A_Zakladka;

    std::unique_ptr<CPrzyciskP> ExitButton, StartButton, AboutButton, PlayButton, StopPlayButton, RecordButton;
    // Index level - 1.
    std::array<std::unique_ptr<CCheckBut>, 3> LevelButtons;
    std::unique_ptr<CCheckBut> FinalButton, InitialButton, MedialButton;
    std::unique_ptr<CCheckBut> SoundSButton, SoundZButton, SoundCButton, SoundDzButton;
    // Screen-sized.
    std::unique_ptr<plat::TBitmap> Background;
    // The tab strip with tab 1 to 5 selected, index tab - 1.
    std::array<std::unique_ptr<plat::TBitmap>, 5> TabPicture;
    std::unique_ptr<CObiektGraficzny> TasksCaption, PositionsCaption, SoundsCaption;
    plat::TWndMethod SavedWindowProc;
    // A recording or playback started from the recordings panel has not been stopped.
    bool Busy = false;
    std::unique_ptr<CNagrywanie> Recorder;
    std::unique_ptr<CNagData> Recordings;
    int32_t LayoutWidth, LayoutHeight, OffsetX, OffsetY;
    std::unique_ptr<CPrzyciskP> UpButton, DownButton;
    std::unique_ptr<CScrollBar> Scroll;

    void MainWindowProc(plat::TMessage& message);

    // The tab 1 to 5 whose band holds y (strip coordinates), or 0.
    int16_t HitTestTab(int y) const;
    void DrawTabMenu();
    // The record of ActiveTab; any tab other than 1 to 3 gives the Helicopter's.
    CUstGry& CurrentGameSettings() const;
    void ShowOptionButtons(const CUstGry& settings);
    void HideOptionButtons();
    void ShowCaptions();
    void HideCaptions();
    void ShowRecordingsPanel();
    void HideRecordingsPanel();
    void RunLabelling();
    void RunDomino();
    void RunOddOneOut();
    void RunHelicopter();

    void FormPaint(plat::TObject* sender);
    void FormShow(plat::TObject* sender);
    void FormActivate(plat::TObject* sender);
    void FormClose(plat::TObject* sender, plat::TCloseAction& action);
    void FormKeyPress(plat::TObject* sender, char& key);
    void FormMouseWheelUp(plat::TObject* sender, unsigned shift, plat::TPoint position, bool& handled);
    void FormMouseWheelDown(plat::TObject* sender, unsigned shift, plat::TPoint position, bool& handled);
    void g_MenuMouseDown(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void UpArrowMouseUp(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void DownArrowMouseUp(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);

    void A_StartExecute(plat::TObject* sender);
    // Closing the main window ends the program: Esc, the exit button, and an ending from
    // outside all come here.
    void A_StopExecute(plat::TObject* sender);
    void A_OprogramieExecute(plat::TObject* sender);
    void A_ZakladkaExecute(plat::TObject* sender);
    void A_Rec_RecExecute(plat::TObject* sender);
    void A_Rec_PlayExecute(plat::TObject* sender);
    void MPStopExecute(plat::TObject* sender);

private:
    void MakeActions();
    void MakeControls();
    void LoadPictures();
    void PlaceCaptions();
    void CreateButtons();
    void CreateOptionButtons();
    void CreateRecordings();
    // The option actions: a level, or a sound or position bit toggled, in the current
    // game's record, which the buttons then show and the settings file keeps.
    void SetLevel(int16_t level);
    void ToggleSound(int16_t bit);
    void TogglePosition(int16_t bit);
    void OptionsChanged();
    // The readiness check failed or passed: message 3, or the game shown modally with the
    // recorder disabled meanwhile.
    void Launch(bool ready, plat::TForm* game);
    // The record, play and stop buttons and the ready flags of the buttons that must wait.
    void EnterRunningState();
    void ShowRecorderButtons();
    void SetWaitingButtonsReady(bool ready);
    void ShowMessage(int16_t code);
    // The message, then no control keeps the keyboard.
    void Refuse(int16_t code);
};

extern TFormMain* FormMain;
