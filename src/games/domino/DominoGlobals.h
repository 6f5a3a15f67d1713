#pragma once
// The tile size shared by the tiles, the board, the box and the drag; set by the form's
// constructor, the same in both layouts.
#include <cstdint>

extern int32_t TileWidth;
extern int32_t TileHeight;
