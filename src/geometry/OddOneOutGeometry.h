#pragma once
// Where the Odd one out game's pieces stand in each layout.
#include <array>

#include "geometry/LayoutPair.h"
#include "platform/Types.h"

struct OddOneOutGeometry {
    int LayoutWidth, LayoutHeight;
    const char* BackgroundFile;
    // The row of cards: its top, the x it is centred on, and the gap between two cards for
    // rows of 4, 5 and 6 cards.
    int CardsTop, CardsCentreX;
    std::array<int, 3> CardGaps;

    constexpr int CardGap(int cards) const { return CardGaps[size_t(cards - 4)]; }
    // Stop and hint in a column near the right edge, an eighth of the height apart;
    // previous, say and next in a row under the cards, a tenth of the width apart.
    constexpr plat::TPoint StopButton() const { return {LayoutWidth - LayoutWidth / 10, LayoutHeight - LayoutHeight / 8}; }
    constexpr plat::TPoint HintButton() const {
        return {LayoutWidth - LayoutWidth / 10, LayoutHeight - 2 * (LayoutHeight / 8)};
    }
    constexpr plat::TPoint PreviousButton() const { return {LayoutWidth / 2 - LayoutWidth / 10 - 35, 3 * LayoutHeight / 4}; }
    constexpr plat::TPoint SayButton() const { return {LayoutWidth / 2 - 35, 3 * LayoutHeight / 4}; }
    constexpr plat::TPoint NextButton() const { return {LayoutWidth / 2 + LayoutWidth / 10 - 35, 3 * LayoutHeight / 4}; }
};

inline constexpr LayoutPair<OddOneOutGeometry> OddOneOutLayouts{
    {800, 600, "Data/Intf/Spec/mT_Nie_s.xji", 270, 405, {25, 20, 16}},
    {1024, 768, "Data/Intf/Spec/mT_Nie_b.xji", 371, 518, {54, 38, 26}},
};
