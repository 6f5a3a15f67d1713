#include "platform/sys/Random.h"

namespace plat {

namespace {

// 64-bit linear congruential generator (Knuth's MMIX constants); the high bits are the
// well-mixed ones, so the value is taken from the top.
uint64_t state = 1;

}  // namespace

void Randomize(uint32_t seed) {
    state = seed;
}

int32_t RandomValue() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return int32_t(state >> 33);
}

int RandomChoice(int n) {
    if (n <= 0) return 0;
    return RandomValue() % n;
}

}  // namespace plat
