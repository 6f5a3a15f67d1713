#include "kit/OffscreenCanvas.h"

#include <cstring>

namespace {

using Pixel4 = uint32_t __attribute__((vector_size(16)));

Pixel4 Load(const uint32_t* p) {
    Pixel4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Store(uint32_t* p, Pixel4 v) { std::memcpy(p, &v, sizeof v); }

// One row of the three steps at once: (canvas OR mask) AND picture.
void MaskRow(uint32_t* d, const uint32_t* m, const uint32_t* p, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const Pixel4 d0 = (Load(d + i) | Load(m + i)) & Load(p + i);
        const Pixel4 d1 = (Load(d + i + 4) | Load(m + i + 4)) & Load(p + i + 4);
        Store(d + i, d0);
        Store(d + i + 4, d1);
    }
    for (; i < n; ++i) d[i] = (d[i] | m[i]) & p[i];
}

// The masked draw in one pass over the canvas instead of two, when mask and picture are
// two other pictures of one size: the same pixels for a third less memory traffic. False
// when the steps must be taken one by one.
bool DrawMaskedInOnePass(plat::TCanvas* canvas, int x, int y, const plat::TGraphic* mask,
                         const plat::TGraphic* picture) {
    plat::Surface* target = canvas->Target();
    if (!target || !mask || !picture) return false;
    const plat::Surface& m = mask->Pixels();
    const plat::Surface& p = picture->Pixels();
    if (m.Width != p.Width || m.Height != p.Height || &m == target || &p == target) return false;
    plat::TRect area = plat::Bounds(x, y, m.Width, m.Height).Intersect(target->BoundsRect());
    if (const auto clip = canvas->Clip()) area = area.Intersect(*clip);
    for (int row = area.Top; row < area.Bottom; ++row) {
        const int sx = area.Left - x, sy = row - y;
        MaskRow(target->Row(row) + area.Left, m.Row(sy) + sx, p.Row(sy) + sx, area.Width());
    }
    if (!area.IsEmpty() && canvas->OnChanged) canvas->OnChanged(area);
    return true;
}

}  // namespace

void AttachMemoryDC(plat::TCanvas* canvas, int32_t cx, int32_t cy, const plat::TCanvas*) {
    canvas->AttachOwnedSurface(cx, cy);
}

void AttachMemoryDCRect(plat::TCanvas* canvas, int32_t cx, int32_t cy, const plat::TCanvas* reference,
                        plat::TRect& rect) {
    rect = plat::Rect(0, 0, cx, cy);
    AttachMemoryDC(canvas, cx, cy, reference);
}

void DrawMasked(plat::TCanvas* canvas, int x, int y, const plat::TGraphic* mask, const plat::TGraphic* picture) {
    if (!DrawMaskedInOnePass(canvas, x, y, mask, picture)) {
        canvas->CopyMode = plat::SRCPAINT;
        canvas->Draw(x, y, mask);
        canvas->CopyMode = plat::SRCAND;
        canvas->Draw(x, y, picture);
    }
    canvas->CopyMode = plat::SRCCOPY;
}
