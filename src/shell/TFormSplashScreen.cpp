/*
 * Builds the start-up window in its constructor and paints it. Both labels are made hidden first,
 * then the picture is loaded, and only a failed load brings the labels up. That one outcome
 * decides the window's size, what it shows and whether its background is erased.
 */
#include "shell/TFormSplashScreen.h"

#include "platform/backend/Backend.h"
#include "platform/gfx/TJPEGImage.h"
#include "platform/sys/Paths.h"

using namespace plat;

TFormSplashScreen* FormSplashScreen = nullptr;

namespace {
constexpr int DesignWidth = 600;
constexpr int DesignHeight = 348;
const char* const PictureFile = "Data\\Intf\\Spec\\mT_Splh.xji";
}  // namespace

TFormSplashScreen::TFormSplashScreen(TComponent* owner) : TForm(owner) {
    Color = clLime;
    SetClientSize(DesignWidth, DesignHeight);
    OnPaint = Closure(this, &TFormSplashScreen::FormPaint);

    lbTytul = new TLabel(this);
    lbTytul->SetParent(this);
    lbTytul->AutoSize = false;
    lbTytul->Alignment = taCenter;
    lbTytul->Font = {"Arial", 29, 0, clWindowText};
    lbTytul->SetBounds(0, 32, 601, 41);
    lbTytul->Hide();

    lbBladTekst = new TLabel(this);
    lbBladTekst->SetParent(this);
    lbBladTekst->Font = {"MS Sans Serif", 13, fsBold, clRed};
    lbBladTekst->SetBounds(8, 8, 0, 0);
    lbBladTekst->SetCaption("Brak zasobów!");
    lbBladTekst->Hide();

    SetCaption("Gadulinki Kwadro Splash");
    Picture = new TBitmap;
    const bool loaded = LoadPicture();

    const TSize screen = TheBackend().ScreenSize();
    // Centring comes after the load because LoadPicture changes the client size to that of the
    // picture. Done earlier, it would centre the design size instead.
    SetBounds((screen.cx - Width()) / 2, (screen.cy - Height()) / 2, Width(), Height());

    if (!loaded) {
        lbTytul->Show();
        lbBladTekst->Show();
        lbTytul->SetCaption("Gadulinki Kwadro");
    }
}

TFormSplashScreen::~TFormSplashScreen() { delete Picture; }

// The picture is looked up relative to the folder the program was started in.
bool TFormSplashScreen::LoadPicture() {
    // With no file the bitmap stays empty and the window keeps its 600 x 348 design size.
    if (!FileExists(PictureFile)) return false;
    try {
        TJPEGImage jpeg;
        jpeg.LoadFromFile(PictureFile);
        Picture->Assign(&jpeg);
        SetClientSize(Picture->Width(), Picture->Height());
        return true;
    } catch (const std::exception&) {
        // A load can fail after the bitmap was touched, so it is emptied, and FormPaint then has
        // nothing to draw over the green.
        Picture->SetSize(0, 0);
        return false;
    }
}

void TFormSplashScreen::FormPaint(TObject*) { Canvas()->Draw(0, 0, Picture); }

void TFormSplashScreen::WndProc(TMessage& message) {
    // The picture covers the window; the green shows only behind the error note.
    if (message.Msg == WM_ERASEBKGND && !lbBladTekst->Visible()) return;
    TForm::WndProc(message);
}
