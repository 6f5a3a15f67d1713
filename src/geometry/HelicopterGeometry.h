#pragma once
// Where the Helicopter game's pieces stand in each layout.
#include "geometry/LayoutPair.h"
#include "platform/Types.h"

struct HelicopterGeometry {
    int LayoutWidth, LayoutHeight;
    const char* BackgroundFile;
    // The slot row: the left edge of its first picture, the bottom of the pictures and the
    // gap between two slots.
    int RowLeft, RowBottom, Gap;
    // The helicopter: its pictures' prefix (the same in both layouts), home column, how far
    // right of its left edge a package hangs, and its two altitudes.
    const char* PicturePrefix;
    int HomeX, HookOffset, PickUpAltitude, FlightAltitude;

    // The buttons stand in a column near the right edge, an eighth of the height apart.
    constexpr plat::TPoint StopButton() const { return {LayoutWidth - LayoutWidth / 11, LayoutHeight - LayoutHeight / 8}; }
    constexpr plat::TPoint HintButton() const {
        return {LayoutWidth - LayoutWidth / 11, LayoutHeight - 2 * (LayoutHeight / 8)};
    }
};

inline constexpr LayoutPair<HelicopterGeometry> HelicopterLayouts{
    {800, 600, "Data/Intf/Spec/mT_Hel_s.xji", 256, 452, 48, "s", 95, 32, 122, 10},
    {1024, 768, "Data/Intf/Spec/mT_Hel_b.xji", 334, 620, 64, "s", 145, 32, 244, 110},
};
