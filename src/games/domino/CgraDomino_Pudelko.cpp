/*
 * Fills the box at the layout's positions and keeps it supplied as tiles go to the chain. Take
 * records a tile's corner in FreePositions and lifts the tile out; PutBack uses the latest corner,
 * either for the same tile on its return or for the replacement AddTile makes. Words come from the
 * catalogue by category code, and the code the chain needs is passed in by the caller.
 */
#include "games/domino/CgraDomino_Pudelko.h"

#include "core/CDisplay.h"
#include "games/domino/DominoGlobals.h"
#include "geometry/DominoGeometry.h"
#include "platform/sys/Random.h"

using namespace plat;

namespace {

CSlowa::SPaczka* WordOf(int16_t code) {
    const auto flags = CategoryFlags(code);
    return WordCatalogue->PickOne(flags & SoundPartMask, flags & PositionPartMask);
}

}  // namespace

CgraDomino_Pudelko::CgraDomino_Pudelko(TCanvas* screen, TCanvas* scene, const int16_t* categories,
                                       TCanvas* background)
    : CgraDomino_Klocki(screen, scene, background), Categories(categories) {}

void CgraDomino_Pudelko::NewGame(int32_t n, int16_t needed) {
    BoxCount = n;
    Clear();
    Fill(needed);
}

int16_t CgraDomino_Pudelko::CodeAt(const int16_t*& cursor) const {
    // The list must hold at least one code: with only the zero, the callers would step past its
    // end.
    if (*cursor == 0) cursor = Categories;
    return *cursor;
}

void CgraDomino_Pudelko::Fill(int16_t needed) {
    const auto& positions = DominoLayouts.For(Display.LayoutMode).BoxPositions;
    // Tile r gets the needed category on its left and uses up one code of the list, the others
    // two.
    const int32_t r = RandomChoice(BoxCount);
    const int16_t* cursor = Categories;
    // With the list 1, 2, 3, a needed code of 9 and r = 0, three tiles become 9-1, 2-3 and 1-2.
    for (int32_t i = 0; i < BoxCount; ++i) {
        int16_t leftCode = needed;
        if (i != r) {
            leftCode = CodeAt(cursor);
            ++cursor;
        }
        const int16_t rightCode = CodeAt(cursor);
        // The layout must offer at least BoxCount positions.
        const TPoint at = positions[size_t(i)];
        CSlowa::SPaczka* left = WordOf(leftCode);
        CSlowa::SPaczka* right = WordOf(rightCode);
        Tiles.Add(new CgraDomino_Klocek(at.x, at.y, left, right));
        ++cursor;
    }
}

void CgraDomino_Pudelko::AddTile(int16_t needed) {
    CSlowa::SPaczka* w1 = WordCatalogue->PickOneFromCategory();
    CSlowa::SPaczka* w2;
    // If the box can already continue the chain, both words are free picks; otherwise the left
    // word is picked for the needed code.
    if (FindTileWithCategory(needed)) {
        w2 = WordCatalogue->PickOneFromCategory();
    } else {
        w2 = WordOf(needed);
        // A right word whose category no box tile has is drawn again once, and the second draw
        // stays whatever it is.
        if (!FindTileWithCategory(int16_t(w1->Flags))) w1 = WordCatalogue->PickOneFromCategory();
    }
    auto tile = std::make_unique<CgraDomino_Klocek>(0, 0, w2, w1);
    PutBack(tile);
}

bool CgraDomino_Pudelko::Take(int32_t x, int32_t y, std::unique_ptr<CgraDomino_Klocek>& tile) {
    if (!Contains(x, y)) return false;
    const int32_t ax = x + ScrollOffset - AreaX;
    const int32_t ay = y - AreaY;
    for (auto* e = Tiles.Head; e; e = e->Next) {
        CgraDomino_Klocek* found = e->Data;
        if (!found->Rect.Contains(ax, ay)) continue;
        // Saved before the shift, since PutBack places tiles in area coordinates.
        FreePositions.Add({found->Rect.Left, found->Rect.Top});
        found->Offset(AreaX - ScrollOffset, AreaY);
        tile.reset(found);
        // Deletes only the list element; the tile now belongs to the caller's pointer.
        Tiles.Remove(e);
        return true;
    }
    return false;
}

void CgraDomino_Pudelko::PutBack(std::unique_ptr<CgraDomino_Klocek>& tile) {
    if (FreePositions.Count == 0) return;
    const TPoint p = FreePositions.Pop();
    tile->Rect = Rect(p.x, p.y, p.x + TileWidth, p.y + TileHeight);
    Tiles.Add(tile.release());
}

void CgraDomino_Pudelko::PlayHint(int16_t needed) const {
    const CgraDomino_Klocek* tile = FindTileWithCategory(needed);
    if (!tile) return;
    const auto category = CategoryFlags(needed);
    if (CSlowa::SameCategory(tile->LeftWord->Flags, category)) CSlowa::PlayPackageSoundWait(*tile->LeftWord);
    else if (CSlowa::SameCategory(tile->RightWord->Flags, category)) CSlowa::PlayPackageSound(*tile->RightWord);
}
