#pragma once
// The size of a window's left border and of the band above its client area, by border
// style, from the system metrics read anew at each call.
#include <cstdint>

#include "platform/sys/SystemMetrics.h"
#include "platform/ui/TForm.h"

// In place of a metric for a part the style lacks (bsNone lacks all): it measures 0.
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

int16_t FormBorderWidth(plat::TFormBorderStyle style);
int16_t FormBorderTopHeight(plat::TFormBorderStyle style);
