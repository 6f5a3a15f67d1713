/*
 * Checks that the process-wide clock can be swapped and swapped back, and that the real clock
 * agrees with the C library.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/sys/Clock.h"

namespace plat {
namespace {

TEST(Clock, SetClockReplacesTheProcessClockAndNullRestoresTheRealOne) {
    auto owned = std::make_unique<VirtualClock>(1000);
    // Taken before the move leaves owned empty; the test needs it to compare addresses and read
    // Slept().
    VirtualClock* virtualClock = owned.get();
    SetClock(std::move(owned));
    EXPECT_EQ(&TheClock(), virtualClock);
    TheClock().SleepMs(250);
    EXPECT_EQ(virtualClock->Slept(), 250u);
    EXPECT_EQ(TheClock().UnixMs(), 1250);

    SetClock(nullptr);
    EXPECT_NE(dynamic_cast<RealClock*>(&TheClock()), nullptr);
    SetClock(std::make_unique<VirtualClock>());  // what the other tests run on
}

TEST(Clock, RealClockFollowsTheSystemTime) {
    RealClock clock;
    // std::time drops the fraction of a second, so before can't exceed now; the minute of slack
    // allows for a slow machine.
    const int64_t before = int64_t(std::time(nullptr)) * 1000;
    const int64_t now = clock.UnixMs();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 60000);
    const uint64_t tick = clock.TickMs();
    EXPECT_GE(clock.TickMs(), tick);
}

}  // namespace
}  // namespace plat
