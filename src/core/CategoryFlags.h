#pragma once
// The 16-bit category word of a word package; the same bits make the settings' sound and
// position masks.
#include <cstdint>

using CategoryFlags = uint16_t;

// A contrasting sound's bit is its practised sound's bit shifted right by four.
constexpr CategoryFlags ContrastS = 0x0001;
constexpr CategoryFlags ContrastZ = 0x0002;
constexpr CategoryFlags ContrastC = 0x0004;
constexpr CategoryFlags ContrastDz = 0x0008;
constexpr CategoryFlags SoundS = 0x0010;
constexpr CategoryFlags SoundZ = 0x0020;
constexpr CategoryFlags SoundC = 0x0040;
constexpr CategoryFlags SoundDz = 0x0080;
constexpr CategoryFlags PositionInitial = 0x1000;
constexpr CategoryFlags PositionMedial = 0x2000;
constexpr CategoryFlags PositionFinal = 0x4000;
// Set on a package once picked, so that later picks avoid it.
constexpr CategoryFlags UsedMark = 0x8000;

constexpr CategoryFlags SoundPartMask = 0x0FFF;
constexpr CategoryFlags PositionPartMask = 0x7000;
