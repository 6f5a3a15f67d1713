#pragma once
// Where the Domino game's pieces stand, in each layout.
#include <array>

#include "platform/Types.h"

namespace geometry {

struct DominoArea {
    int X, Y, Width, Height;
};

struct DominoLayout {
    const char* BackgroundFile;
    DominoArea Board;
    DominoArea Box;
    plat::TRect DragRect;  // left, top, right, bottom
    plat::TPoint LeftArrow, RightArrow;
    // The top-left corners of the box tiles inside the box, by index.
    std::array<plat::TPoint, 6> BoxPositions;
};

inline constexpr DominoLayout DominoSmall{
    "Data/Intf/Spec/mT_Dom_s.xji",
    {80, 200, 558, 95},
    {130, 360, 441, 197},
    {64, 110, 640, 570},
    {17, 214},
    {662, 214},
    {{{0, 0}, {150, 0}, {0, 100}, {150, 100}, {300, 0}, {300, 100}}},
};

inline constexpr DominoLayout DominoBig{
    "Data/Intf/Spec/mT_Dom_b.xji",
    {102, 281, 714, 121},
    {184, 473, 546, 239},
    {81, 140, 819, 729},
    {25, 292},
    {851, 292},
    {{{0, 0}, {190, 0}, {0, 130}, {190, 130}, {380, 0}, {380, 130}}},
};

// Layout mode 2 has the small layout, every other mode the big one.
constexpr const DominoLayout& DominoFor(int layoutMode) { return layoutMode == 2 ? DominoSmall : DominoBig; }

// The stop and hint buttons stand at W - W / 10, at these heights.
constexpr int DominoStopTop = 40;
constexpr int DominoHintTop = 120;
constexpr int DominoButtonsLeft(int layoutWidth) { return layoutWidth - layoutWidth / 10; }

}  // namespace geometry
