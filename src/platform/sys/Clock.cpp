/*
 * Gives the layer its time and its blocking wait. One static pointer owns the current clock;
 * TheClock lends a reference to it, and Sleep first presents what was drawn and then waits on that
 * clock.
 */
#include "platform/sys/Clock.h"

#include <chrono>
#include <thread>

namespace plat {

// A steady clock ignores changes to the system time; only differences between ticks mean anything.
uint64_t RealClock::TickMs() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int64_t RealClock::UnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void RealClock::SleepMs(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {

std::unique_ptr<Clock>& CurrentClock() {
    static std::unique_ptr<Clock> clock = std::make_unique<RealClock>();
    return clock;
}

void (*sleepPresenter)() = nullptr;

}  // namespace

Clock& TheClock() {
    return *CurrentClock();
}

// The previous clock is destroyed here, so a reference taken from TheClock earlier must not be
// used afterwards.
void SetClock(std::unique_ptr<Clock> clock) {
    // A null clock puts the real one back rather than leaving the layer without time.
    CurrentClock() = clock ? std::move(clock) : std::make_unique<RealClock>();
}

void PresentDrawn() {
    if (sleepPresenter) sleepPresenter();
}

void Sleep(uint32_t ms) {
    PresentDrawn();
    TheClock().SleepMs(ms);
}

void SetSleepPresenter(void (*present)()) { sleepPresenter = present; }

}  // namespace plat
