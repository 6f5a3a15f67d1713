#pragma once
// Where the main window's pieces stand in each layout, relative to the layout's top-left
// corner (the window adds the centring offsets). The recordings rows, the arrows' final
// column and the scroll bar are in RecordingsGeometry.
#include <array>

#include "geometry/LayoutPair.h"
#include "platform/Types.h"

struct MainGeometry {
    // A tab's click band in the strip, top and bottom inclusive.
    struct TabBand {
        int Top, Bottom;
    };

    int LayoutWidth, LayoutHeight;
    const char* BackgroundFile;
    // The strip as it looks with tab 1 to 5 selected.
    std::array<const char*, 5> TabFiles;
    const char* TasksCaption;
    const char* PositionsCaption;
    const char* SoundsCaption;
    // The option buttons' pictures carry it before their names.
    const char* OptionPrefix;
    plat::TPoint TabStrip;
    std::array<TabBand, 5> TabBands;
    // How far right of the middle the captions end.
    int CaptionShift;

    constexpr int CaptionRight() const { return LayoutWidth / 2 + CaptionShift; }
    constexpr int TasksCaptionTop() const { return LayoutHeight / 4; }
    constexpr int SoundsCaptionTop() const { return LayoutHeight / 2 - LayoutHeight / 16; }
    constexpr int PositionsCaptionTop() const { return LayoutHeight / 10 + LayoutHeight / 2; }

    // The bottom row: about, exit and start.
    constexpr int BottomRow() const { return LayoutHeight - LayoutHeight / 7; }
    constexpr plat::TPoint AboutButton() const { return {LayoutWidth / 2 - 155, BottomRow()}; }
    constexpr plat::TPoint ExitButton() const { return {LayoutWidth / 2 - 55, BottomRow()}; }
    constexpr plat::TPoint StartButton() const { return {LayoutWidth / 2 + 35, BottomRow()}; }

    // Under the recordings rows: play, stop and record.
    constexpr int RecorderRow() const { return (LayoutHeight * 10) / 14; }
    constexpr plat::TPoint PlayButton() const { return {LayoutWidth / 2 - 95, RecorderRow()}; }
    constexpr plat::TPoint StopPlayButton() const { return {LayoutWidth / 2 - 55, RecorderRow()}; }
    constexpr plat::TPoint RecordButton() const { return {LayoutWidth / 2 - 15, RecorderRow()}; }

    // The arrows where they are made; the rows move them into their column.
    constexpr plat::TPoint UpButton() const { return {240, 22 * (LayoutHeight / 70) - 32}; }
    constexpr plat::TPoint DownButton() const { return {240, 22 * (LayoutHeight / 70) + 256}; }

    // Level 1 to 3 ("malo", "srednio_g", "duzo_g"), index level - 1.
    constexpr plat::TPoint LevelButton(int index) const { return {OptionColumn(index), LayoutHeight / 3}; }
    // "S", "Z_g", "C_g", "DZ_g": an eighth of the width apart around the third.
    constexpr plat::TPoint SoundButton(int index) const {
        const int x[] = {LayoutWidth / 3 - LayoutWidth / 8, LayoutWidth / 3, LayoutWidth / 3 + LayoutWidth / 8,
                         LayoutWidth / 3 + LayoutWidth / 4};
        return {x[index], LayoutHeight / 2};
    }
    // "naglos", "srodglos_g", "wyglos_g": initial, medial, final.
    constexpr plat::TPoint PositionButton(int index) const {
        return {OptionColumn(index), LayoutHeight - LayoutHeight / 3};
    }

    // The three columns of the level and position buttons.
    constexpr int OptionColumn(int index) const {
        const int x[] = {LayoutWidth / 5, LayoutWidth / 5 + LayoutWidth / 6, LayoutWidth / 5 + LayoutWidth / 3};
        return x[index];
    }
};

inline constexpr LayoutPair<MainGeometry> MainLayouts{
    {800,
     600,
     "Data/Intf/Spec/mT_m0_s.xji",
     {"Data/Intf/Spec/mT_m1_s.xbi", "Data/Intf/Spec/mT_m2_s.xbi", "Data/Intf/Spec/mT_m3_s.xbi",
      "Data/Intf/Spec/mT_m4_s.xbi", "Data/Intf/Spec/mT_m5_s.xbi"},
     "nap_ilzadan_s",
     "nap_pozycja_s",
     "nap_gloski_s",
     "s_",
     {551, 74},
     {{{6, 105}, {110, 190}, {200, 270}, {280, 345}, {360, 435}}},
     5},
    {1024,
     768,
     "Data/Intf/Spec/mT_m0_b.xji",
     {"Data/Intf/Spec/mT_m1_b.xbi", "Data/Intf/Spec/mT_m2_b.xbi", "Data/Intf/Spec/mT_m3_b.xbi",
      "Data/Intf/Spec/mT_m4_b.xbi", "Data/Intf/Spec/mT_m5_b.xbi"},
     "nap_ilzadan_b",
     "nap_pozycja_b",
     "nap_gloski_b",
     "b_",
     {705, 95},
     {{{12, 140}, {150, 250}, {260, 350}, {360, 450}, {460, 570}}},
     0},
};
