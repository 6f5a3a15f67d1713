/*
 * Shows a short message in a borderless, round-cornered window painted with a picture. The
 * constructor builds everything once through Build; SetMessage then chooses the text by its code,
 * and the stop button's action closes the window. Presses on the form and on the text both end in
 * StartDragging, which lets the user move it.
 */
#include "shell/TFormKomunikat.h"

#include "core/CBlad.h"
#include "geometry/MessageGeometry.h"
#include "platform/gfx/TJPEGImage.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Region.h"

using namespace plat;

TFormKomunikat* FormKomunikat = nullptr;

namespace {

AnsiString MessageText(int16_t code) {
    switch (code) {
    case MsgMoreSounds: return "Proszę wybrać większą liczbę głosek.";
    case MsgMorePositions: return "Proszę wybrać większą liczbę pozycji głosek.";
    case MsgMoreSoundsOrPositions: return "Proszę wybrać większą liczbę głosek lub pozycji.";
    case MsgChooseEntryAndName: return "Proszę wybrać pozycję i wprowadzić nazwę nagrania.";
    case MsgEnterRecordingName: return "Proszę wprowadzić nazwę dla nagrania.";
    case MsgChooseEntryToPlay: return "Proszę wybrać pozycję do odtworzenia.";
    case MsgNoRecording: return "Brak nagrania dla wybranej pozycji.";
    // An unknown code still gives a text, so the window never comes up blank.
    default: return "Błąd.";
    }
}

}  // namespace

// The try covers the base class and the members as well as Build, so any failure leaves as the
// same CBlad. The members are already destroyed when the handler runs, so it must not touch them.
TFormKomunikat::TFormKomunikat(TComponent* owner) try : TForm(owner) {
    Build();
} catch (...) {
    throw CBlad(ErrNoResources);
}

void TFormKomunikat::Build() {
    const MessageGeometry& g = MessageLayout;
    BorderStyle = bsNone;
    Position = poMainFormCenter;
    SetClientSize(g.Client.cx, g.Client.cy);
    // The region is cut from the client size, so the size has to be set first.
    SetWindowRgn(this, CreateRoundRectRgn(0, 0, ClientWidth(), ClientHeight(), g.CornerSize, g.CornerSize), true);

    A_Stop = new TAction(this);
    A_Stop->OnExecute = Closure(this, &TFormKomunikat::A_StopExecute);
    OnPaint = Closure(this, &TFormKomunikat::FormPaint);
    OnMouseDown = [this](TObject* sender, TMouseButton button, unsigned shift, int x, int y) {
        FormMouseDown(sender, button, shift, x, y);
    };

    vL_Komunikat = new TLabel(this);
    vL_Komunikat->SetParent(this);
    // With AutoSize off a new caption keeps the layout's rectangle, and Paint wraps the text to
    // its width.
    vL_Komunikat->AutoSize = false;
    vL_Komunikat->WordWrap = true;
    vL_Komunikat->Alignment = taCenter;
    vL_Komunikat->Transparent = true;
    vL_Komunikat->Font = {"Arial Black", 16, fsBold, clWindowText};
    vL_Komunikat->SetBounds(g.Text.Left, g.Text.Top, g.Text.Width(), g.Text.Height());
    // The label takes the mouse over its own area, so it needs a handler of its own for dragging
    // to work there too.
    vL_Komunikat->OnMouseDown = [this](TObject* sender, TMouseButton button, unsigned shift, int x, int y) {
        vL_KomunikatMouseDown(sender, button, shift, x, y);
    };

    Background = std::make_unique<TBitmap>();
    if (!FileExists(g.PictureFile)) throw CBlad(ErrNoResources);
    TJPEGImage picture;
    picture.LoadFromFile(g.PictureFile);
    Background->Assign(&picture);
    // Comes last because it is given the background's canvas, which must hold the picture by then,
    // and A_Stop.
    StopButton = std::make_unique<CPrzyciskP>(this, "stop", Canvas(), Background->Canvas(), g.StopButton().x,
                                              g.StopButton().y, A_Stop);
}

void TFormKomunikat::SetMessage(int16_t code) {
    MessageCode = code;
    vL_Komunikat->SetCaption(MessageText(code));
}

void TFormKomunikat::A_StopExecute(TObject*) { Close(); }

void TFormKomunikat::FormPaint(TObject*) { Canvas()->Draw(0, 0, Background.get()); }

void TFormKomunikat::FormMouseDown(TObject*, TMouseButton button, unsigned, int, int) { StartDragging(button); }

void TFormKomunikat::vL_KomunikatMouseDown(TObject*, TMouseButton button, unsigned, int, int) {
    StartDragging(button);
}

// A borderless window has no caption to drag: the press is turned into one.
void TFormKomunikat::StartDragging(TMouseButton button) {
    if (button != mbLeft) return;
    // The button-up ends the press the window has already received. The caption press then starts
    // the system's own move loop, and that call returns only when the move is over.
    SendMessage(Handle(), WM_LBUTTONUP, 0, 0);
    SendMessage(Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}
