#pragma once
// The size of a window's left border and of the band above its client area, by border
// style, from the system metrics read anew at each call.
#include <cstdint>

#include "platform/ui/TForm.h"

constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CYSMCAPTION = 51;
constexpr int SM_NONE = -1;

// The metrics that measure a border style; a style outside the known ones is measured
// like bsSingle, bsNone by none.
struct SBorderMetrics {
    int FrameX = SM_NONE;
    int FrameY = SM_NONE;
    int Caption = SM_NONE;
    bool operator==(const SBorderMetrics&) const = default;
};
SBorderMetrics BorderMetricsOf(plat::TFormBorderStyle style);

// The layer draws no frames or captions around its windows, so each of them measures 0.
int GetSystemMetrics(int index);

int16_t FormBorderWidth(plat::TFormBorderStyle style);
int16_t FormBorderTopHeight(plat::TFormBorderStyle style);
