#pragma once
// Where the about form's pictures stand in each layout, relative to the layout's corner on
// the screen. The labels are laid out by the form around the layout's centre.
#include "geometry/LayoutPair.h"
#include "platform/Types.h"

struct AboutGeometry {
    int LayoutWidth, LayoutHeight;
    const char* BackgroundFile;
    const char* LogoFile;
    plat::TPoint Logo;

    // 40 pixels left of the centre, at eight tenths of the height.
    constexpr plat::TPoint StopButton() const { return {LayoutWidth / 2 - 40, (LayoutHeight * 8) / 10}; }
    // The top of the version line, the first of the labels.
    constexpr int VersionTop() const { return LayoutHeight / 4 + 35; }
};

inline constexpr LayoutPair<AboutGeometry> AboutLayouts{
    {800, 600, "Data/Intf/Spec/mT_OPro_s.xji", "Data/Intf/Spec/l2_s.xji", {320, 100}},
    {1024, 768, "Data/Intf/Spec/mT_OPro_b.xji", "Data/Intf/Spec/l2_b.xji", {410, 145}},
};
