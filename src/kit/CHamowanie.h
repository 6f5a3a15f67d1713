#pragma once
// A quadratic ease-out: moves a value from a start to an end in a given number of steps,
// fast at first and slowing down; the last step lands exactly on the end.
#include <cstdint>

class CHamowanie {
public:
    float End = 0;
    float Factor = 0;       // (end - start) / steps²
    int32_t Remaining = 1;  // the steps not yet taken plus one

    // A steps value of 0 or less is taken as 1.
    void Init(float start, float end, int32_t steps);
    // The next value; the end itself from the last step on.
    long double Next();
};
