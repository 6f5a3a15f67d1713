#pragma once
// What every unit test runs on: a virtual clock, a headless screen, no sound device.
#include <deque>
#include <functional>

#include "platform/backend/HeadlessBackend.h"
#include "platform/sys/Clock.h"
#include "platform/ui/TForm.h"
#include "support/TempDir.h"

namespace testenv {

plat::VirtualClock& Clock();
plat::HeadlessBackend& Screen();

// Shows the form modally; each time its loop would wait (the form painted and on the
// screen by then), the next step runs. Without steps left, Esc, and a failure when Esc
// does not close it. Returns the modal result.
int ShowModalWith(plat::TForm& form, std::deque<std::function<void()>> steps);

// The screen point at the centre of a control of a shown form.
plat::TPoint CentreOf(const plat::TControl& c);

}  // namespace testenv
