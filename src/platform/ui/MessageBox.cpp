/*
 * Shows a modal box with one OK button and waits for its answer. MessageBox first records the call
 * if records are kept, then returns at once when the backend answers boxes itself; otherwise it
 * builds the form on its own stack and runs it through the application. The form works out its
 * layout once, in its constructor. Its key and mouse handlers end the modal loop by setting
 * ModalResult.
 */
#include "platform/ui/MessageBox.h"

#include <algorithm>

#include "platform/gfx/TextRenderer.h"
#include "platform/sys/TestRecords.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TLabel.h"

namespace plat {
namespace {

constexpr int Margin = 16;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 86;
constexpr int ButtonHeight = 28;

// The box itself: an icon, the text and an OK button that Enter, Esc or Space also press.
class MessageBoxForm : public TForm {
public:
    MessageBoxForm(HWND owner, const AnsiString& text, const AnsiString& caption, unsigned flags)
        : TForm(nullptr), error_((flags & 0xF0) == MB_ICONERROR), text_(nullptr), title_(nullptr) {
        SetCaption(caption);
        Color = RGB(240, 240, 240);
        Position = poDesigned;
        title_.Font = {"Tahoma", 13, fsBold, clWhite};
        title_.SetParent(this);
        title_.SetCaption(caption);
        text_.Font = {"Tahoma", 13, 0, clWindowText};
        text_.SetParent(this);
        text_.SetCaption(text);
        // The wider of the text row and the title row decides, with 320 as the least: a text 400
        // wide needs 400 + 32 + 3 * 16 = 480.
        const int width = std::max({text_.Width() + IconSize + 3 * Margin, title_.Width() + 2 * Margin, 320});
        const int height = TitleHeight() + Margin + std::max(text_.Height(), IconSize) + Margin + ButtonHeight + Margin;
        title_.SetBounds(Margin, (TitleHeight() - title_.Height()) / 2, title_.Width(), title_.Height());
        text_.SetBounds(2 * Margin + IconSize, TitleHeight() + Margin, text_.Width(), text_.Height());
        const TSize screen = TheBackend().ScreenSize();
        TRect around = owner && owner->Showing() ? owner->BoundsRect() : Rect(0, 0, screen.cx, screen.cy);
        SetBounds(around.Left + (around.Width() - width) / 2, around.Top + (around.Height() - height) / 2, width,
                  height);
        OnPaint = [this](TObject*) { DrawFrame(); };
        OnKeyPress = [this](TObject*, char& key) {
            if (key == VK_RETURN || key == VK_ESCAPE || key == ' ') ModalResult = IDOK;
        };
        OnMouseUp = [this](TObject*, TMouseButton b, unsigned, int x, int y) {
            if (b == mbLeft && ButtonRect().Contains(x, y)) ModalResult = IDOK;
        };
    }

private:
    static int TitleHeight() { return 28; }
    // Painting and the mouse handler both take the button's place from here, so they cannot drift
    // apart. In a box 320 wide it spans x 117 up to 203.
    TRect ButtonRect() const {
        return Bounds((Width() - ButtonWidth) / 2, Height() - Margin - ButtonHeight, ButtonWidth, ButtonHeight);
    }

    void DrawFrame() {
        TCanvas& c = *Canvas();
        c.Brush = {RGB(52, 84, 140), bsSolid, nullptr};
        c.FillRect(Rect(0, 0, Width(), TitleHeight()));
        c.Brush = {RGB(120, 120, 120), bsSolid, nullptr};
        // Drawn after the title strip, which would otherwise paint over the border's top part.
        c.FrameRect(Rect(0, 0, Width(), Height()));
        DrawIcon(c, Bounds(Margin, TitleHeight() + Margin, IconSize, IconSize));
        const TRect b = ButtonRect();
        c.Pen = {RGB(90, 90, 90), psSolid, 1};
        c.Brush = {RGB(225, 225, 225), bsSolid, nullptr};
        c.Rectangle(b);
        c.Font = {"Tahoma", 13, 0, clWindowText};
        const TSize t = c.TextExtent("OK");
        c.TextOut(b.Left + (b.Width() - t.cx) / 2, b.Top + (b.Height() - t.cy) / 2, "OK");
    }

    void DrawIcon(TCanvas& c, const TRect& r) {
        c.Pen = {error_ ? RGB(200, 30, 30) : RGB(30, 90, 200), psSolid, 1};
        c.Brush = {c.Pen.Color, bsSolid, nullptr};
        c.Rectangle(r);
        c.Font = {"DejaVu Sans", 22, fsBold, clWhite};
        const char* glyph = error_ ? "!" : "i";
        const TSize t = c.TextExtent(glyph);
        c.TextOut(r.Left + (r.Width() - t.cx) / 2, r.Top + (r.Height() - t.cy) / 2, glyph);
    }

    // Taken from bits 4 to 7 of the flags: 0x10 gives the red "!", any other value, 0 and 0x40
    // included, the blue "i".
    bool error_;
    TLabel text_;
    TLabel title_;
};

}  // namespace

// The list is made at the first call and handed out by reference, so a caller can also clear it;
// nothing here does.
std::vector<MessageBoxRecord>& MessageBoxLog() {
    static std::vector<MessageBoxRecord> log;
    return log;
}

int MessageBox(HWND owner, const AnsiString& text, const AnsiString& caption, unsigned flags) {
    if (KeepTestRecords()) MessageBoxLog().push_back({owner, text, caption, flags});
    if (TheBackend().AnswersMessageBoxes()) return IDOK;
    MessageBoxForm box(owner, text, caption, flags);
    Application->RunMessageBox(&box);
    // The modal result is dropped: even a box cancelled because the program ends answers IDOK.
    return IDOK;
}

}  // namespace plat
