#pragma once
// The drag: the tile the player holds, drawn straight on the window while it follows the
// cursor or glides, with only the strips it uncovers restored from the scene.
#include <cstdint>
#include <memory>

#include "games/domino/CgraDomino_Klocek.h"
#include "platform/gfx/TCanvas.h"

class CgraDomino_Przenies {
public:
    // The tile's top-left corner stays where the whole tile fits in the drag rectangle.
    CgraDomino_Przenies(plat::TCanvas* screen, plat::TCanvas* scene, const plat::TRect& dragRect);
    CgraDomino_Przenies(const CgraDomino_Przenies&) = delete;
    CgraDomino_Przenies& operator=(const CgraDomino_Przenies&) = delete;

    plat::TCanvas* Screen;  // neither is owned
    plat::TCanvas* Scene;
    std::unique_ptr<CgraDomino_Klocek> Held;  // a drag is in progress while set
    plat::TRect LastRect;  // where the held tile was last drawn on the window
    plat::TRect Bounds;    // the allowed top-left corners
    int32_t GrabX = 0;     // the cursor minus the tile's top-left at the grab
    int32_t GrabY = 0;
    int32_t StartX = 0;    // the tile's top-left at the grab
    int32_t StartY = 0;
    bool Swapped = false;  // the tile turned during this drag

    // Takes the tile (the pointer is emptied), grabbed at the form point (x, y).
    void StartDrag(int32_t x, int32_t y, std::unique_ptr<CgraDomino_Klocek>& tile);
    // The held tile follows the cursor; grabbed by its right picture, it turns once when
    // the cursor has gone more than TurnDistance away.
    void DragTo(int32_t x, int32_t y);
    // The held tile, brought under the cursor first, goes back to the caller.
    void EndDrag(int32_t x, int32_t y, std::unique_ptr<CgraDomino_Klocek>& tile);
    // An eased glide of the tile to a top-left within Bounds, drawn on the window step
    // by step; the whole glide takes about 300 ms.
    void AnimateTileTo(CgraDomino_Klocek& tile, int32_t x, int32_t y, int32_t steps);
    // The tile, turned back if it turned, glides back to where it was grabbed.
    void ReturnHome(CgraDomino_Klocek& tile);
    // Copies from the scene what the tile at its new place no longer covers of LastRect.
    void RestoreUncovered(const CgraDomino_Klocek& tile);

    static constexpr int32_t TurnDistance = 20;

private:
    // The tile drawn on the window at its place, after what it left is restored.
    void Show(const CgraDomino_Klocek& tile);
};
