#pragma once
// Sizes the system reports of the screen and of the decorations around windows.

namespace plat {

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CYSMCAPTION = 51;

// The metric of that index in pixels; 0 for one not listed above.
int GetSystemMetrics(int index);

}  // namespace plat
