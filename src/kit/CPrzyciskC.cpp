/*
 * Listens to the messages of an image control and turns them into pictures. ImageWindowProc picks
 * a picture, Draw lays it into the scene, the rectangle is copied to the form, and the message
 * then goes on to the control's former procedure.
 */
#include "kit/CPrzyciskC.h"

#include "core/CBlad.h"
#include "kit/OffscreenCanvas.h"

// Pictures is declared before Current, so the normal picture exists when Current takes its
// address.
CPrzyciskC::CPrzyciskC(plat::TForm* form, const plat::AnsiString& name, plat::TCanvas* canvas, int x, int y,
                       plat::TAction* action) try
    : Pictures(name), Current(Pictures.PictureNormal.get()), Canvas(canvas), Form(form) {
    Image = std::make_unique<plat::TImage>(nullptr);
    Image->SetParent(form);
    Image->SetBounds(x, y, ButtonWidth, ButtonHeight);
    Image->SetVisible(true);
    if (action) Image->OnClick = action->OnExecute;
    SavedWindowProc = Image->WindowProc;
    Image->WindowProc = [this](plat::TMessage& m) { ImageWindowProc(m); };
} catch (...) {
    throw CBlad(ErrNoResources);
}

CPrzyciskC::~CPrzyciskC() {
    // The replacement procedure captures this object, so the former one goes back before the
    // members are destroyed.
    Image->WindowProc = SavedWindowProc;
    Image->OnClick = nullptr;
}

void CPrzyciskC::Draw() { DrawMasked(Canvas, Image->Left(), Image->Top(), Pictures.Mask.get(), Current); }

void CPrzyciskC::Show() {
    Image->SetVisible(true);
    Draw();
}

void CPrzyciskC::Hide() { Image->SetVisible(false); }

void CPrzyciskC::ImageWindowProc(plat::TMessage& message) {
    if (DropsMouseEnter(message.Msg, Form) || message.Msg == plat::WM_LBUTTONDBLCLK) return;
    if (Image->Visible()) {
        // A message without a picture leaves Current alone, so a later Draw repeats the last state
        // shown.
        if (const plat::TBitmap* picture = Pictures.For(message.Msg, true)) {
            Current = picture;
            Draw();
            const plat::TRect area = plat::Bounds(Image->Left(), Image->Top(), ButtonWidth, ButtonHeight);
            // Scene and form share coordinates, hence one rectangle for source and target.
            Form->Canvas()->CopyRect(area, Canvas, area);
        }
    }
    SavedWindowProc(message);
}
