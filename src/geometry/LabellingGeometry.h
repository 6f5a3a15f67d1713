#pragma once
// Where the Labelling game's pieces stand in each layout.
#include "geometry/LayoutPair.h"
#include "platform/Types.h"

struct LabellingGeometry {
    int LayoutWidth, LayoutHeight;
    const char* BackgroundFile;
    // The mask of every word picture, and the ending of the word pictures' file names.
    const char* MaskFile;
    const char* PictureSuffix;
    // The ending of the letter pictures' names.
    const char* LetterSuffix;
    plat::TPoint WordPicture;
    plat::TSize WordPictureSize;
    // The inner side of a slot, which is also a letter tile's side.
    int SlotSize;

    // A slot's pitch in the row; the row is centred as if it were 60.
    static constexpr int SlotGap = 15;
    constexpr int SlotPitch() const { return SlotSize + SlotGap; }
    constexpr int SlotsTop() const { return LayoutHeight - LayoutHeight / 4; }
    constexpr int SlotsLeft(int slots) const { return LayoutWidth / 2 - 60 * (slots / 2) - 30 * (slots % 2); }

    // The buttons stand in a column a tenth of the width from the right edge, an eighth of
    // the height apart; stop stands 4 px further right.
    constexpr int ButtonsLeft() const { return LayoutWidth - LayoutWidth / 10; }
    constexpr int ButtonsTop() const { return LayoutHeight / 7; }
    constexpr plat::TPoint HintButton() const { return {ButtonsLeft(), ButtonsTop()}; }
    constexpr plat::TPoint StopButton() const { return {ButtonsLeft() + 4, ButtonsTop() + LayoutHeight / 8}; }
    constexpr plat::TPoint NextButton() const { return {ButtonsLeft(), ButtonsTop() + (2 * LayoutHeight) / 8}; }
    constexpr plat::TPoint PreviousButton() const { return {ButtonsLeft(), ButtonsTop() + (3 * LayoutHeight) / 8}; }
};

inline constexpr LayoutPair<LabellingGeometry> LabellingLayouts{
    {800, 600, "Data/Intf/Spec/mT_Pod_s1.xji", "Data/Bio/_matr_ups.xji", "_ups.xji", "_s", {274, 140}, {252, 280}, 44},
    {1024, 768, "Data/Intf/Spec/mT_Pod_b1.xji", "Data/Bio/_matr_upb.xji", "_upb.xji", "_b", {348, 172}, {328, 364}, 55},
};
