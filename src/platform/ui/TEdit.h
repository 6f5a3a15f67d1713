#pragma once
#include "platform/gfx/TFont.h"
#include "platform/ui/TControl.h"

namespace plat {

constexpr TColor clWindow = clWhite;
constexpr TColor clHighlight = RGB(0, 0, 128);
constexpr TColor clHighlightText = clWhite;
constexpr TColor clEditFrame = RGB(150, 156, 170);

// A one-line text entry in a thin frame. A press gives it the keyboard focus and puts the caret at the
// nearest character, a drag selects; typed text (UTF-8 from text input) replaces the
// selection. Positions count characters, not bytes. Control characters are never taken
// in, so the text stays one line.
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner) : TControl(owner) {}

    const AnsiString& Text() const { return text_; }
    // Puts the caret at the start, with nothing selected.
    void SetText(const AnsiString& text);
    TFont Font;
    TColor Color = clWindow;
    bool AutoSize = true;
    // The most characters the text may hold; 0 for no limit.
    int MaxLength = 0;

    int SelStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    int SelLength() const { return caret_ < anchor_ ? anchor_ - caret_ : caret_ - anchor_; }
    // Moves the caret there (clamped to the text), selecting nothing.
    void SetSelStart(int position);
    void SetSelLength(int length);
    AnsiString SelText() const;
    bool Focused() const;
    bool HasOwnWindow() const override { return true; }

protected:
    void WndProc(TMessage& message) override;
    void Paint(TCanvas& canvas) override;

private:
    int Length() const;
    int CaretAt(int x) const;
    int TextX(int position) const;
    void KeyDown(unsigned key, unsigned shift);
    void MoveCaret(int position, bool extend);
    void Insert(const AnsiString& typed);
    void DeleteRange(int from, int to);
    void KeepCaretVisible();

    AnsiString text_;
    int anchor_ = 0;  // where the selection began; the caret is its other end
    int caret_ = 0;
    int scroll_ = 0;     // pixels of text scrolled off to the left
    bool selecting_ = false;
};

}  // namespace plat
