#pragma once
// Text through SDL2_ttf with faces found by fontconfig. The Windows face names map to
// installed look-alikes; an unknown face falls back to a sans face.
#include "platform/gfx/Surface.h"
#include "platform/gfx/TFont.h"

namespace plat {

TSize MeasureText(const TFont& font, const AnsiString& utf8);
// Blends the text onto the surface with its top-left corner at (x, y), clipped to clip.
void RenderText(Surface& target, const TRect& clip, int x, int y, const TFont& font, const AnsiString& utf8);
// Line height of the font (ascent + descent) in pixels.
int FontLineHeight(const TFont& font);
// The font file chosen for a face and style (for diagnostics and tests).
AnsiString ResolveFontFile(const AnsiString& face, unsigned style);

}  // namespace plat
