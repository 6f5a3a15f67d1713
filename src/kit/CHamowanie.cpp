#include "kit/CHamowanie.h"

void CHamowanie::Init(float start, float end, int32_t steps) {
    if (steps <= 0) steps = 1;
    Remaining = steps;
    // The square in 64 bits: a 32-bit one would overflow past 46340 steps.
    const int64_t squared = int64_t(steps) * steps;
    Factor = float((static_cast<long double>(end) - start) / squared);
    End = end;
}

long double CHamowanie::Next() {
    if (Remaining == 1) return End;
    --Remaining;
    return End - (static_cast<long double>(Remaining) * Factor) * Remaining;
}
