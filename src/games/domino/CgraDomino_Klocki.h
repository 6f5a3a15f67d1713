#pragma once
// What the board and the box share: an area of the form holding tiles, painted into the
// form's scene from its background, and the tiles' positions freed by the drag.
#include <cstdint>

#include "games/domino/CListaT.h"
#include "games/domino/CgraDomino_Klocek.h"
#include "kit/CZoom.h"
#include "platform/gfx/TCanvas.h"

class CgraDomino_Klocki {
public:
    CgraDomino_Klocki(plat::TCanvas* screen, plat::TCanvas* scene, plat::TCanvas* background);
    CgraDomino_Klocki(const CgraDomino_Klocki&) = delete;
    CgraDomino_Klocki& operator=(const CgraDomino_Klocki&) = delete;
    virtual ~CgraDomino_Klocki();

    plat::TCanvas* Screen;  // none of the three is owned
    plat::TCanvas* Scene;
    plat::TCanvas* Background;
    plat::TRect AreaRect;
    int32_t AreaX = 0;
    int32_t AreaY = 0;
    int32_t AreaWidth = 0;
    int32_t AreaHeight = 0;
    int32_t ScrollOffset = 0;  // the area x shown at the left edge
    CListaT<plat::TPoint, plat::TPoint> FreePositions;  // a stack, the latest at the head
    CListaT<CgraDomino_Klocek*, CgraDomino_Klocek*> Tiles;  // owned, the newest at the head

    void SetArea(int32_t x, int32_t y, int32_t width, int32_t height);
    // Form coordinates.
    bool Contains(int32_t x, int32_t y) const;
    // Restores the area from the background and draws the tiles that show, oldest first.
    virtual void Paint();
    // The newest tile under an area point, or null.
    CgraDomino_Klocek* TileAt(int32_t ax, int32_t ay) const;
    CgraDomino_Klocek* LastTile() const;
    // The newest tile with a word of the code's category, in its left half or its right.
    CgraDomino_Klocek* FindTileWithCategory(int16_t code) const;
    // Deletes every tile; the freed positions stay.
    void Clear();
    // Shows, says and hides the word under a form point. The point is not tested against
    // the area, so a tile scrolled out of view can answer.
    bool Zoom(CZoom* magnifier, int32_t x, int32_t y);

protected:
    void DeleteTiles();
};
