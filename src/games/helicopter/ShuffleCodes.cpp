/*
 * Draws from a copy with taken marks, because the caller's array is overwritten while the drawing
 * goes on.
 */
#include "games/helicopter/ShuffleCodes.h"

#include <cstddef>
#include <vector>

#include "platform/sys/Random.h"

void ShuffleCodes(int16_t* codes, int n) {
    if (n <= 0) return;
    struct Entry {
        int16_t Value;
        bool Taken;
    };
    std::vector<Entry> work;
    work.reserve(size_t(n));
    for (int i = 0; i < n; ++i) work.push_back({codes[i], false});
    for (int i = 0; i < n; ++i) {
        // With n = 3 and entry 2 taken, a draw of 2 wraps to 0.
        int p = plat::RandomChoice(n);
        while (work[size_t(p)].Taken) p = (p + 1) % n;
        work[size_t(p)].Taken = true;
        codes[i] = work[size_t(p)].Value;
    }
}
