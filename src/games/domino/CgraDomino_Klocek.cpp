/*
 * Holds a tile's rectangle, its two words and a picture for each, and draws the tile whole or cut
 * at one side. Moves change the rectangle by offsets, so its size stays as constructed. The
 * drawing methods add a shift to the rectangle, which lets a container keep tiles in its own
 * coordinates and paint them scrolled.
 */
#include "games/domino/CgraDomino_Klocek.h"

#include <algorithm>
#include <utility>

#include "games/WordPicture.h"
#include "games/domino/DominoGlobals.h"

using namespace plat;

// Two pictures of 70. Clipping and WordAt split a tile at WordPictureWidth, so the two widths must
// change together.
int32_t TileWidth = 140;
int32_t TileHeight = 95;

namespace {

// A null word or one without a small picture empties the bitmap, so no earlier picture stays
// behind.
void AssignPicture(TBitmap& picture, const CSlowa::SPaczka* word) {
    if (word && word->SmallPicture) picture.Assign(word->SmallPicture.get());
    else picture.SetSize(0, 0);
}

}  // namespace

CgraDomino_Klocek::CgraDomino_Klocek(int32_t x, int32_t y, CSlowa::SPaczka* leftWord, CSlowa::SPaczka* rightWord)
    : Rect{x, y, x + TileWidth, y + TileHeight},
      LeftPicture(std::make_unique<TBitmap>()),
      RightPicture(std::make_unique<TBitmap>()) {
    SetWords(leftWord, rightWord);
}

void CgraDomino_Klocek::SetWords(CSlowa::SPaczka* leftWord, CSlowa::SPaczka* rightWord) {
    LeftWord = leftWord;
    RightWord = rightWord;
    AssignPicture(*LeftPicture, leftWord);
    AssignPicture(*RightPicture, rightWord);
}

// Words and pictures must change together, or a half would show one word and answer for another.
// Exchanging the pointers avoids copying the bitmaps again.
void CgraDomino_Klocek::Swap() {
    std::swap(LeftWord, RightWord);
    std::swap(LeftPicture, RightPicture);
}

void CgraDomino_Klocek::Offset(int32_t dx, int32_t dy) {
    Rect.Left += dx;
    Rect.Right += dx;
    Rect.Top += dy;
    Rect.Bottom += dy;
}

void CgraDomino_Klocek::MoveToClamped(int32_t x, int32_t y, const TRect& bounds) {
    Offset(std::clamp(x, bounds.Left, bounds.Right) - Rect.Left, std::clamp(y, bounds.Top, bounds.Bottom) - Rect.Top);
}

void CgraDomino_Klocek::Draw(TCanvas* canvas) const { DrawAt(canvas, 0, 0); }

void CgraDomino_Klocek::DrawAt(TCanvas* canvas, int32_t dx, int32_t dy) const {
    canvas->Draw(Rect.Left + dx, Rect.Top + dy, LeftPicture.get());
    canvas->Draw(Rect.Left + dx + WordPictureWidth, Rect.Top + dy, RightPicture.get());
}

void CgraDomino_Klocek::CopyColumns(TCanvas* canvas, TBitmap* picture, int32_t from, int32_t to, int32_t x,
                                    int32_t y) const {
    canvas->CopyRect(plat::Rect(x, y, x + to - from, y + TileHeight), picture->Canvas(),
                     plat::Rect(from, 0, to, TileHeight));
}

// With halves of 70, a cut of 30 draws the right picture whole and columns 30 to 69 of the left
// one at x0 + 30. A cut of 100 leaves only columns 30 to 69 of the right one at x0 + 100; from 140
// on nothing is drawn.
void CgraDomino_Klocek::DrawClipLeft(TCanvas* canvas, int32_t dx, int32_t dy, int32_t cut) const {
    const int32_t x0 = dx + Rect.Left;
    const int32_t y0 = dy + Rect.Top;
    const int32_t half = WordPictureWidth;
    if (cut <= 0) {
        DrawAt(canvas, dx, dy);
    } else if (cut <= half) {
        canvas->Draw(x0 + half, y0, RightPicture.get());
        CopyColumns(canvas, LeftPicture.get(), cut, half, x0 + cut, y0);
    } else if (cut < 2 * half) {
        CopyColumns(canvas, RightPicture.get(), cut - half, half, x0 + cut, y0);
    }
}

// With halves of 70, a cut of 30 draws the left picture whole and columns 0 to 39 of the right
// one; a cut of 100 leaves columns 0 to 39 of the left one.
void CgraDomino_Klocek::DrawClipRight(TCanvas* canvas, int32_t dx, int32_t dy, int32_t cut) const {
    const int32_t x0 = dx + Rect.Left;
    const int32_t y0 = dy + Rect.Top;
    const int32_t half = WordPictureWidth;
    if (cut <= 0) {
        DrawAt(canvas, dx, dy);
    } else if (cut <= half) {
        canvas->Draw(x0, y0, LeftPicture.get());
        CopyColumns(canvas, RightPicture.get(), 0, half - cut, x0 + half, y0);
    } else if (cut < 2 * half) {
        CopyColumns(canvas, LeftPicture.get(), 0, 2 * half - cut, x0, y0);
    }
}

CSlowa::SPaczka* CgraDomino_Klocek::WordAt(int32_t x) const {
    return x - Rect.Left < WordPictureWidth ? LeftWord : RightWord;
}
