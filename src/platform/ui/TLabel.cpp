/*
 * Measures and draws text line by line in the label's own font. A caption change resizes the label
 * through AdjustSize, then invalidates it; Paint splits the caption again, wrapping it if asked,
 * and keeps no layout between calls. Both rely on the same splitting and measuring, so an
 * automatic size matches what is drawn.
 */
#include "platform/ui/TLabel.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/ClipScope.h"
#include "platform/gfx/TextRenderer.h"

namespace plat {
namespace {

std::vector<AnsiString> SplitLines(const AnsiString& text) {
    // Starts with one line, so empty text still has the height of a line. "a\r\nb" gives "a" and
    // "b"; a final newline adds an empty line.
    std::vector<AnsiString> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else if (c != '\r') lines.back() += c;
    }
    return lines;
}

// Breaks a line at blanks so that each piece fits the width; a single word wider than
// the width stays on its own line.
std::vector<AnsiString> Wrap(const TFont& font, const AnsiString& line, int width) {
    std::vector<AnsiString> out;
    AnsiString current;
    size_t pos = 0;
    // The <= lets an empty line make one pass; after the last word pos is size + 1, which ends the
    // loop.
    while (pos <= line.size()) {
        size_t blank = line.find(' ', pos);
        if (blank == AnsiString::npos) blank = line.size();
        AnsiString word = line.substr(pos, blank - pos);
        AnsiString candidate = current.empty() ? word : current + " " + word;
        // With characters 10 wide and width 50, "aa bb cc" gives "aa bb" (50 fits), then "cc", as
        // all three would need 80.
        if (!current.empty() && MeasureText(font, candidate).cx > width) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        pos = blank + 1;
    }
    out.push_back(current);
    return out;
}

}  // namespace

void TLabel::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    AdjustSize();
    Invalidate();
}

void TLabel::AdjustSize() {
    if (!AutoSize || WordWrap) return;
    int w = 0;
    const auto lines = SplitLines(caption_);
    for (const auto& l : lines) w = std::max(w, MeasureText(Font, l).cx);
    const int h = FontLineHeight(Font) * int(lines.size());
    // Uses the old width, so it must precede SetBounds: left 100, width 50 and new width 80 give
    // left 70, keeping the right edge at 150.
    const int left = Alignment == taRightJustify ? Left() + Width() - w : Left();
    SetBounds(left, Top(), w, h);
}

void TLabel::Paint(TCanvas& canvas) {
    const TRect r = BoundsRect();
    if (!Transparent) {
        TBrush saved = canvas.Brush;
        canvas.Brush = {Color, bsSolid, nullptr};
        canvas.FillRect(r);
        canvas.Brush = saved;
    }
    std::vector<AnsiString> lines;
    for (const auto& l : SplitLines(caption_)) {
        auto wrapped = WordWrap ? Wrap(Font, l, r.Width()) : std::vector<AnsiString>{l};
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    }
    const int lineHeight = FontLineHeight(Font);
    TFont saved = canvas.Font;
    canvas.Font = Font;
    int y = r.Top;
    for (const auto& line : lines) {
        const int w = MeasureText(Font, line).cx;
        int x = r.Left;
        // Text wider than the label starts left of it: 130 in 100 gives an offset of -15, and both
        // ends are clipped.
        if (Alignment == taCenter) x = r.Left + (r.Width() - w) / 2;
        if (Alignment == taRightJustify) x = r.Right - w;
        // Text stays inside the label's own rectangle.
        const ClipScope inside(canvas, r);
        canvas.TextOut(x, y, line);
        y += lineHeight;
    }
    canvas.Font = saved;
}

}  // namespace plat
