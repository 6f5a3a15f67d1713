#pragma once
// Shared by the helicopter, its packages, the slot row and the game form.
#include <cstdint>

// The size of every word package on the screen; set by the form's constructor.
extern int32_t PackageWidth;
extern int32_t PackageHeight;
// Ticks of the game loop since the form was built; the rotor turns on even ticks.
extern int32_t HeliTickCount;
