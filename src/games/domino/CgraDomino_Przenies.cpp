/*
 * Carries one tile over the window without touching the scene, which must already be composed
 * without that tile. StartDrag takes ownership, DragTo moves the tile and EndDrag hands it back;
 * the caller then has it placed or sent home. Every move restores what the tile leaves and draws
 * it anew, with LastRect linking one drawing to the next. Glides use the same drawing and block
 * until they end.
 */
#include "games/domino/CgraDomino_Przenies.h"

#include <algorithm>
#include <cstdlib>

#include "games/WordPicture.h"
#include "games/domino/DominoGlobals.h"
#include "kit/CHamowanie.h"
#include "platform/sys/Clock.h"

using namespace plat;

namespace {

constexpr int32_t ReturnSteps = 10;
// A glide lasts this long whatever its number of steps.
constexpr int32_t GlideMs = 300;

}  // namespace

CgraDomino_Przenies::CgraDomino_Przenies(TCanvas* screen, TCanvas* scene, const TRect& dragRect)
    : Screen(screen),
      Scene(scene),
      Bounds{dragRect.Left, dragRect.Top, dragRect.Right - TileWidth + 1, dragRect.Bottom - TileHeight + 1} {}

void CgraDomino_Przenies::StartDrag(int32_t x, int32_t y, std::unique_ptr<CgraDomino_Klocek>& tile) {
    Held = std::move(tile);
    Swapped = false;
    // The tile must come in form coordinates, still drawn at this place on the window: the first
    // move restores from here.
    LastRect = Held->Rect;
    StartX = Held->Rect.Left;
    StartY = Held->Rect.Top;
    GrabX = x - StartX;
    GrabY = y - StartY;
}

void CgraDomino_Przenies::DragTo(int32_t x, int32_t y) {
    if (!Held) return;
    const bool grabbedRight = GrabX >= WordPictureWidth;
    // The distance is the cursor's travel since the grab on either axis, measured before clamping.
    if (grabbedRight &&
        (std::abs(StartX - (x - GrabX)) > TurnDistance || std::abs(StartY - (y - GrabY)) > TurnDistance)) {
        // Keeps the grabbed picture under the cursor: a grab at 100 becomes 30 in what is now the
        // left half. Being below 70, it cannot turn the tile again.
        GrabX -= WordPictureWidth;
        Held->Swap();
        Swapped = true;
    }
    Held->MoveToClamped(x - GrabX, y - GrabY, Bounds);
    Show(*Held);
}

void CgraDomino_Przenies::EndDrag(int32_t x, int32_t y, std::unique_ptr<CgraDomino_Klocek>& tile) {
    if (!Held) return;
    if (Held->Rect.Left != x - GrabX || Held->Rect.Top != y - GrabY) DragTo(x, y);
    tile = std::move(Held);
}

void CgraDomino_Przenies::AnimateTileTo(CgraDomino_Klocek& tile, int32_t x, int32_t y, int32_t steps) {
    // Also keeps the division of the glide time below from a zero divisor; 6 steps wait 50 ms
    // each, 10 steps 30 ms.
    if (steps <= 0) return;
    x = std::clamp(x, Bounds.Left, Bounds.Right);
    y = std::clamp(y, Bounds.Top, Bounds.Bottom);
    CHamowanie easeX;
    CHamowanie easeY;
    easeX.Init(float(tile.Rect.Left), float(x), steps);
    easeY.Init(float(tile.Rect.Top), float(y), steps);
    for (int32_t step = 0; step < steps; ++step) {
        const auto top = int32_t(easeY.Next() + 0.5L);
        const auto left = int32_t(easeX.Next() + 0.5L);
        tile.Offset(left - tile.Rect.Left, top - tile.Rect.Top);
        Show(tile);
        Sleep(uint32_t(GlideMs / steps));
    }
}

void CgraDomino_Przenies::ReturnHome(CgraDomino_Klocek& tile) {
    // Turned back before the glide, so that the tile arrives as it lay in the box.
    if (Swapped) tile.Swap();
    AnimateTileTo(tile, StartX, StartY, ReturnSteps);
}

void CgraDomino_Przenies::Show(const CgraDomino_Klocek& tile) {
    RestoreUncovered(tile);
    tile.Draw(Screen);
    LastRect = tile.Rect;
}

void CgraDomino_Przenies::RestoreUncovered(const CgraDomino_Klocek& tile) {
    const TRect& o = LastRect;
    const int32_t dx = tile.Rect.Left - o.Left;
    const int32_t dy = tile.Rect.Top - o.Top;
    // Without overlap between the old and the new place, the whole old rectangle is restored.
    if (std::abs(dx) >= o.Width() || std::abs(dy) >= o.Height()) {
        Screen->CopyRect(o, Scene, o);
        return;
    }
    // A move by (10, 5) from (100, 100) uncovers an L: columns 100 to 110 from y 105 down, then
    // the full-width rows 100 to 105. The two strips do not overlap.
    if (dx != 0) {
        const TRect columns = Rect(dx > 0 ? o.Left : o.Right + dx, dy >= 0 ? o.Top + dy : o.Top,
                                   dx > 0 ? o.Left + dx : o.Right, dy >= 0 ? o.Bottom : o.Bottom + dy);
        Screen->CopyRect(columns, Scene, columns);
    }
    if (dy != 0) {
        const TRect rows = Rect(o.Left, dy > 0 ? o.Top : o.Bottom + dy, o.Right, dy > 0 ? o.Top + dy : o.Bottom);
        Screen->CopyRect(rows, Scene, rows);
    }
}
