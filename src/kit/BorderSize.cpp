#include "kit/BorderSize.h"

SBorderMetrics BorderMetricsOf(plat::TFormBorderStyle style) {
    switch (style) {
    case plat::bsNone: return {};
    case plat::bsSizeable: return {SM_CXFRAME, SM_CYFRAME, SM_CYCAPTION};
    case plat::bsToolWindow: return {SM_CXDLGFRAME, SM_CYDLGFRAME, SM_CYSMCAPTION};
    case plat::bsSizeToolWin: return {SM_CXFRAME, SM_CYFRAME, SM_CYSMCAPTION};
    default: return {SM_CXDLGFRAME, SM_CYDLGFRAME, SM_CYCAPTION};
    }
}

int GetSystemMetrics(int) { return 0; }

namespace {

int Metric(int index) { return index == SM_NONE ? 0 : GetSystemMetrics(index); }

}  // namespace

int16_t FormBorderWidth(plat::TFormBorderStyle style) { return int16_t(Metric(BorderMetricsOf(style).FrameX)); }

int16_t FormBorderTopHeight(plat::TFormBorderStyle style) {
    const SBorderMetrics m = BorderMetricsOf(style);
    return int16_t(int16_t(Metric(m.FrameY)) + int16_t(Metric(m.Caption)));
}
