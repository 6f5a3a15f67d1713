// The ease-out: its values step by step, and the end reached exactly.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "kit/CHamowanie.h"

namespace {

// Each call starts a fresh easing, so no case inherits state from another. Asking for more calls
// than steps shows what Next returns once the end is reached.
std::vector<long double> Values(float start, float end, int steps, int calls) {
    CHamowanie easing;
    easing.Init(start, end, steps);
    std::vector<long double> values;
    for (int i = 0; i < calls; ++i) values.push_back(easing.Next());
    return values;
}

struct EasingCase {
    const char* label;
    float start, end;
    int steps;
    std::vector<long double> expected;  // then the end on every further call
};

void PrintTo(const EasingCase& c, std::ostream* os) { *os << c.label; }

// The values follow End - Factor * n * n, with n counting down to 0. From 0 to 100 in 4 steps the
// factor is 100 / 16 = 6.25, and n = 3, 2, 1, 0 gives 43.75, 75, 93.75 and 100. A step count of 0
// or less acts as 1.
const EasingCase kCases[] = {
    {"FourStepsUp", 0, 100, 4, {43.75L, 75, 93.75L, 100, 100, 100}},
    {"FourStepsDown", 100, 0, 4, {56.25L, 25, 6.25L, 0, 0}},
    {"OneStep", 3, 9, 1, {9, 9}},
    {"ZeroStepsIsOne", 3, 9, 0, {9, 9}},
    {"NegativeStepsIsOne", 3, 9, -5, {9}},
    {"StartAtTheEnd", 7, 7, 5, {7, 7, 7, 7, 7, 7}},
    {"TwoSteps", 10, 30, 2, {25, 30, 30}},
};

class Easing : public ::testing::TestWithParam<EasingCase> {};

TEST_P(Easing, SlowsDownTowardsTheEndAndStaysThere) {
    const EasingCase& c = GetParam();
    // The length of the expected list sets the number of calls, so entries past the step count
    // check that the value stays at the end.
    EXPECT_EQ(c.expected, Values(c.start, c.end, c.steps, int(c.expected.size())));
}

INSTANTIATE_TEST_SUITE_P(Cases, Easing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Easing, FactorIsTheDistanceOverTheSquareOfTheSteps) {
    CHamowanie easing;
    easing.Init(0, 100, 4);
    EXPECT_FLOAT_EQ(6.25f, easing.Factor);
    EXPECT_EQ(4, easing.Remaining);
    EXPECT_EQ(100.0f, easing.End);
}

// A factor that does not round exactly must not keep the last step off the end.
TEST(Easing, LastStepLandsExactlyOnTheEndHoweverTheFactorRounds) {
    const float ends[] = {1.0f / 3, 17.1f, -250.7f, 1e7f};
    for (float end : ends) {
        for (int steps : {3, 6, 7, 10, 1000}) {
            const auto values = Values(0.1f, end, steps, steps + 1);
            EXPECT_EQ(static_cast<long double>(end), values[size_t(steps - 1)]) << end << " in " << steps;
            EXPECT_EQ(static_cast<long double>(end), values.back());
            // The distance to the end may not grow from one value to the next; the 1e-3 allows for
            // rounding.
            for (size_t i = 1; i < values.size(); ++i)
                EXPECT_LE(std::abs(end - values[i]), std::abs(end - values[i - 1]) + 1e-3L);
        }
    }
}

// Domino glides of 6 steps: each value is turned into a pixel by adding 0.5.
TEST(Easing, PixelsOfASixStepGlide) {
    // The factor is 240 / 36, so the first value is 250 - 25 * 6.667 = 83.33, which becomes 83.83
    // and is cut to 83.
    std::vector<int> pixels;
    for (long double v : Values(10, 250, 6, 6)) pixels.push_back(int(v + 0.5L));
    EXPECT_EQ((std::vector<int>{83, 143, 190, 223, 243, 250}), pixels);
}

TEST(Easing, ManyStepsDoNotOverflowTheSquare) {
    // 50000 squared is 2500000000, more than a 32-bit int holds. The first step covers 1000 * (1 -
    // (49999 / 50000)^2), about 0.04.
    const auto values = Values(0, 1000, 50000, 2);
    EXPECT_NEAR(0.04L, values[0], 1e-3L);
    EXPECT_GT(values[1], values[0]);
}

}  // namespace
