/*
 * Shows the results of a finished game in a borderless rounded window and reports whether the
 * player wants another. Build creates the labels, pictures and buttons once, and FormShow fills in
 * the figures and the grade's background from GameStatistics each time the window appears.
 * FormPaint then draws that background. The answer leaves through ModalResult: mrOk to start
 * again, mrCancel to stop.
 */
#include "games/summary/TfmKoniecGry.h"

#include "core/CBlad.h"
#include "core/CStatRec.h"
#include "platform/ui/Region.h"

using namespace plat;

TfmKoniecGry* fmKoniecGry = nullptr;

namespace {

constexpr int ClientW = 600;
constexpr int ClientH = 450;
constexpr int RegionInset = 5;
constexpr int CornerSize = 50;

const TFont LabelFont{"Arial Black", 19, fsBold, clWindowText};
constexpr int LabelHeight = 27;
constexpr int CaptionLeft = 88;
// The value labels keep their right edge at 422 whatever they show.
constexpr int ValueLeft = 408;
// 408 + 14 gives the right edge of 422.
constexpr int ValueDesignWidth = 14;
constexpr int RowTime = 203;
constexpr int RowGood = 232;
constexpr int RowBad = 263;
constexpr int RowHints = 296;

// The order matters: PictureForGrade takes index 2 for GradeHigh, 1 for GradeMiddle and 0 for the
// rest.
const char* const GradeFiles[] = {"Data/Intf/Spec/mStatsB.xji", "Data/Intf/Spec/mStatsM.xji",
                                  "Data/Intf/Spec/mStatsG.xji"};

}  // namespace

// A failure while the form is built, such as a grade picture that cannot be loaded, reaches the
// caller as a CBlad. Members are gone by the time the handler runs.
TfmKoniecGry::TfmKoniecGry(TComponent* owner) try : TForm(owner) {
    Build();
} catch (...) {
    throw CBlad(ErrNoResources);
}

TLabel* TfmKoniecGry::MakeLabel(int left, int top, const AnsiString& caption) {
    // The form is the label's owner and frees it, so the pointers kept in the members must not be
    // deleted.
    auto* label = new TLabel(this);
    label->SetParent(this);
    label->Font = LabelFont;
    label->Transparent = true;
    label->SetBounds(left, top, 0, LabelHeight);
    label->SetCaption(caption);
    return label;
}

TLabel* TfmKoniecGry::MakeValueLabel(int top) {
    TLabel* label = MakeLabel(ValueLeft, top, "");
    // Alignment and bounds are set before the text, so the figures are laid out against the right
    // edge.
    label->Alignment = taRightJustify;
    label->SetBounds(ValueLeft, top, ValueDesignWidth, LabelHeight);
    label->SetCaption("0");
    return label;
}

void TfmKoniecGry::Build() {
    BorderStyle = bsNone;
    Position = poDesktopCenter;
    SetClientSize(ClientW, ClientH);
    // Needs the final client size, so it follows SetClientSize. The region runs from 5, 5 to 600,
    // 450, and corner ellipses of 50 give a radius of 25.
    SetWindowRgn(this, CreateRoundRectRgn(RegionInset, RegionInset, ClientWidth(), ClientHeight(), CornerSize,
                                          CornerSize),
                 true);

    A_OdNowa = new TAction(this);
    A_OdNowa->OnExecute = Closure(this, &TfmKoniecGry::A_OdNowaExecute);
    A_Stop = new TAction(this);
    A_Stop->OnExecute = Closure(this, &TfmKoniecGry::A_StopExecute);
    OnShow = Closure(this, &TfmKoniecGry::FormShow);
    OnPaint = Closure(this, &TfmKoniecGry::FormPaint);
    OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
    OnMouseDown = [this](TObject* sender, TMouseButton button, unsigned shift, int x, int y) {
        FormMouseDown(sender, button, shift, x, y);
    };

    Label3 = MakeLabel(CaptionLeft, RowTime, "Czas gry:");
    Label4 = MakeLabel(CaptionLeft, RowGood, "Poprawne rozwiązania:");
    Label6 = MakeLabel(CaptionLeft, RowBad, "Błędne rozwiązania:");
    Label2 = MakeLabel(CaptionLeft, RowHints, "Liczba podpowiedzi:");
    lab_Czas = MakeValueLabel(RowTime);
    lab_Dobre = MakeValueLabel(RowGood);
    lab_Zle = MakeValueLabel(RowBad);
    lab_Pomoc = MakeValueLabel(RowHints);

    // Must exist before the buttons below, which are given its canvas.
    Background = std::make_unique<TBitmap>();
    for (size_t i = 0; i < GradePicture.size(); ++i) {
        GradePicture[i] = std::make_unique<TJPEGImage>();
        // All three pictures are loaded now, so a missing one stops the form from being made
        // instead of failing when results are shown.
        GradePicture[i]->LoadFromFile(GradeFiles[i]);
    }
    StartButton = std::make_unique<CPrzyciskP>(this, "start", Canvas(), Background->Canvas(), 235, 340, A_OdNowa);
    StopButton = std::make_unique<CPrzyciskP>(this, "stop", Canvas(), Background->Canvas(), 325, 340, A_Stop);
}

const TJPEGImage* TfmKoniecGry::PictureForGrade(int grade) const {
    switch (grade) {
    case GradeHigh: return GradePicture[2].get();
    case GradeMiddle: return GradePicture[1].get();
    // Any other grade gets the first picture, so after Build the result is never null.
    default: return GradePicture[0].get();
    }
}

void TfmKoniecGry::FormShow(TObject*) {
    lab_Pomoc->SetCaption(GameStatistics->GetHelpText());
    lab_Czas->SetCaption(GameStatistics->GetTimeText());
    lab_Dobre->SetCaption(GameStatistics->GetGoodText());
    lab_Zle->SetCaption(GameStatistics->GetBadText());
    // The bitmap is refilled, not replaced, because the buttons keep working with the canvas they
    // got in Build.
    Background->Assign(PictureForGrade(GameStatistics->GetGrade()));
}

void TfmKoniecGry::FormPaint(TObject*) { Canvas()->Draw(0, 0, Background.get()); }

// Setting a result other than zero ends the modal display, so neither action needs to close the
// form.
void TfmKoniecGry::A_OdNowaExecute(TObject*) { ModalResult = mrOk; }

void TfmKoniecGry::A_StopExecute(TObject*) { ModalResult = mrCancel; }

void TfmKoniecGry::FormKeyPress(TObject*, char& key) {
    // Escape does the same as the stop button.
    if (key == char(VK_ESCAPE)) A_Stop->Execute();
}

// A borderless window has no caption to drag: the press is turned into one.
void TfmKoniecGry::FormMouseDown(TObject*, TMouseButton button, unsigned, int, int) {
    if (button != mbLeft) return;
    // Ends the press for the form first: the system's move loop takes the real release, and the
    // form would otherwise still think the button is down.
    SendMessage(Handle(), WM_LBUTTONUP, 0, 0);
    SendMessage(Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void TfmKoniecGry::WndProc(TMessage& message) {
    // FormPaint covers the window with the picture, so erasing first would only make it flicker.
    if (message.Msg == WM_ERASEBKGND) return;
    TForm::WndProc(message);
}
