/*
 * Manages a scrolled area of tiles: paints it into the scene, finds tiles by point or category,
 * and deletes them. Tiles lie in area coordinates; painting subtracts the scroll offset and adds
 * the area's corner, and Zoom does the reverse for a form point. Painting runs from the oldest
 * tile and searching from the newest, so where tiles overlap the one on top answers.
 */
#include "games/domino/CgraDomino_Klocki.h"

#include "games/domino/DominoGlobals.h"

using namespace plat;

CgraDomino_Klocki::CgraDomino_Klocki(TCanvas* screen, TCanvas* scene, TCanvas* background)
    : Screen(screen), Scene(scene), Background(background) {}

CgraDomino_Klocki::~CgraDomino_Klocki() { DeleteTiles(); }

void CgraDomino_Klocki::SetArea(int32_t x, int32_t y, int32_t width, int32_t height) {
    AreaX = x;
    AreaY = y;
    AreaWidth = width;
    AreaHeight = height;
    AreaRect = Bounds(x, y, width, height);
    ScrollOffset = 0;
}

bool CgraDomino_Klocki::Contains(int32_t x, int32_t y) const {
    return AreaX <= x && x < AreaX + AreaWidth && AreaY <= y && y < AreaY + AreaHeight;
}

void CgraDomino_Klocki::Paint() {
    Scene->CopyRect(AreaRect, Background, AreaRect);
    const int32_t o = ScrollOffset;
    const int32_t w = AreaWidth;
    // The shift from area x to form x: with AreaX 50 and an offset of 100, a tile at 120 is drawn
    // at 70.
    const int32_t dx = AreaX - o;
    for (auto* e = Tiles.Tail; e; e = e->Prev) {
        const CgraDomino_Klocek* tile = e->Data;
        const int32_t left = tile->Rect.Left;
        const int32_t right = tile->Rect.Right;
        // Skips tiles wholly outside. At offset 100 a tile of 140 at x 0 still shows 40 columns
        // and gets a left cut of 100. Only one side is ever cut, so the area must be at least a
        // tile wide.
        if (o - TileWidth >= left || left >= o + w) continue;
        if (left < o) tile->DrawClipLeft(Scene, dx, AreaY, o - left);
        else if (right > o + w) tile->DrawClipRight(Scene, dx, AreaY, right - o - w);
        else tile->DrawAt(Scene, dx, AreaY);
    }
}

CgraDomino_Klocek* CgraDomino_Klocki::TileAt(int32_t ax, int32_t ay) const {
    for (auto* e = Tiles.Head; e; e = e->Next)
        if (e->Data->Rect.Contains(ax, ay)) return e->Data;
    return nullptr;
}

CgraDomino_Klocek* CgraDomino_Klocki::LastTile() const { return Tiles.Head ? Tiles.Head->Data : nullptr; }

CgraDomino_Klocek* CgraDomino_Klocki::FindTileWithCategory(int16_t code) const {
    // Both words of every tile are read unchecked, so neither may be null here.
    const auto category = CategoryFlags(code);
    for (auto* e = Tiles.Head; e; e = e->Next) {
        CgraDomino_Klocek* tile = e->Data;
        if (CSlowa::SameCategory(tile->LeftWord->Flags, category) ||
            CSlowa::SameCategory(tile->RightWord->Flags, category))
            return tile;
    }
    return nullptr;
}

void CgraDomino_Klocki::DeleteTiles() {
    // The list frees only its elements, so the tiles go first, while the links can still be
    // followed.
    for (auto* e = Tiles.Head; e; e = e->Next) delete e->Data;
    Tiles.Clear();
}

void CgraDomino_Klocki::Clear() {
    DeleteTiles();
    ScrollOffset = 0;
}

bool CgraDomino_Klocki::Zoom(CZoom* magnifier, int32_t x, int32_t y) {
    const int32_t ax = x + ScrollOffset - AreaX;
    const int32_t ay = y - AreaY;
    const CgraDomino_Klocek* tile = TileAt(ax, ay);
    if (!tile) return false;
    magnifier->ShowAt(tile->WordAt(ax), x, y);
    magnifier->Speak();
    magnifier->Hide();
    return true;
}
