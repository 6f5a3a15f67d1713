/*
 * Maps a border style to system metric indexes, then lets both size functions read them through
 * one helper that turns a missing part into 0.
 */
#include "kit/BorderSize.h"

SBorderMetrics BorderMetricsOf(plat::TFormBorderStyle style) {
    switch (style) {
    case plat::bsNone: return {};
    case plat::bsSizeable: return {plat::SM_CXFRAME, plat::SM_CYFRAME, plat::SM_CYCAPTION};
    case plat::bsToolWindow: return {plat::SM_CXDLGFRAME, plat::SM_CYDLGFRAME, plat::SM_CYSMCAPTION};
    case plat::bsSizeToolWin: return {plat::SM_CXFRAME, plat::SM_CYFRAME, plat::SM_CYSMCAPTION};
    default: return {plat::SM_CXDLGFRAME, plat::SM_CYDLGFRAME, plat::SM_CYCAPTION};
    }
}

namespace {

int Metric(int index) { return index == SM_NONE ? 0 : plat::GetSystemMetrics(index); }

}  // namespace

int16_t FormBorderWidth(plat::TFormBorderStyle style) { return int16_t(Metric(BorderMetricsOf(style).FrameX)); }

int16_t FormBorderTopHeight(plat::TFormBorderStyle style) {
    const SBorderMetrics m = BorderMetricsOf(style);
    // Frame and caption are each narrowed to 16 bits before the addition: a frame of 4 and a
    // caption of 23 give 27.
    return int16_t(int16_t(Metric(m.FrameY)) + int16_t(Metric(m.Caption)));
}
