#pragma once
// A domino tile: two word pictures side by side. It keeps decoded copies of its words'
// small pictures, so it outlives the catalogue's own.
#include <cstdint>
#include <memory>

#include "core/CSlowa.h"
#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"

class CgraDomino_Klocek {
public:
    CgraDomino_Klocek(int32_t x, int32_t y, CSlowa::SPaczka* leftWord, CSlowa::SPaczka* rightWord);
    CgraDomino_Klocek(const CgraDomino_Klocek&) = delete;
    CgraDomino_Klocek& operator=(const CgraDomino_Klocek&) = delete;

    // Area coordinates while the tile lies in an area, form coordinates while dragged.
    plat::TRect Rect;
    CSlowa::SPaczka* LeftWord = nullptr;  // not owned
    CSlowa::SPaczka* RightWord = nullptr;
    std::unique_ptr<plat::TBitmap> LeftPicture;
    std::unique_ptr<plat::TBitmap> RightPicture;

    void SetWords(CSlowa::SPaczka* leftWord, CSlowa::SPaczka* rightWord);
    // Turns the tile over: the halves change places, the rectangle stays.
    void Swap();
    void Offset(int32_t dx, int32_t dy);
    // The bounds limit the top-left corner, not the whole tile.
    void MoveToClamped(int32_t x, int32_t y, const plat::TRect& bounds);
    void Draw(plat::TCanvas* canvas) const;
    void DrawAt(plat::TCanvas* canvas, int32_t dx, int32_t dy) const;
    // Shifted by (dx, dy), without `cut` columns on the left or the right: what shows
    // then begins or ends exactly at the cut.
    void DrawClipLeft(plat::TCanvas* canvas, int32_t dx, int32_t dy, int32_t cut) const;
    void DrawClipRight(plat::TCanvas* canvas, int32_t dx, int32_t dy, int32_t cut) const;
    // The word of the half under x, in the coordinates of Rect.
    CSlowa::SPaczka* WordAt(int32_t x) const;

private:
    // Columns [from, to) of a picture, all its rows, placed at (x, y).
    void CopyColumns(plat::TCanvas* canvas, plat::TBitmap* picture, int32_t from, int32_t to, int32_t x,
                     int32_t y) const;
};
