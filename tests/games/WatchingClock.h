#pragma once
// The virtual clock that looks at the screen whenever the program waits: a sleep, or a
// sound played to its end. The message loop's waits for the player's 1 ms timer are left
// out.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/Surface.h"
#include "platform/sound/WaveSound.h"
#include "platform/sys/Clock.h"
#include "support/TestEnvironment.h"

namespace gamestest {

class WatchingClock : public plat::VirtualClock {
public:
    struct Look {
        uint32_t Ms;
        plat::Surface Frame;  // what was presented as the wait began
        size_t SoundsPlayed;  // the sound log's length by then
    };
    explicit WatchingClock(uint64_t tick) { Advance(tick); }
    void SleepMs(uint32_t ms) override {
        if (ms > 1) Looks.push_back({ms, testenv::Screen().Frame(), plat::TheSoundLog().Played.size()});
        VirtualClock::SleepMs(ms);
    }
    std::vector<Look> Looks;

    // How long each wait was, in order.
    std::vector<uint32_t> Waits() const {
        std::vector<uint32_t> ms;
        for (const Look& look : Looks) ms.push_back(look.Ms);
        return ms;
    }

    // From now on, in place of the test's clock and at its time.
    static WatchingClock& Watch() {
        auto clock = std::make_unique<WatchingClock>(testenv::Clock().TickMs());
        WatchingClock& watching = *clock;
        plat::SetClock(std::move(clock));
        return watching;
    }
    // A plain virtual clock again at the same time, if one was watching.
    static void StopWatching() {
        if (!dynamic_cast<WatchingClock*>(&plat::TheClock())) return;
        auto plain = std::make_unique<plat::VirtualClock>();
        plain->Advance(plat::TheClock().TickMs());
        plat::SetClock(std::move(plain));
    }
};

// Watches for the life of the scope.
struct Watching {
    Watching() : Clock(WatchingClock::Watch()) {}
    ~Watching() { WatchingClock::StopWatching(); }
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;
    WatchingClock& Clock;
};

}  // namespace gamestest
