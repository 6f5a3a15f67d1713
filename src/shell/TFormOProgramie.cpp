/*
 * Shows the about page over the whole screen, with a background, a logo, credit labels and a stop
 * button; that button or Esc closes it. The constructor makes the labels before the pictures,
 * because LoadPictures writes the version text into one of them. FormResize sets the label
 * positions in a chain, each later label taking its place from earlier ones, so the order of its
 * calls matters. The two link labels pass an address to the system to open. Background erasing is
 * dropped, since FormPaint covers the window.
 */
#include "shell/TFormOProgramie.h"

#include "core/CBlad.h"
#include "core/CDisplay.h"
#include "geometry/AboutGeometry.h"
#include "platform/gfx/TJPEGImage.h"
#include "platform/gfx/TextRenderer.h"
#include "platform/sys/ShellOpen.h"

using namespace plat;

TFormOProgramie* FormOProgramie = nullptr;

namespace {

const TFont TextFont{"Tahoma", 11, 0, clWhite};
const TFont ListFont{"Tahoma", 11, fsBold, clWhite};
const TFont MakerFont{"Tahoma", 13, fsBold, clWhite};
// A light blue, readable on the dark page.
const TFont LinkFont{"MS Sans Serif", 11, fsBold | fsUnderline, RGB(110, 175, 255)};

const char* const WebPage = "https://example.org/";
// In the subject, %20 is the encoded space, so the mail opens with "Gadulinki Kwadro".
const char* const MailMessage = "mailto:kontakt@example.org?subject=Gadulinki%20Kwadro";

}  // namespace

TFormOProgramie::TFormOProgramie(TComponent* owner) : TForm(owner) {
    BorderStyle = bsNone;
    Color = clBlack;
    Font = TextFont;
    A_Stop = new TAction(this);
    A_Stop->OnExecute = Closure(this, &TFormOProgramie::A_StopExecute);
    OnPaint = Closure(this, &TFormOProgramie::FormPaint);
    OnResize = Closure(this, &TFormOProgramie::FormResize);
    OnKeyPress = [this](TObject* sender, char& key) { FormKeyPress(sender, key); };
    imgLogo = new TImage(this);
    imgLogo->SetParent(this);
    imgLogo->AutoSize = true;
    MakeLabels();

    SetCaption("Paplaniki Kwadro");
    // The labels must exist by now: a change of size may call FormResize, which reads them all.
    SetBounds(0, 0, Display.ScreenWidth, Display.ScreenHeight);
    try {
        LoadPictures();
    } catch (...) {
        throw CBlad(ErrNoResources);
    }
}

// The font is set before the text, so the width that FormResize later centres by is that of the
// text in its final font. Transparency lets the background picture show through.
TLabel* TFormOProgramie::MakeLabel(const AnsiString& caption, const TFont& font) {
    auto* label = new TLabel(this);
    label->SetParent(this);
    label->Transparent = true;
    label->Font = font;
    label->SetCaption(caption);
    return label;
}

// Starts with an empty text and turns automatic sizing off before the real one goes in, so the
// text cannot change the box. Centring and word wrap both need this fixed width.
TLabel* TFormOProgramie::MakeFixedLabel(const AnsiString& caption, const TFont& font, int width, int height) {
    TLabel* label = MakeLabel("", font);
    label->AutoSize = false;
    label->SetBounds(0, 0, width, height);
    label->SetCaption(caption);
    return label;
}

// The texts stand for the maker's own; none of them is a real person's or company's.
void TFormOProgramie::MakeLabels() {
    const int line = FontLineHeight(TextFont);
    // Empty for now; LoadPictures fills it in. The fixed width of 150 keeps its place independent
    // of the version text, which is centred inside the box.
    LabelVer = MakeFixedLabel("", TextFont, 150, line);
    LabelVer->Alignment = taCenter;
    LabelPrawa1 = MakeLabel("Prawa autorskie: Nazwa Wydawcy", TextFont);
    LabelPrawa2 = MakeLabel("Wszelkie prawa zastrzeżone.", TextFont);
    LabelISBN = MakeFixedLabel("ISBN 000-00-00000-00-0", TextFont, 274, line);
    LabelISBN->Alignment = taCenter;
    LabelKontakt = MakeLabel("Kontakt:", TextFont);
    LabelF1 = MakeLabel("Nazwa Wydawcy", MakerFont);
    LabelF2 = MakeLabel("ul. Przykładowa 1", MakerFont);
    LabelF3 = MakeLabel("00-000 Miejscowość", MakerFont);
    LabelF4 = MakeLabel("tel. 00 000 00 00", MakerFont);
    LabelF5 = MakeLabel("tel. 000 000 000", MakerFont);
    LabelF6 = MakeLabel("www.example.org", LinkFont);
    LabelF6->Cursor = crHandPoint;
    LabelF6->OnClick = Closure(this, &TFormOProgramie::Label11Click);
    LabelF7 = MakeLabel("kontakt@example.org", LinkFont);
    LabelF7->Cursor = crHandPoint;
    LabelF7->OnClick = Closure(this, &TFormOProgramie::Label12Click);
    LabelAut = MakeLabel("Autorzy:", TextFont);
    LabelAutList = MakeFixedLabel("Autor Pierwszy, Autor Drugi, Autor Trzeci", ListFont, 315, 40);
    LabelAutList->WordWrap = true;
    LabelKons = MakeLabel("Konsultacja:", TextFont);
    LabelKonsList = MakeFixedLabel("Konsultant Pierwszy, Konsultant Drugi", ListFont, 320, 33);
    LabelKonsList->WordWrap = true;
    LabelTest = MakeLabel("Testy:", TextFont);
    // The test heading and its list are hidden but still placed in FormResize, so they would stand
    // in the right spot if shown.
    LabelTest->Hide();
    LabelTestList = MakeFixedLabel("Tester Pierwszy", ListFont, 256, 17);
    LabelTestList->WordWrap = true;
    LabelTestList->Hide();
}

void TFormOProgramie::LoadPictures() {
    const AboutGeometry& g = AboutLayouts.For(Display.LayoutMode);
    const int x0 = Display.OffsetX, y0 = Display.OffsetY;
    Background = std::make_unique<TBitmap>();
    Display.LoadBackground(Background.get(), g.BackgroundFile);
    TJPEGImage logo;
    logo.LoadFromFile(g.LogoFile);
    imgLogo->SetPicture(&logo);
    // With automatic sizing on, the control has taken the logo's size from the picture set just
    // before. Passing that size back moves the logo without stretching it.
    imgLogo->SetBounds(x0 + g.Logo.x, y0 + g.Logo.y, imgLogo->Width(), imgLogo->Height());
    // Needs the background's canvas, so it comes after the background has been loaded.
    StopButton = std::make_unique<CPrzyciskP>(this, "stop", Canvas(), Background->Canvas(), x0 + g.StopButton().x,
                                              y0 + g.StopButton().y, A_Stop);
    LabelVer->SetCaption("Wersja 1.0");
}

void TFormOProgramie::FormResize(TObject*) {
    const AboutGeometry& g = AboutLayouts.For(Display.LayoutMode);
    // The centre of the layout in window coordinates. With an offset of 100 and a layout 800 wide
    // it is 500, and the version label, 150 wide, starts at 425.
    const int cx = Display.OffsetX + g.LayoutWidth / 2;
    auto place = [](TLabel* label, int top, int left) {
        label->SetTop(top);
        label->SetLeft(left);
    };
    place(LabelVer, Display.OffsetY + g.VersionTop(), cx - LabelVer->Width() / 2);
    place(LabelPrawa1, LabelVer->Top() + 24, cx - LabelPrawa1->Width() / 2);
    place(LabelPrawa2, LabelPrawa1->Top() + 14, cx - LabelPrawa2->Width() / 2);
    place(LabelISBN, LabelPrawa2->Top() + 14, cx - LabelISBN->Width() / 2);
    // The contact heading and the maker's name stand side by side, centred together.
    place(LabelKontakt, LabelPrawa2->Top() + 40, cx - (LabelKontakt->Width() / 2 + LabelF1->Width() / 2 + 6));
    // With the centre at 500, a heading 60 wide and a name 140 wide, the heading starts at 394 and
    // the name at 460, which leaves a gap of 6.
    place(LabelF1, LabelKontakt->Top(), LabelKontakt->Left() + LabelKontakt->Width() + 6);
    TLabel* const below[] = {LabelF2, LabelF3, LabelF4, LabelF5, LabelF6, LabelF7};
    const TLabel* above = LabelF1;
    // Each line stands 16 below the one before it, at the name's left edge. A name at top 300 puts
    // the first of these at 316 and the last at 396.
    for (TLabel* label : below) {
        place(label, above->Top() + 16, LabelF1->Left());
        above = label;
    }
    // Each heading ends left of the contact lines, its list starts right of it.
    place(LabelAut, LabelF7->Top() + 20, LabelF2->Left() - LabelAut->Width() - 6);
    // The widths and gaps cancel out, so the list starts exactly at the contact lines' left edge.
    // With that edge at 460 and a heading 50 wide, the heading starts at 404 and the list at 460.
    place(LabelAutList, LabelAut->Top(), LabelAut->Left() + LabelAut->Width() + 6);
    // The step down uses the list's fixed height, 40 plus a gap of 6, and not the number of lines
    // its text fills. A longer list needs a greater height in MakeLabels, or its text is cut off.
    place(LabelKons, LabelAutList->Top() + LabelAutList->Height() + 6, LabelF2->Left() - LabelKons->Width() - 6);
    place(LabelKonsList, LabelKons->Top(), LabelKons->Left() + LabelKons->Width() + 6);
    place(LabelTest, LabelKonsList->Top() + LabelKonsList->Height() + 6, LabelF2->Left() - LabelTest->Width() - 6);
    place(LabelTestList, LabelTest->Top(), LabelTest->Left() + LabelTest->Width() + 6);
}

void TFormOProgramie::FormPaint(TObject*) { Canvas()->Draw(0, 0, Background.get()); }

void TFormOProgramie::FormKeyPress(TObject*, char& key) {
    if (key == char(VK_ESCAPE)) A_Stop->Execute();
}

void TFormOProgramie::A_StopExecute(TObject*) { Close(); }

void TFormOProgramie::Label11Click(TObject*) { ShellOpen(WebPage); }

void TFormOProgramie::Label12Click(TObject*) { ShellOpen(MailMessage); }

// Builds on the base class's procedure, so unlike the one swapped in by TFormMain it leaves
// nothing to put back on destruction. Messages other than the erase request must still reach the
// base.
void TFormOProgramie::WndProc(TMessage& message) {
    if (message.Msg == WM_ERASEBKGND) return;
    TForm::WndProc(message);
}
