#pragma once
#include <cstdint>

// Reorders the first n codes in place at random: each position draws a start and takes
// the first code not yet taken at or after it, wrapping around. Always a permutation,
// though not an evenly distributed one.
void ShuffleCodes(int16_t* codes, int n);
