#pragma once
// The board: the chain of tiles on a strip wider than its area, scrolled to show part of
// it, with a red frame at the next free place.
#include <cstdint>
#include <memory>

#include "games/domino/CgraDomino_Klocki.h"

class CgraDomino_Przenies;

class CgraDomino_Plansza : public CgraDomino_Klocki {
public:
    CgraDomino_Plansza(plat::TCanvas* screen, plat::TCanvas* scene, plat::TCanvas* background);

    int32_t Pitch = 0;      // between the left edges of two chain places
    int32_t Remaining = 0;  // tiles still to place in this game
    int32_t NextPlace = 0;  // the board x of the next free place

    void SetArea(int32_t x, int32_t y, int32_t width, int32_t height);
    // A chain of one tile of two words from the category, and n tiles to place.
    void NewGame(int32_t n);
    // The category the next tile's left word must have; -1 for an empty chain.
    int16_t NeededCode() const;
    bool Fits(const CgraDomino_Klocek& tile) const;
    // The drop of a tile (form coordinates). True when it lies in the drop zone of the
    // next place; the board then takes it (the pointer is emptied) when it fits, after
    // the drag has glided it into the place.
    bool TryPlace(std::unique_ptr<CgraDomino_Klocek>& tile, CgraDomino_Przenies* drag);
    // Scrolls, eased, until the next place is wholly in view.
    void EnsureNextVisible();
    void ScrollAnimated(int32_t delta);
    // Jumps at once; false, drawing nothing, when the offset stays.
    bool ScrollBy(int32_t delta);
    void Paint() override;

private:
    bool NextPlaceVisible() const;
    // Keeps the offset within [0, NextPlace - ScrollEndMargin]; true when a bound applied.
    bool KeepOffsetInBounds();
    void ShowArea();
};
