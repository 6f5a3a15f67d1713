/*
 * Gives the drawing code its colours as compile-time Pixel constants, so that pictures made in
 * different places match. Changing a value recolours whatever is drawn with it, including the
 * lighter and darker shades derived from it.
 */
#pragma once
// The one palette of the program's pictures: soft pastels, dark blue ink, no harsh contrast.
#include "Paint.h"

namespace mkdata::theme {

constexpr Pixel kInk = Rgb(52, 62, 96);         // text and symbols
constexpr Pixel kSoftInk = Rgb(108, 118, 148);  // secondary text
constexpr Pixel kEdge = Rgb(70, 70, 76);        // neutral outline of masked shapes
constexpr Pixel kSkyTop = Rgb(160, 212, 245);
constexpr Pixel kSkyBottom = Rgb(226, 243, 252);
constexpr Pixel kCloud = Rgb(255, 255, 255);
constexpr Pixel kGrassLight = Rgb(190, 228, 158);
constexpr Pixel kGrassDark = Rgb(150, 206, 122);
constexpr Pixel kPage = Rgb(255, 251, 240);
constexpr Pixel kPageEdge = Rgb(242, 202, 140);
// Laid on at partial opacity, for example 0.22 under panels and 0.18 to 0.35 under tabs, so it
// shows much paler than this.
constexpr Pixel kShadow = Rgb(120, 140, 170);
constexpr Pixel kNightTop = Rgb(28, 40, 76);
constexpr Pixel kNightBottom = Rgb(56, 74, 120);

// These five fill the tabs, which also lighten them for unselected tabs and darken them for edges.
constexpr Pixel kCoral = Rgb(246, 160, 140);
constexpr Pixel kSun = Rgb(248, 208, 104);
constexpr Pixel kMint = Rgb(138, 214, 174);
constexpr Pixel kSky = Rgb(138, 196, 240);
constexpr Pixel kLavender = Rgb(192, 170, 234);

constexpr Pixel kGreen = Rgb(92, 186, 100);
constexpr Pixel kRed = Rgb(232, 104, 92);
constexpr Pixel kOrange = Rgb(245, 168, 66);
constexpr Pixel kBlue = Rgb(80, 162, 224);
constexpr Pixel kPurple = Rgb(156, 128, 218);
constexpr Pixel kTeal = Rgb(64, 184, 174);
constexpr Pixel kSlate = Rgb(132, 146, 172);

constexpr Pixel kTile = Rgb(255, 247, 224);
constexpr Pixel kTileEdge = Rgb(222, 180, 106);
constexpr Pixel kLetter = Rgb(46, 74, 138);
constexpr Pixel kLetterRed = Rgb(218, 52, 40);

}  // namespace mkdata::theme
