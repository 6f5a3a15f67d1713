#pragma once
// Every sleep, timer, tick count and sound length goes through one clock: the real one in
// the program, a virtual one in tests, so long waits cost tests no real time.
#include <cstdint>
#include <memory>

#include "platform/sys/SystemTime.h"

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t TickMs() = 0;         // monotonic milliseconds
    virtual int64_t UnixMs() = 0;          // wall clock, UTC
    virtual void SleepMs(uint32_t ms) = 0;

    SYSTEMTIME UtcNow() { return SystemTimeFromUnixMs(UnixMs()); }
    int64_t UnixSeconds() { return UnixMs() / 1000; }
};

class RealClock : public Clock {
public:
    uint64_t TickMs() override;
    int64_t UnixMs() override;
    void SleepMs(uint32_t ms) override;
};

// Time moves only when slept through or advanced.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(int64_t unixMs = 1767225600000 /* 2026-01-01 */) : unixMs_(unixMs) {}
    uint64_t TickMs() override { return tick_; }
    int64_t UnixMs() override { return unixMs_; }
    void SleepMs(uint32_t ms) override { Advance(ms); }
    void Advance(uint64_t ms) { tick_ += ms; unixMs_ += int64_t(ms); }
    uint64_t Slept() const { return tick_; }

private:
    uint64_t tick_ = 0;
    int64_t unixMs_;
};

Clock& TheClock();
// Replaces the clock (tests); the layer keeps ownership.
void SetClock(std::unique_ptr<Clock> clock);

// Holds the user-interface thread for ms on the clock, after presenting what was drawn:
// the program draws as if every stroke showed at once, and nothing reaches the screen
// while the thread is held. Every blocking wait of the layer, a synchronous sound too,
// goes through here.
void Sleep(uint32_t ms);
// Presents what was drawn, as a wait that holds the thread off the clock (for a device)
// must do first.
void PresentDrawn();
// What Sleep and PresentDrawn present with: the application installs its own; null presents nothing.
void SetSleepPresenter(void (*present)());

}  // namespace plat
