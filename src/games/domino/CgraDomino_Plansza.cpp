/*
 * Grows the chain to the right, one place per accepted tile, and keeps the next place in view.
 * NewGame lays the first tile; after that TryPlace tests the drop, has the drag glide the tile in,
 * stores it in board coordinates and moves NextPlace on. Scrolling changes only ScrollOffset,
 * which is bounded before the area is painted and copied to the window. The newest tile is the
 * chain's end, so its right word decides what fits.
 */
#include "games/domino/CgraDomino_Plansza.h"

#include "games/WordPicture.h"
#include "games/domino/CgraDomino_Przenies.h"
#include "games/domino/DominoGlobals.h"
#include "kit/CHamowanie.h"
#include "platform/sys/Clock.h"

using namespace plat;

namespace {

constexpr int32_t PlaceGap = 10;
// The offset stops this far before the next place.
constexpr int32_t ScrollEndMargin = 200;
constexpr int32_t PlaceSteps = 6;
constexpr int32_t ScrollSteps = 6;
constexpr uint32_t ScrollStepMs = 50;
constexpr int FrameWidth = 3;

}  // namespace

CgraDomino_Plansza::CgraDomino_Plansza(TCanvas* screen, TCanvas* scene, TCanvas* background)
    : CgraDomino_Klocki(screen, scene, background) {}

void CgraDomino_Plansza::SetArea(int32_t x, int32_t y, int32_t width, int32_t height) {
    CgraDomino_Klocki::SetArea(x, y, width, height);
    // Hides the base's method, which is not virtual: through a base pointer the pitch would stay
    // 0. TileWidth must be set before; 140 gives a pitch of 150.
    Pitch = TileWidth + PlaceGap;
}

void CgraDomino_Plansza::NewGame(int32_t n) {
    Remaining = n;
    Clear();
    CSlowa::SPaczka* left = WordCatalogue->PickOneFromCategory();
    CSlowa::SPaczka* right = WordCatalogue->PickOneFromCategory();
    Tiles.Add(new CgraDomino_Klocek(0, 0, left, right));
    NextPlace = Pitch;
}

int16_t CgraDomino_Plansza::NeededCode() const {
    const CgraDomino_Klocek* last = LastTile();
    return last ? int16_t(last->RightWord->Flags) : int16_t(-1);
}

bool CgraDomino_Plansza::Fits(const CgraDomino_Klocek& tile) const {
    const CgraDomino_Klocek* last = LastTile();
    return !last || CSlowa::SameCategory(last->RightWord->Flags, tile.LeftWord->Flags);
}

// Testing the right edge is enough: the offset is 0 or at least 200 short of NextPlace, so the
// place cannot leave on the left. In an area 600 wide at offset 0, places up to x 460 are visible.
bool CgraDomino_Plansza::NextPlaceVisible() const { return NextPlace <= ScrollOffset + AreaWidth - TileWidth; }

bool CgraDomino_Plansza::TryPlace(std::unique_ptr<CgraDomino_Klocek>& tile, CgraDomino_Przenies* drag) {
    if (Remaining == 0 || !NextPlaceVisible()) return false;
    const int32_t px = AreaX - ScrollOffset + NextPlace;
    const int32_t py = AreaY;
    // A tile-sized zone half a picture to the left of and half a tile above the place.
    const int32_t halfTile = TileHeight / 2;
    // Only the tile's top-left corner is tested. For a place at (500, 100) the zone runs from 430
    // to 570 across and from 53 to 148 down.
    const TRect zone = Rect(px - WordPictureWidth, py - halfTile, px + WordPictureWidth, py + halfTile + 1);
    if (!zone.Contains(tile->Rect.Left, tile->Rect.Top)) return false;
    // True with the tile still in the caller's hands marks a wrong match, as opposed to a drop
    // elsewhere.
    if (!Fits(*tile)) return true;
    drag->AnimateTileTo(*tile, px, py, PlaceSteps);
    // The glide worked in form coordinates; from here on the tile lies in board coordinates.
    tile->Rect = Rect(NextPlace, 0, NextPlace + TileWidth, TileHeight);
    Tiles.Add(tile.release());
    NextPlace += Pitch;
    // Counted down before the scroll, whose painting then leaves out the frame after the last
    // tile.
    --Remaining;
    EnsureNextVisible();
    return true;
}

void CgraDomino_Plansza::EnsureNextVisible() {
    if (!NextPlaceVisible()) ScrollAnimated(NextPlace - (ScrollOffset + AreaWidth - TileWidth));
}

bool CgraDomino_Plansza::KeepOffsetInBounds() {
    bool bound = false;
    // The upper bound goes first because it can be negative: with NextPlace at 150 it gives -50,
    // which the second test raises to 0.
    if (ScrollOffset > NextPlace - ScrollEndMargin) {
        ScrollOffset = NextPlace - ScrollEndMargin;
        bound = true;
    }
    if (ScrollOffset < 0) {
        ScrollOffset = 0;
        bound = true;
    }
    return bound;
}

void CgraDomino_Plansza::ShowArea() {
    Paint();
    Screen->CopyRect(AreaRect, Scene, AreaRect);
}

void CgraDomino_Plansza::ScrollAnimated(int32_t delta) {
    CHamowanie easing;
    easing.Init(float(ScrollOffset), float(ScrollOffset + delta), ScrollSteps);
    for (int32_t step = 0; step < ScrollSteps; ++step) {
        // Adding a half rounds to the nearest pixel; negative results are raised to 0 just below.
        ScrollOffset = int32_t(easing.Next() + 0.5L);
        const bool last = KeepOffsetInBounds();
        ShowArea();
        Sleep(ScrollStepMs);
        // A bound ends the scroll early instead of repeating the same picture for the remaining
        // steps.
        if (last) break;
    }
}

bool CgraDomino_Plansza::ScrollBy(int32_t delta) {
    const int32_t before = ScrollOffset;
    ScrollOffset += delta;
    KeepOffsetInBounds();
    if (ScrollOffset == before) return false;
    ShowArea();
    return true;
}

void CgraDomino_Plansza::Paint() {
    CgraDomino_Klocki::Paint();
    // The frame is drawn only when the whole place shows, so it needs no clipping.
    if (Remaining <= 0 || !NextPlaceVisible()) return;
    const int32_t x = AreaX - ScrollOffset + NextPlace;
    const int32_t y = AreaY;
    Scene->Pen.Color = clRed;
    Scene->Pen.Style = psSolid;
    Scene->Pen.Width = 1;
    Scene->Brush.Style = bsClear;
    // Three nested one-pixel outlines make the thick frame, and the clear brush keeps the
    // background inside it.
    for (int k = 0; k < FrameWidth; ++k) Scene->Rectangle(x + k, y + k, x + TileWidth - k, y + TileHeight - k);
}
