#pragma once
// A screen's numbers in both layouts. Every form and the data generator read their
// positions from one such table, so each number has one home.

// The layout mode of the 800 x 600 layout; every other mode takes the 1024 x 768 one.
inline constexpr int SmallLayoutMode = 2;

template <class Geometry>
struct LayoutPair {
    Geometry Small;  // 800 x 600
    Geometry Big;    // 1024 x 768

    constexpr const Geometry& For(int layoutMode) const { return layoutMode == SmallLayoutMode ? Small : Big; }
};
