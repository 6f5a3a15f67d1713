#pragma once
// Off-screen canvases and the masked draw on which every moving picture rests.
#include <cstdint>

#include "platform/gfx/TCanvas.h"

// Gives canvas its own cx x cy surface in the screen's pixel format (the reference's:
// every surface shares one format); its former surface is released. The content is
// undefined until drawn.
void AttachMemoryDC(plat::TCanvas* canvas, int32_t cx, int32_t cy, const plat::TCanvas* reference);
// The same, after setting rect to (0, 0, cx, cy).
void AttachMemoryDCRect(plat::TCanvas* canvas, int32_t cx, int32_t cy, const plat::TCanvas* reference,
                        plat::TRect& rect);

// Lays picture over what canvas holds at (x, y) through mask (white where the picture
// shows): the mask in SRCPAINT, the picture in SRCAND, then SRCCOPY again; canvas->DrawMasked.
void DrawMasked(plat::TCanvas* canvas, int x, int y, const plat::TGraphic* mask, const plat::TGraphic* picture);
