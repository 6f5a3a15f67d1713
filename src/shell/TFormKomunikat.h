#pragma once
#include <cstdint>
#include <memory>

#include "kit/CPrzyciskP.h"
#include "platform/gfx/TBitmap.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TForm.h"
#include "platform/ui/TLabel.h"

constexpr int16_t MsgMoreSounds = 1;
constexpr int16_t MsgMorePositions = 2;
constexpr int16_t MsgMoreSoundsOrPositions = 3;
constexpr int16_t MsgChooseEntryAndName = 10;
constexpr int16_t MsgEnterRecordingName = 11;
constexpr int16_t MsgChooseEntryToPlay = 20;
constexpr int16_t MsgNoRecording = 21;

// The program's own message box for what the user can mend while the program runs: a
// Polish text chosen by a code on a rounded borderless picture with one stop button. The
// mouse drags it by the picture or by the text; no key closes it. Callers set the code,
// then show it modally.
class TFormKomunikat : public plat::TForm {
public:
    // Raises CBlad ErrNoResources when its picture is missing or a button cannot be made.
    explicit TFormKomunikat(plat::TComponent* owner);

    plat::TLabel* vL_Komunikat;
    plat::TAction* A_Stop;

    std::unique_ptr<CPrzyciskP> StopButton;
    std::unique_ptr<plat::TBitmap> Background;
    int16_t MessageCode = 0;

    // Shows the code's text; a code not in the table shows "Błąd.".
    void SetMessage(int16_t code);

    void A_StopExecute(plat::TObject* sender);
    void FormPaint(plat::TObject* sender);
    void FormMouseDown(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);
    void vL_KomunikatMouseDown(plat::TObject* sender, plat::TMouseButton button, unsigned shift, int x, int y);

private:
    void Build();
    void StartDragging(plat::TMouseButton button);
};

extern TFormKomunikat* FormKomunikat;
