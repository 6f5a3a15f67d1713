#pragma once
#include <cstdint>

#include "platform/ui/TComponent.h"

namespace plat {

// A message-loop timer: ticks only from the application's loops, never inside a sleep.
// Enabling it, or setting its interval while enabled, starts a fresh full interval.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner = nullptr);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    TNotifyEvent OnTimer;

    // The tick time when it is due next (enabled timers only).
    uint64_t DueAt() const { return dueAt_; }
    void Fire();

private:
    void Restart();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    uint64_t dueAt_ = 0;
};

}  // namespace plat
