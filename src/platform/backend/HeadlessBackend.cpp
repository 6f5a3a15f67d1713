/*
 * Stands in for a screen and its input: events are queued by the helper methods and handed out in
 * order by PollEvent, and the last frame presented is kept as a copy. The cursor follows the
 * events as they are polled, not as they are queued.
 */
#include "platform/backend/HeadlessBackend.h"

#include "platform/Exceptions.h"
#include "platform/sys/Clock.h"

namespace plat {

void HeadlessBackend::Present(const Surface& frame) {
    frame_ = frame;
    ++presents_;
}

bool HeadlessBackend::PollEvent(InputEvent& event) {
    if (queue_.empty()) return false;
    event = queue_.front();
    queue_.pop_front();
    // Text and key events do not move the cursor.
    if (event.Kind != InputKind::Text && event.Kind != InputKind::KeyDown && event.Kind != InputKind::KeyUp)
        cursor_ = {event.X, event.Y};
    return true;
}

void HeadlessBackend::WaitEvent(int timeoutMs) {
    // A handler replaces the wait entirely, even one without a limit, and can queue the next
    // input.
    if (OnWait) {
        OnWait(timeoutMs);
        return;
    }
    // With no handler an endless wait would hang, so it raises an error. std::logic_error lies
    // outside the layer's Exception family, so handlers for that family do not catch it.
    if (timeoutMs < 0) throw std::logic_error("headless: the loop waits for input that nothing will give");
    TheClock().SleepMs(uint32_t(timeoutMs));
}

void HeadlessBackend::Inject(const InputEvent& e) { queue_.push_back(e); }

namespace {
InputEvent MouseEvent(InputKind kind, int x, int y, TMouseButton button = mbLeft) {
    InputEvent e;
    e.Kind = kind;
    e.X = x;
    e.Y = y;
    e.Button = button;
    return e;
}
}  // namespace

void HeadlessBackend::MoveMouse(int x, int y) { Inject(MouseEvent(InputKind::MouseMove, x, y)); }

void HeadlessBackend::Press(int x, int y, TMouseButton b) { Inject(MouseEvent(InputKind::MouseDown, x, y, b)); }

void HeadlessBackend::Release(int x, int y, TMouseButton b) { Inject(MouseEvent(InputKind::MouseUp, x, y, b)); }

// Queues three events, so it takes three polls before the release has been delivered.
void HeadlessBackend::Click(int x, int y) {
    MoveMouse(x, y);
    Press(x, y);
    Release(x, y);
}

void HeadlessBackend::KeyDown(unsigned key, unsigned modifiers) {
    InputEvent e;
    e.Kind = InputKind::KeyDown;
    e.Key = key;
    e.Modifiers = modifiers;
    // The position is the cursor's at the time of queuing; a mouse move still in the queue does
    // not count yet.
    e.X = cursor_.x;
    e.Y = cursor_.y;
    Inject(e);
}

void HeadlessBackend::Type(const AnsiString& text) {
    InputEvent e;
    e.Kind = InputKind::Text;
    e.Text = text;
    Inject(e);
}

void HeadlessBackend::Wheel(int delta) {
    InputEvent e = MouseEvent(InputKind::Wheel, cursor_.x, cursor_.y);
    // One notch away from the user is +120, so two notches towards the user are -240.
    e.WheelDelta = delta;
    Inject(e);
}

// Null when another backend is in use. Asking creates the default backend if there is none yet.
HeadlessBackend* Headless() { return dynamic_cast<HeadlessBackend*>(&TheBackend()); }

}  // namespace plat
