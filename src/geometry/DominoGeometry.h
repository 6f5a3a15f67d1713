#pragma once
// Where the Domino game's pieces stand in each layout.
#include <array>

#include "geometry/LayoutPair.h"
#include "platform/Types.h"

struct DominoGeometry {
    // A rectangle as the form gives it to an area: its top-left corner and its size.
    struct Area {
        int X, Y, Width, Height;
        constexpr plat::TRect Rect() const { return {X, Y, X + Width, Y + Height}; }
    };

    int LayoutWidth;
    const char* BackgroundFile;
    Area Board;  // the visible part of the chain
    Area Box;
    plat::TRect DragRect;  // where a held tile may go, as left, top, right, bottom
    plat::TPoint LeftArrow, RightArrow;
    // The top-left corners of the box tiles inside the box, by index.
    std::array<plat::TPoint, 6> BoxPositions;

    // The stop and hint buttons stand one above the other a tenth of the width from the right.
    constexpr plat::TPoint StopButton() const { return {LayoutWidth - LayoutWidth / 10, 40}; }
    constexpr plat::TPoint HintButton() const { return {LayoutWidth - LayoutWidth / 10, 120}; }
};

inline constexpr LayoutPair<DominoGeometry> DominoLayouts{
    {800,
     "Data/Intf/Spec/mT_Dom_s.xji",
     {80, 200, 558, 95},
     {130, 360, 441, 197},
     {64, 110, 640, 570},
     {17, 214},
     {662, 214},
     {{{0, 0}, {150, 0}, {0, 100}, {150, 100}, {300, 0}, {300, 100}}}},
    {1024,
     "Data/Intf/Spec/mT_Dom_b.xji",
     {102, 281, 714, 121},
     {184, 473, 546, 239},
     {81, 140, 819, 729},
     {25, 292},
     {851, 292},
     {{{0, 0}, {190, 0}, {0, 130}, {190, 130}, {380, 0}, {380, 130}}}},
};
