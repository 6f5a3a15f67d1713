#include "kit/OffscreenCanvas.h"

void AttachMemoryDC(plat::TCanvas* canvas, int32_t cx, int32_t cy, const plat::TCanvas*) {
    canvas->AttachOwnedSurface(cx, cy);
}

void AttachMemoryDCRect(plat::TCanvas* canvas, int32_t cx, int32_t cy, const plat::TCanvas* reference,
                        plat::TRect& rect) {
    rect = plat::Rect(0, 0, cx, cy);
    AttachMemoryDC(canvas, cx, cy, reference);
}

void DrawMasked(plat::TCanvas* canvas, int x, int y, const plat::TGraphic* mask, const plat::TGraphic* picture) {
    canvas->CopyMode = plat::SRCPAINT;
    canvas->Draw(x, y, mask);
    canvas->CopyMode = plat::SRCAND;
    canvas->Draw(x, y, picture);
    canvas->CopyMode = plat::SRCCOPY;
}
