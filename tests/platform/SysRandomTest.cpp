/*
 * Checks the random generator, whose state is shared by the whole process: Randomize sets it, then
 * RandomValue and RandomChoice draw from it. Seeds are fixed, so each test gives the same result
 * on every run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/sys/Random.h"

namespace plat {
namespace {

// Seeds before drawing, so the result doesn't depend on what earlier tests drew.
std::vector<int32_t> Draw(uint32_t seed, int count) {
    Randomize(seed);
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(RandomValue());
    return values;
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
    EXPECT_EQ(Draw(1767225600, 50), Draw(1767225600, 50));
    EXPECT_NE(Draw(1767225600, 50), Draw(1767225601, 50));
    EXPECT_NE(Draw(0, 50), Draw(1, 50));
}

TEST(Random, ValuesAreNonNegative31BitAndVaried) {
    const std::vector<int32_t> values = Draw(42, 10000);
    std::set<int32_t> distinct(values.begin(), values.end());
    // Among 10000 draws from 31 bits a repeat is unlikely but allowed, so up to nine are accepted.
    EXPECT_GT(distinct.size(), 9990u);
    bool highBitSeen = false;
    for (int32_t v : values) {
        ASSERT_GE(v, 0);
        // This is bit 30, the highest a non-negative int32_t can have; a generator with a shorter
        // range would never set it.
        highBitSeen |= (v & 0x40000000) != 0;
    }
    EXPECT_TRUE(highBitSeen);
}

TEST(Random, ChoiceStaysInRangeAndReachesEveryOption) {
    Randomize(7);
    for (int n : {1, 2, 3, 10, 30}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int choice = RandomChoice(n);
            ASSERT_GE(choice, 0);
            ASSERT_LT(choice, n);
            seen.insert(choice);
        }
        EXPECT_EQ(int(seen.size()), n);
    }
}

TEST(Random, ChoiceAmongNothingIsZero) {
    // Zero is returned here too, so callers must check for an empty choice before using it as an
    // index.
    for (int n : {0, -1, -1000}) EXPECT_EQ(RandomChoice(n), 0) << n;
}

}  // namespace
}  // namespace plat
