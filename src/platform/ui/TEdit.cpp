/*
 * Edits and draws one line of UTF-8 text. The caret, the selection anchor and MaxLength count
 * characters, while the string is indexed by bytes, so each access to the text converts through
 * the helpers below. Key, text and mouse messages enter through WndProc and end in MoveCaret,
 * which clamps the caret, scrolls it into view and asks for a repaint. Mouse hits and painting
 * share one mapping from position to pixels, so a press lands where the text is drawn.
 */
#include "platform/ui/TEdit.h"

#include <algorithm>

#include "platform/gfx/ClipScope.h"
#include "platform/gfx/TextRenderer.h"
#include "platform/ui/TForm.h"

namespace plat {

namespace {

constexpr int kMargin = 3;  // pixels between the edge and the text

// UTF-8 bytes of the form 10xxxxxx carry on a character begun earlier.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of the character at a position.
size_t ByteOffset(const AnsiString& s, int position) {
    // In "aéb" position 2 gives byte 3, since é takes two bytes. A position past the end gives the
    // size, and one below 1 gives 0.
    size_t pos = 0;
    for (int n = 0; pos < s.size() && n < position; ++n) {
        ++pos;
        while (pos < s.size() && IsContinuation(s[pos])) ++pos;
    }
    return pos;
}

int CharCount(const AnsiString& s) {
    return int(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

// Typed text without control characters, as whole characters.
AnsiString Printable(const AnsiString& typed) {
    AnsiString out;
    // The bytes of a multibyte character are all 0x80 or above, so testing byte by byte never
    // splits one.
    for (char c : typed) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) out += c;
    }
    return out;
}

}  // namespace

void TEdit::SetText(const AnsiString& text) {
    text_ = Printable(text);
    if (MaxLength > 0 && CharCount(text_) > MaxLength) text_.resize(ByteOffset(text_, MaxLength));
    anchor_ = caret_ = 0;
    scroll_ = 0;
    Invalidate();
}

int TEdit::Length() const { return CharCount(text_); }

void TEdit::SetSelStart(int position) {
    anchor_ = caret_ = std::clamp(position, 0, Length());
    KeepCaretVisible();
    Invalidate();
}

void TEdit::SetSelLength(int length) {
    // The start is taken before the caret moves, as SelStart depends on both ends. A negative
    // length selects to the left.
    anchor_ = SelStart();
    caret_ = std::clamp(anchor_ + length, 0, Length());
    KeepCaretVisible();
    Invalidate();
}

AnsiString TEdit::SelText() const {
    const size_t from = ByteOffset(text_, SelStart());
    return text_.substr(from, ByteOffset(text_, SelStart() + SelLength()) - from);
}

bool TEdit::Focused() const { return Parent() && Parent()->ActiveControl() == this; }

// Relative to the control's left edge, and negative for text scrolled far enough off.
int TEdit::TextX(int position) const {
    return kMargin - scroll_ + MeasureText(Font, text_.substr(0, ByteOffset(text_, position))).cx;
}

// The character boundary nearest to x (in the control's coordinates); the boundaries lie
// left to right, so a search halving the range finds it in a few measurements.
int TEdit::CaretAt(int x) const {
    int low = 0, high = Length();
    while (low < high) {
        // Rounding up makes the range shrink even when high is low + 1.
        const int mid = (low + high + 1) / 2;
        if (TextX(mid) <= x) low = mid;
        else high = mid - 1;
    }
    // With boundaries at 3, 10 and 18, x = 15 leaves the search at 1, then moves to 2, as 18 is
    // nearer. A tie stays left.
    if (low < Length() && TextX(low + 1) - x < x - TextX(low)) ++low;
    return low;
}

void TEdit::KeepCaretVisible() {
    const int x = TextX(caret_);
    if (x < kMargin) scroll_ -= kMargin - x;
    else if (x > Width() - kMargin) scroll_ += x - (Width() - kMargin);
    scroll_ = std::max(scroll_, 0);
}

void TEdit::MoveCaret(int position, bool extend) {
    caret_ = std::clamp(position, 0, Length());
    if (!extend) anchor_ = caret_;
    KeepCaretVisible();
    Invalidate();
}

// Needs from <= to, or the byte count wraps. It neither scrolls nor repaints; callers follow it
// with MoveCaret.
void TEdit::DeleteRange(int from, int to) {
    const size_t begin = ByteOffset(text_, from);
    text_.erase(begin, ByteOffset(text_, to) - begin);
    anchor_ = caret_ = from;
}

void TEdit::Insert(const AnsiString& typed) {
    AnsiString piece = Printable(typed);
    // The selection goes first, so its characters count as room: with MaxLength 5, replacing two
    // of five leaves room for two.
    DeleteRange(SelStart(), SelStart() + SelLength());
    if (MaxLength > 0) {
        const int room = std::max(MaxLength - Length(), 0);
        if (CharCount(piece) > room) piece.resize(ByteOffset(piece, room));
    }
    text_.insert(ByteOffset(text_, caret_), piece);
    MoveCaret(caret_ + CharCount(piece), false);
}

void TEdit::KeyDown(unsigned key, unsigned shift) {
    const bool extend = (shift & ssShift) != 0;
    switch (key) {
    // Without shift, an arrow key collapses a selection to its end on that side instead of
    // stepping.
    case VK_LEFT: MoveCaret(SelLength() && !extend ? SelStart() : caret_ - 1, extend); break;
    case VK_RIGHT: MoveCaret(SelLength() && !extend ? SelStart() + SelLength() : caret_ + 1, extend); break;
    case VK_HOME: MoveCaret(0, extend); break;
    case VK_END: MoveCaret(Length(), extend); break;
    case VK_DELETE:
        if (SelLength()) DeleteRange(SelStart(), SelStart() + SelLength());
        else DeleteRange(caret_, std::min(caret_ + 1, Length()));
        MoveCaret(caret_, false);
        break;
    default: break;
    }
}

void TEdit::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (Parent()) Parent()->SetActiveControl(this);
        MoveCaret(CaretAt(MouseX(message.LParam)), false);
        selecting_ = true;
        break;
    case WM_MOUSEMOVE:
        if (selecting_) MoveCaret(CaretAt(MouseX(message.LParam)), true);
        break;
    case WM_LBUTTONUP:
        selecting_ = false;
        break;
    case WM_KEYDOWN:
        KeyDown(unsigned(message.WParam), unsigned(message.LParam));
        return;
    // Only backspace is handled here; typed characters arrive as LM_TEXTINPUT.
    case WM_CHAR:
        if (message.WParam == VK_BACK) {
            if (SelLength()) DeleteRange(SelStart(), SelStart() + SelLength());
            else if (caret_ > 0) DeleteRange(caret_ - 1, caret_);
            MoveCaret(caret_, false);
        }
        return;
    case LM_TEXTINPUT:
        Insert(*reinterpret_cast<const AnsiString*>(message.LParam));
        return;
    default:
        break;
    }
    TControl::WndProc(message);
}

void TEdit::Paint(TCanvas& canvas) {
    const TRect r = BoundsRect();
    // The canvas is the parent's, so its brush and font are put back at the end.
    const TBrush savedBrush = canvas.Brush;
    const TFont savedFont = canvas.Font;
    const ClipScope inside(canvas, r);
    canvas.Brush = {clEditFrame, bsSolid, nullptr};
    canvas.FillRect(r);
    canvas.Brush = {Color, bsSolid, nullptr};
    canvas.FillRect(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
    const int y = r.Top + (r.Height() - FontLineHeight(Font)) / 2;
    canvas.Font = Font;
    canvas.TextOut(r.Left + TextX(0), y, text_);
    if (SelLength()) {
        // The selection shows in the highlight colours over the plain text.
        const TRect band = Rect(r.Left + TextX(SelStart()), r.Top + 2, r.Left + TextX(SelStart() + SelLength()),
                                r.Bottom - 2);
        canvas.Brush = {clHighlight, bsSolid, nullptr};
        canvas.FillRect(band);
        canvas.Font.Color = clHighlightText;
        canvas.TextOut(band.Left, y, SelText());
    }
    if (Focused()) {
        canvas.Brush = {Font.Color, bsSolid, nullptr};
        canvas.FillRect(Rect(r.Left + TextX(caret_), r.Top + 3, r.Left + TextX(caret_) + 1, r.Bottom - 3));
    }
    canvas.Font = savedFont;
    canvas.Brush = savedBrush;
}

}  // namespace plat
