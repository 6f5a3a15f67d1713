#pragma once
// Text in pictures, through the platform's own text renderer and its face look-alikes.
#include <string>

#include "Paint.h"
#include "platform/gfx/TFont.h"

namespace mkdata {

// "Arial Black" is the heavy rounded-looking face the program's own labels use.
plat::TFont Font(int height, Pixel colour, const char* face = "Arial Black");

plat::TSize TextSize(const plat::TFont& font, const std::string& text);
void DrawText(Surface& target, const plat::TFont& font, const std::string& text, int x, int y);
// The text's box centred on (cx, cy).
void DrawTextCentred(Surface& target, const plat::TFont& font, const std::string& text, float cx, float cy);
// Centred text with a soft halo of another colour around its strokes, legible on any backdrop.
void DrawTextHaloed(Surface& target, const plat::TFont& font, const std::string& text, float cx, float cy,
                    Pixel halo, int radius);
// The largest height up to maxHeight at which the text fits the width.
int FittingHeight(const std::string& text, int maxHeight, int width, const char* face = "Arial Black");

}  // namespace mkdata
