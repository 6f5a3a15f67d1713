#pragma once
// The box: the tiles the player takes to extend the chain, filled so that one of them
// always holds a word of the category the chain needs.
#include <cstdint>
#include <memory>

#include "games/domino/CgraDomino_Klocki.h"

class CgraDomino_Pudelko : public CgraDomino_Klocki {
public:
    // The category list is the form's: codes ending with a zero; not owned.
    CgraDomino_Pudelko(plat::TCanvas* screen, plat::TCanvas* scene, const int16_t* categories,
                       plat::TCanvas* background);

    int32_t BoxCount = 6;
    const int16_t* Categories;

    void NewGame(int32_t n, int16_t needed);
    // n tiles at the box positions, one with the needed category on its left.
    void Fill(int16_t needed);
    // A new tile where the placed one lay, keeping a word of the needed category at hand.
    void AddTile(int16_t needed);
    // The tile under a form point leaves the box, moved into form coordinates.
    bool Take(int32_t x, int32_t y, std::unique_ptr<CgraDomino_Klocek>& tile);
    // The tile goes back to the position freed last; the pointer is emptied. Without a
    // freed position nothing happens and the tile stays the caller's.
    void PutBack(std::unique_ptr<CgraDomino_Klocek>& tile);
    // Says the box word of the needed category: a left one to its end, a right one
    // without waiting.
    void PlayHint(int16_t needed) const;

private:
    // The code under the cursor, the cursor going back to the first code at the zero.
    int16_t CodeAt(const int16_t*& cursor) const;
};
