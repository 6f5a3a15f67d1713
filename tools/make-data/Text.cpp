#include "Text.h"

#include <cmath>

#include "platform/gfx/TextRenderer.h"

namespace mkdata {

plat::TFont Font(int height, Pixel colour, const char* face) {
    plat::TFont font;
    font.Name = face;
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

void DrawTextHaloed(Surface& target, const plat::TFont& font, const std::string& text, float cx, float cy,
                    Pixel halo, int radius) {
    plat::TFont haloFont = font;
    haloFont.Color = plat::ColorOf(halo);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy <= radius * radius) DrawTextCentred(target, haloFont, text, cx + dx, cy + dy);
        }
    }
    DrawTextCentred(target, font, text, cx, cy);
}

int FittingHeight(const std::string& text, int maxHeight, int width, const char* face) {
    int height = maxHeight;
    while (height > 6 && TextSize(Font(height, kBlack, face), text).cx > width) --height;
    return height;
}

}  // namespace mkdata
