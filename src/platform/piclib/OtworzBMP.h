#pragma once
// The picture library: button, check-button, scroll-thumb, caption and letter pictures
// by name, stored as Data/Lib/<name>.xbi beside the program.
#include "platform/gfx/TBitmap.h"

// Fills bitmap with the named picture at its own size. A missing or unreadable picture
// leaves the bitmap empty (0 x 0) and gives false; it never throws.
bool OtworzBMP(const char* name, plat::TBitmap* bitmap);
