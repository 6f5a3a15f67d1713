/*
 * Holds a timer's next due time on the millisecond clock and keeps it registered with Application
 * from construction to destruction.
 */
#include "platform/ui/TTimer.h"

#include "platform/sys/Clock.h"
#include "platform/ui/TApplication.h"

namespace plat {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    Application->AddTimer(this);
    Restart();
}

TTimer::~TTimer() { Application->RemoveTimer(this); }

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) Restart();
}

void TTimer::SetInterval(unsigned ms) {
    interval_ = ms;
    if (enabled_) Restart();
}

void TTimer::Restart() { dueAt_ = TheClock().TickMs() + interval_; }

void TTimer::Fire() {
    // Restarted before the handler runs, so an interval the handler sets stays in force.
    Restart();
    if (OnTimer) OnTimer(this);
}

}  // namespace plat
