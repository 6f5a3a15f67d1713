#pragma once
// The elements every backdrop is made of, so that the whole program shares one look.
#include <string>

#include "EmojiFont.h"
#include "Layout.h"
#include "Paint.h"

namespace mkdata {

void Sky(Surface& target, Pixel top, Pixel bottom);
void Cloud(Surface& target, float cx, float cy, float size);
void Sun(Surface& target, float cx, float cy, float r);
// Two rolling layers of land whose tops lie around the given row: grass unless told.
void Hills(Surface& target, float top, float scale, Pixel back, Pixel front);
void Hills(Surface& target, float top, float scale);
// Small stars scattered over the rows above maxY but not inside the clear rectangle; the same
// seed gives the same sky.
void Stars(Surface& target, int count, unsigned seed, float maxY, const TRect& clear);
// A rounded panel with an edge and a soft shadow below it.
void Panel(Surface& target, const TRect& r, float radius, Pixel fill, Pixel edge, float edgeWidth);
void Emoji(Surface& target, const EmojiFont& font, char32_t codepoint, float cx, float cy, float size);
// A word in cheerful alternating colours with a white halo, centred on (cx, cy).
void ColourfulTitle(Surface& target, const std::string& text, float cx, float cy, int height);
// A title in ink with a white halo, e.g. a game's name, with an emoji before it when given.
void InkTitle(Surface& target, const std::string& text, float cx, float cy, int height);
void InkTitle(Surface& target, const EmojiFont& font, char32_t icon, const std::string& text, float cx, float cy,
              int height);

}  // namespace mkdata
