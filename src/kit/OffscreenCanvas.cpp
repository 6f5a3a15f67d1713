/*
 * Passes the work on to the canvas, which owns the surface and does the masked draw. The reference
 * canvas is not read.
 */
#include "kit/OffscreenCanvas.h"

void AttachMemoryDC(plat::TCanvas* canvas, int32_t cx, int32_t cy, const plat::TCanvas*) {
    canvas->AttachOwnedSurface(cx, cy);
}

void AttachMemoryDCRect(plat::TCanvas* canvas, int32_t cx, int32_t cy, const plat::TCanvas* reference,
                        plat::TRect& rect) {
    // The rectangle starts at (0, 0) because it is in the new surface's own coordinates.
    rect = plat::Rect(0, 0, cx, cy);
    AttachMemoryDC(canvas, cx, cy, reference);
}

void DrawMasked(plat::TCanvas* canvas, int x, int y, const plat::TGraphic* mask, const plat::TGraphic* picture) {
    canvas->DrawMasked(x, y, mask, picture);
}
