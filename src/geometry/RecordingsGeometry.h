#pragma once
// Where the recordings rows and the captions above them stand in each layout, relative
// to the layout's top-left corner (the main window adds the centring offsets).
#include "geometry/LayoutPair.h"
#include "platform/Types.h"

struct RecordingsGeometry {
    int LayoutHeight;
    int NumberLeft;
    plat::TPoint NameCaption;  // "Imię i Nazwisko"
    plat::TPoint DateCaption;  // "Data"

    static constexpr int Rows = 8;
    static constexpr int RowStep = 32;
    static constexpr int NumberWidth = 26;
    static constexpr plat::TSize NameSize{220, 26};
    static constexpr plat::TSize DateSize{100, 22};
    static constexpr int DateDrop = 2;   // the date sits this much lower than the row
    static constexpr int Gap = 5;        // between the name, the date and the check
    static constexpr int ArrowGap = 40;  // between the date and the arrow buttons
    static constexpr plat::TSize CheckSize{26, 26};  // the "S_CHBUT" pictures

    constexpr int RowTop(int row) const { return (LayoutHeight / 70) * 22 + RowStep * row; }
    constexpr int NameLeft() const { return NumberLeft + NumberWidth; }
    constexpr int DateLeft() const { return NameLeft() + NameSize.cx + Gap; }
    constexpr int CheckLeft() const { return DateLeft() + DateSize.cx + Gap; }
    constexpr int ArrowLeft() const { return DateLeft() + DateSize.cx + ArrowGap; }
};

inline constexpr LayoutPair<RecordingsGeometry> RecordingsLayouts{
    {600, 130, {229, 155}, {414, 155}},
    {768, 244, {329, 200}, {524, 200}},
};
