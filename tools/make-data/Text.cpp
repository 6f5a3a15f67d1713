/*
 * Wraps the platform's text measuring and rendering for the picture makers. The centring functions
 * measure the text, step back by half its size and pass the resulting top-left corner on to the
 * drawing functions, which all end in the same renderer call.
 */
#include "Text.h"

#include <cmath>

#include "platform/gfx/TextRenderer.h"

namespace mkdata {

plat::TFont Font(int height, Pixel colour, const char* face, unsigned style) {
    plat::TFont font;
    font.Name = face;
    font.Style = style;
    font.Height = height;
    font.Color = plat::ColorOf(colour);
    return font;
}

plat::TSize TextSize(const plat::TFont& font, const std::string& text) { return plat::MeasureText(font, text); }

void DrawText(Surface& target, const plat::TFont& font, const std::string& text, int x, int y) {
    plat::RenderText(target, target.BoundsRect(), x, y, font, text);
}

void DrawTextCentred(Surface& target, const plat::TFont& font, const std::string& text, float cx, float cy) {
    const plat::TSize size = TextSize(font, text);
    DrawText(target, font, text, int(std::lround(cx - size.cx / 2.0f)), int(std::lround(cy - size.cy / 2.0f)));
}

void DrawTextWithHalo(Surface& target, const plat::TFont& font, const std::string& text, int x, int y, Pixel halo,
                      int radius) {
    plat::TFont haloFont = font;
    haloFont.Color = plat::ColorOf(halo);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The halo is the text repeated at every offset within a circle: radius 2 takes 13 of
            // the 25 offsets. The cost grows with the square of the radius.
            if (dx * dx + dy * dy <= radius * radius) DrawText(target, haloFont, text, x + dx, y + dy);
        }
    }
    // Last, so that the halo copies do not cover the strokes.
    DrawText(target, font, text, x, y);
}

void DrawTextHaloed(Surface& target, const plat::TFont& font, const std::string& text, float cx, float cy, Pixel halo,
                    int radius) {
    const plat::TSize size = TextSize(font, text);
    DrawTextWithHalo(target, font, text, int(std::lround(cx - size.cx / 2.0f)), int(std::lround(cy - size.cy / 2.0f)),
                     halo, radius);
}

int FittingHeight(const std::string& text, int maxHeight, int width, const plat::TFont& font) {
    plat::TFont sized = font;
    // The height set in the given font is ignored. Shrinking stops at 6 even if the text is still
    // too wide, and a maxHeight of 6 or less comes back unchanged.
    for (sized.Height = maxHeight; sized.Height > 6 && TextSize(sized, text).cx > width;) --sized.Height;
    return sized.Height;
}

}  // namespace mkdata
