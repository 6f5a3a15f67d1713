#pragma once
// The copy modes a canvas applies when a picture or rectangle is drawn onto it.
#include <cstdint>

namespace plat {

using TCopyMode = uint32_t;
constexpr TCopyMode SRCCOPY = 0x00CC0020;    // source
constexpr TCopyMode SRCPAINT = 0x00EE0086;   // source OR destination
constexpr TCopyMode SRCAND = 0x008800C6;     // source AND destination
constexpr TCopyMode MERGEPAINT = 0x00BB0226; // (NOT source) OR destination

}  // namespace plat
