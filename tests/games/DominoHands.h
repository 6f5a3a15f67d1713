#pragma once
// The player's hands in a Domino game: where a box tile is grabbed, where it goes to join
// the chain, and a drag through the screen's mouse; a glide's steps are counted by the
// program's waits (WatchingClock.h).
#include <cstdint>
#include <vector>

#include "WatchingClock.h"
#include "core/CSlowa.h"
#include "games/domino/TfmDomino.h"
#include "support/TestEnvironment.h"

namespace gamestest {

// `steps` waits of `ms` each.
inline std::vector<uint32_t> Steps(size_t steps, uint32_t ms) { return std::vector<uint32_t>(steps, ms); }

inline bool OfCategory(const CSlowa::SPaczka* word, int16_t code) {
    return CSlowa::SameCategory(word->Flags, CategoryFlags(code));
}

// The half (0 left, 1 right) of a tile whose word joins the chain, -1 for none.
inline int JoiningHalf(const CgraDomino_Plansza& board, const CgraDomino_Klocek& tile) {
    const int16_t needed = board.NeededCode();
    return OfCategory(tile.LeftWord, needed) ? 0 : OfCategory(tile.RightWord, needed) ? 1 : -1;
}

// The middle of one half of a box tile, in form coordinates, with the box at `box`.
inline plat::TPoint HalfOf(plat::TPoint box, const CgraDomino_Klocek& tile, int half) {
    return {box.x + tile.Rect.Left + 35 + 70 * half, box.y + tile.Rect.Top + 47};
}

// Where the cursor puts a tile held by the middle of its left half onto the next place,
// with the board's area at `area`.
inline plat::TPoint OverNextPlace(plat::TPoint area, const CgraDomino_Plansza& board) {
    return {area.x - board.ScrollOffset + board.NextPlace + 35, area.y + 47};
}

// Through the screen: a press at `from` on the form, a move up and on to `to`.
inline void ScreenGrabAndMove(const plat::TForm& form, plat::TPoint from, plat::TPoint to) {
    const plat::TPoint a{form.Left() + from.x, form.Top() + from.y};
    const plat::TPoint b{form.Left() + to.x, form.Top() + to.y};
    testenv::Screen().Press(a.x, a.y);
    testenv::Screen().MoveMouse(a.x, a.y - 30);
    testenv::Screen().MoveMouse((a.x + b.x) / 2, (a.y + b.y) / 2);
    testenv::Screen().MoveMouse(b.x, b.y);
}

inline void ScreenDrag(const plat::TForm& form, plat::TPoint from, plat::TPoint to) {
    ScreenGrabAndMove(form, from, to);
    testenv::Screen().Release(form.Left() + to.x, form.Top() + to.y);
}

}  // namespace gamestest
