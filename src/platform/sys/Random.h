#pragma once
// The one program-wide pseudo-random generator: non-negative 31-bit values.
#include <cstdint>

namespace plat {

void Randomize(uint32_t seed);
int32_t RandomValue();
// r mod n for a choice among n; 0 when n is 0 or less.
int RandomChoice(int n);

}  // namespace plat
