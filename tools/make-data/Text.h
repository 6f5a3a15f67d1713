#pragma once
// Text in pictures, through the platform's own text renderer and its face look-alikes.
#include <string>

#include "Paint.h"
#include "platform/gfx/TFont.h"

namespace mkdata {

// "Arial Black" is the heavy rounded-looking face the program's own labels use.
plat::TFont Font(int height, Pixel colour, const char* face = "Arial Black", unsigned style = 0);

plat::TSize TextSize(const plat::TFont& font, const std::string& text);
void DrawText(Surface& target, const plat::TFont& font, const std::string& text, int x, int y);
// The text's box centred on (cx, cy).
void DrawTextCentred(Surface& target, const plat::TFont& font, const std::string& text, float cx, float cy);
// Text with a halo of another colour around its strokes, its box's top-left at (x, y).
void DrawTextWithHalo(Surface& target, const plat::TFont& font, const std::string& text, int x, int y, Pixel halo,
                      int radius);
// Centred text with a soft halo of another colour around its strokes, legible on any backdrop.
void DrawTextHaloed(Surface& target, const plat::TFont& font, const std::string& text, float cx, float cy, Pixel halo,
                    int radius);
// The largest height up to maxHeight at which the text fits the width.
int FittingHeight(const std::string& text, int maxHeight, int width, const plat::TFont& font);

}  // namespace mkdata
