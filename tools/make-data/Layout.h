#pragma once
// The two screen layouts and where the program puts each picture in them. The pictures are
// drawn to these places: a tab inside its click band, a backdrop plain where pieces move.
#include <array>
#include <string>

#include "geometry/AboutGeometry.h"
#include "geometry/DominoGeometry.h"
#include "geometry/HelicopterGeometry.h"
#include "geometry/LabellingGeometry.h"
#include "geometry/MainGeometry.h"
#include "geometry/MessageGeometry.h"
#include "geometry/OddOneOutGeometry.h"
#include "geometry/RecordingsGeometry.h"
#include "platform/Types.h"

namespace mkdata {

using plat::TPoint;
using plat::TRect;
using plat::TSize;

using Band = MainGeometry::TabBand;

struct OptionButton {
    std::string Name;   // without the layout prefix
    std::string Label;  // what the button says
    TPoint At;
    TSize Size;
};

struct Layout {
    int Width, Height;
    float Scale;         // drawing scale against the 800 x 600 layout
    std::string Suffix;  // "_s" or "_b"
    std::string Prefix;  // "s_" or "b_"
    std::string Letter;  // "s" or "b", as in "_ms", "_ups", "mT_Pod_s1"

    // Main window.
    const MainGeometry* Main;
    TRect Page;  // the light panel holding the options and the recordings
    TSize TabStripSize;
    TSize CaptionSize;
    std::array<OptionButton, 10> Options;
    const RecordingsGeometry* Rows;

    const AboutGeometry* AboutPage;
    TSize LogoSize;  // the logo picture, which the about form takes at its own size

    const HelicopterGeometry* Heli;

    const OddOneOutGeometry* Odd;

    const DominoGeometry* Domino;

    const LabellingGeometry* Labelling;

    // Word pictures.
    TSize MagnifiedWord;  // "_ms" / "_mb"
    TSize RingSize;
    int RingWindow;  // diameter of the ring's clear window
};

const std::array<Layout, 2>& Layouts();

// Sizes shared by both layouts.
constexpr TSize kSmallWord{70, 95};
constexpr TSize kButton{70, 60};
constexpr TSize kArrowButton{30, 30};
constexpr TSize kDominoArrow{60, 66};
constexpr TSize kScrollThumb{22, 11};
constexpr TSize kHelicopter{134, 70};
constexpr TSize kSign{116, 44};
constexpr TSize kSplash{600, 348};
constexpr TSize kSummary{600, 450};

}  // namespace mkdata
