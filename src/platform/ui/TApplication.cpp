/*
 * Runs the message loop and keeps the forms, timers, input state and screen image it works on. A
 * turn of the loop dispatches one queued event, else paints one form, else fires one timer, else
 * idles and waits. RunModal nests that same loop, while DragForm runs a smaller one of its own.
 * Mouse events reach controls through Perform, with capture_, hover_ and lastPress_ carrying state
 * from one event to the next. Changes to forms on the screen grow dirty_, which Flush composes and
 * presents. Requests from other threads are left in an atomic flag or a locked list, and the loop
 * is woken to fetch them.
 */
#include "platform/ui/TApplication.h"

#include <algorithm>

#include "platform/sys/Clock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TTimer.h"

namespace plat {
namespace {

constexpr uint64_t DoubleClickMs = 500;
constexpr int DoubleClickDistance = 4;

TApplication& Instance() {
    static TApplication app;
    return app;
}

unsigned ButtonFlag(TMouseButton b) { return b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle; }

unsigned DownMessage(TMouseButton b, bool dbl) {
    if (b == mbLeft) return dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    if (b == mbRight) return dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
    return dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN;
}

unsigned UpMessage(TMouseButton b) { return b == mbLeft ? WM_LBUTTONUP : b == mbRight ? WM_RBUTTONUP : WM_MBUTTONUP; }

// A form without a parent stands for itself; anything else belongs to its parent. Null gives null,
// so an unset capture_ or hover_ can be passed.
TForm* FormOf(TControl* c) {
    if (!c) return nullptr;
    if (auto* f = dynamic_cast<TForm*>(c); f && !c->Parent()) return f;
    return c->Parent();
}

// The position of a screen point in a control's own coordinates.
TPoint LocalPoint(TControl* c, int sx, int sy) {
    TForm* form = FormOf(c);
    int x = sx - form->Left(), y = sy - form->Top();
    // A control's position is relative to its form: with the form at 100 and the control at 30,
    // screen x 150 becomes 20.
    if (c != form) {
        x -= c->Left();
        y -= c->Top();
    }
    return {x, y};
}

}  // namespace

// This initialiser runs the constructor, so the pointer is still null meanwhile; the sleep
// presenter reads it only when called.
TApplication* Application = &Instance();

TApplication::TApplication() : TComponent(nullptr), appWindow_(nullptr) {
    SetSleepPresenter([] { Application->Flush(); });
}

TApplication::~TApplication() {
    // Unhooked first, since a Sleep during the teardown would otherwise flush an object that is
    // being destroyed.
    SetSleepPresenter(nullptr);
    DestroyForms();
}

void TApplication::SetTitle(const AnsiString& title) {
    title_ = title;
    CaptionChanged();
}

// The loop relies on each form's destruction reaching FormDestroyed, which takes it out of forms_.
void TApplication::DestroyForms() {
    // Forms belong to the application; they go with it, last created first.
    while (!forms_.empty()) delete forms_.back();
    mainForm_ = nullptr;
}

void TApplication::Run() {
    if (mainForm_ && !mainForm_->Showing()) mainForm_->Show();
    while (!terminated_) HandleMessage();
    Flush();
    // The loop is over; what runs after it (start-up's clean-up) is not being ended.
    terminated_ = false;
    // Left set, this would make RunModal refuse every form opened afterwards.
    quitting_ = false;
}

// Starts over after each item handled, so new input goes before paints and paints before timers. A
// quit request being carried out ends it early.
void TApplication::ProcessMessages() {
    for (;;) {
        if (HandleQuitRequest()) break;
        HandleActivationRequests();
        if (DispatchOne() || PaintOne() || FireDueTimer()) continue;
        break;
    }
    Flush();
}

void TApplication::ProcessPaints() {
    while (PaintOne()) {
    }
    Flush();
}

void TApplication::HandleMessage() {
    if (HandleQuitRequest()) return;
    HandleActivationRequests();
    if (DispatchOne() || PaintOne() || FireDueTimer()) return;
    // Without an idle handler this stays true and the loop waits; a handler sets it to false to be
    // called again without a wait.
    bool done = true;
    UpdateHover(lastMouse_.x, lastMouse_.y);  // forms may have come or gone under a still mouse
    if (OnIdle && messageBoxes_ == 0) {
        // A copy: the handler may replace itself.
        const TIdleEvent idle = OnIdle;
        Guarded([&] { idle(this, done); });
    }
    Flush();
    // The flags are looked at again because the idle handler may have ended the program, and
    // waiting then would hold up the end until the next event or timer.
    if (done && !terminated_ && !quitting_ && !quitRequested_) TheBackend().WaitEvent(NextTimerDelay());
}

// Stops exceptions derived from std::exception; others pass through, and RunModal and
// RunMessageBox restore their state on the way out.
void TApplication::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

void TApplication::ShowException(const std::exception& e) {
    MessageBox(activeForm_ ? activeForm_ : Handle(), e.what(), title_, MB_OK | MB_ICONERROR);
}

bool TApplication::DispatchOne() {
    InputEvent e;
    while (TheBackend().PollEvent(e)) pending_.push_back(e);
    if (pending_.empty()) return false;
    e = pending_.front();
    // Taken off the queue before it is dispatched, so a modal loop opened by the handler goes on
    // with the next event instead of repeating this one.
    pending_.pop_front();
    Guarded([&] { Dispatch(e); });
    return true;
}

bool TApplication::PaintOne() {
    for (TForm* f : zOrder_) {
        // A form whose paint opened a nested loop is painted again once that paint is over.
        if (f->NeedsPaint() && !f->painting_) {
            Guarded([&] { f->Update(); });
            // Leaves the loop after one paint, as a paint handler may show or hide forms and so
            // change zOrder_ under the iteration.
            return true;
        }
    }
    return false;
}

bool TApplication::FireDueTimer() {
    const uint64_t now = TheClock().TickMs();
    TTimer* due = nullptr;
    // The timer longest overdue goes first: at 120, one due at 90 fires before one due at 100. The
    // choice is finished before Fire runs, so the handler may add or remove timers.
    for (TTimer* t : timers_)
        if (t->Enabled() && t->Interval() > 0 && t->DueAt() <= now && (!due || t->DueAt() < due->DueAt())) due = t;
    if (!due) return false;
    Guarded([&] { due->Fire(); });
    return true;
}

// Gives -1 when no timer is running and 0 when one is already due. The comparison before the
// subtraction matters because the times are unsigned and a past one would wrap to a huge delay.
int TApplication::NextTimerDelay() {
    const uint64_t now = TheClock().TickMs();
    int64_t best = -1;
    for (TTimer* t : timers_) {
        if (!t->Enabled() || t->Interval() == 0) continue;
        const int64_t d = t->DueAt() > now ? int64_t(t->DueAt() - now) : 0;
        if (best < 0 || d < best) best = d;
    }
    return int(best);
}

void TApplication::RemoveTimer(TTimer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

// ---- forms and the screen ----

void TApplication::FormCreated(TForm* form) { forms_.push_back(form); CaptionChanged(); }

// Clears every pointer kept here to the form or to a control on it, so that later input is not
// sent to a destroyed object.
void TApplication::FormDestroyed(TForm* form) {
    if (form->Showing()) FormHidden(form);
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), form), modalStack_.end());
    if (mainForm_ == form) mainForm_ = nullptr;
    if (activeForm_ == form) activeForm_ = nullptr;
    if (FormOf(capture_) == form) capture_ = nullptr;
    if (FormOf(hover_) == form) hover_ = nullptr;
    if (FormOf(lastPress_.target) == form) lastPress_ = {};
    CaptionChanged();
}

void TApplication::FormShown(TForm* form) {
    zOrder_.push_back(form);
    form->Invalidate();
    ScreenChanged(form->BoundsRect());
    Activate(form);
}

void TApplication::FormHidden(TForm* form) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), form), zOrder_.end());
    const TRect uncovered = form->BoundsRect();
    // What the form covered is repainted on the forms below, as a window system does.
    for (TForm* f : zOrder_) f->InvalidateRect(uncovered.Offset(-f->Left(), -f->Top()));
    ScreenChanged(uncovered);
    if (FormOf(capture_) == form) capture_ = nullptr;
    if (activeForm_ == form) {
        activeForm_ = nullptr;
        // The innermost modal form comes first, since it alone accepts input while one is open;
        // otherwise the topmost visible form takes over.
        TForm* next = !modalStack_.empty() ? modalStack_.back() : !zOrder_.empty() ? zOrder_.back() : nullptr;
        if (next) Activate(next);
    }
}

void TApplication::FormMoved(TForm* form, const TRect& oldScreenRect) {
    for (TForm* f : zOrder_)
        if (f != form) f->InvalidateRect(oldScreenRect.Offset(-f->Left(), -f->Top()));
    // The moved form keeps its pixels; only its old and new places on the screen are composed
    // again.
    ScreenChanged(oldScreenRect);
    ScreenChanged(form->BoundsRect());
}

void TApplication::Activate(TForm* form) {
    if (activeForm_ == form) return;
    // Set before the event, so a handler that activates the same form again ends at the check
    // above instead of recursing.
    activeForm_ = form;
    if (form->OnActivate) form->OnActivate(form);
}

// UpdateHover depends on this too: a cleared hover_ tells it that a handler destroyed the control
// it was about to enter.
void TApplication::ControlDestroyed(TControl* control) {
    if (capture_ == control) capture_ = nullptr;
    if (hover_ == control) hover_ = nullptr;
    if (lastPress_.target == control) lastPress_ = {};
}

// One rectangle holds all changes, so two small ones in opposite corners cause nearly the whole
// screen to be composed.
void TApplication::ScreenChanged(const TRect& screenRect) { dirty_ = dirty_.Union(screenRect); }

// The area must lie within screen_, which Flush sees to. Forms are copied bottom first over
// cleared pixels, so the front one covers the rest.
void TApplication::Compose(const TRect& area) {
    for (int y = area.Top; y < area.Bottom; ++y) std::fill_n(screen_.Row(y) + area.Left, area.Width(), 0u);
    for (TForm* f : zOrder_) {
        const TRect r = area.Intersect(f->BoundsRect());
        if (r.IsEmpty()) continue;
        const Surface& s = f->Pixels();
        const Region* region = f->WindowRegion().get();
        for (int y = r.Top; y < r.Bottom; ++y) {
            int left = r.Left, right = r.Right;
            if (region) {
                // Only the region's span of this row shows.
                const int ry = y - f->Top();
                // The x passed is the region's own left edge, so in effect just the row is tested.
                // A row outside the region shows nothing, and the index below stays in range.
                if (!region->Bounds.Contains(region->Bounds.Left, ry)) continue;
                const auto& span = region->Rows[size_t(ry - region->Bounds.Top)];
                // Spans are in form coordinates: the span 7 to 93 on a form at 100 covers screen
                // columns 107 up to 193, the last one excluded.
                left = std::max(left, span.first + f->Left());
                right = std::min(right, span.second + f->Left());
            }
            if (left < right) std::copy_n(s.Row(y - f->Top()) + (left - f->Left()), right - left, screen_.Row(y) + left);
        }
    }
}

void TApplication::Flush() {
    const TSize size = TheBackend().ScreenSize();
    // A new size discards the old image, so the whole screen counts as changed.
    if (screen_.Width != size.cx || screen_.Height != size.cy) {
        screen_.Resize(size.cx, size.cy, 0);
        dirty_ = screen_.BoundsRect();
    }
    const TRect area = dirty_.Intersect(screen_.BoundsRect());
    dirty_ = {};
    if (area.IsEmpty()) return;
    Compose(area);
    TheBackend().Present(screen_);
}

int TApplication::RunModal(TForm* form) {
    // The program is ending: nothing new opens.
    if (quitting_) return mrCancel;
    // A form shown before still holds its last result, which would close it at once.
    form->ModalResult = mrNone;
    form->modal_ = true;
    modalStack_.push_back(form);
    auto finish = [&] {
        // Off the stack before Hide, because FormHidden activates the form on top of the stack and
        // that must be the one underneath.
        modalStack_.erase(std::remove(modalStack_.begin(), modalStack_.end(), form), modalStack_.end());
        form->modal_ = false;
        form->Hide();
    };
    try {
        form->Show();
        while (!terminated_) {
            if (quitting_ && form->ModalResult == mrNone) form->ModalResult = mrCancel;
            if (form->ModalResult != mrNone) {
                // The close handler starts from caHide and can set caNone to stay open; the result
                // is then cleared and the loop goes on.
                TCloseAction action = caHide;
                if (form->OnClose) Guarded([&] { form->OnClose(form, action); });
                // A form may refuse its own close, not the program's end.
                if (action != caNone || quitting_) break;
                form->ModalResult = mrNone;
            }
            // A form hidden by other code ends its loop too, with the result still mrNone.
            if (!form->Showing()) break;
            HandleMessage();
        }
        if (terminated_ && form->ModalResult == mrNone) form->ModalResult = mrCancel;
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return form->ModalResult;
}

int TApplication::RunMessageBox(TForm* box) {
    // A count, not a flag: a timer or paint handler that fails under an open box opens a second
    // one, and idle work must wait for both to close.
    ++messageBoxes_;
    try {
        box->ShowModal();
    } catch (...) {
        --messageBoxes_;
        throw;
    }
    --messageBoxes_;
    return box->ModalResult;
}

// ---- requests from outside ----

void TApplication::RequestQuit() {
    // Set before the wake-up, so that the woken loop finds it.
    quitRequested_ = true;
    TheBackend().Wake();
}

// The modal loops end themselves; once none is open, the main form closes as its exit
// closes it, and the loop ends even if the form refuses. True while a quit request is
// carried out: the loop that asked goes no further.
bool TApplication::HandleQuitRequest() {
    // The exchange consumes the request, while quitting_ stays set until Run ends. With modal
    // forms open nothing more happens here; the main form is closed on a later turn, when the
    // stack is empty.
    if (quitRequested_.exchange(false)) quitting_ = true;
    if (quitting_ && modalStack_.empty() && !terminated_) {
        // A failure in the main form's close is shown as any handler's is; the loop still ends.
        if (mainForm_) Guarded([&] { mainForm_->Close(); });
        Terminate();
    }
    return quitting_;
}

// Keeps a copy of the captions under the lock, so RequestActivate can check a title from another
// thread without touching forms_.
void TApplication::CaptionChanged() {
    std::lock_guard lock(titleMutex_);
    titles_.clear();
    titles_.push_back(title_);
    for (TForm* f : forms_) titles_.push_back(f->Caption());
}

bool TApplication::RequestActivate(const AnsiString& title) {
    {
        std::lock_guard lock(titleMutex_);
        // An empty title is refused, as it would match any form without a caption.
        if (title.empty() || std::find(titles_.begin(), titles_.end(), title) == titles_.end()) return false;
        activationRequests_.push_back(title);
    }
    TheBackend().Wake();
    return true;
}

void TApplication::HandleActivationRequests() {
    std::vector<AnsiString> requests;
    {
        std::lock_guard lock(titleMutex_);
        // Swapped out under the lock and handled after it, so other threads wait no longer than
        // the swap takes.
        requests.swap(activationRequests_);
    }
    for (const AnsiString& title : requests) {
        TForm* form = nullptr;
        // Of several forms with the same caption the last created is taken.
        for (TForm* f : forms_)
            if (f->Caption() == title) form = f;
        // The application's own window stands for whichever form is in front.
        if (!form || !form->Showing()) form = activeForm_;
        if (form && form->Showing()) {
            zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), form), zOrder_.end());
            zOrder_.push_back(form);
            ScreenChanged(form->BoundsRect());
        }
        TheBackend().RaiseWindow();
    }
}

// ---- input ----

TForm* TApplication::FormAt(int sx, int sy) const {
    // Goes from the top of the z-order down, so the front form wins where forms overlap.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
        if ((*it)->HitTest(sx - (*it)->Left(), sy - (*it)->Top())) return *it;
    return nullptr;
}

void TApplication::DragForm(TForm* form) {
    const TPoint start = lastMouse_;
    // Each move is measured from the start of the drag, not from the last event, so no error adds
    // up: origin 100, start 110 and mouse at 150 put the form at 140.
    const TPoint origin{form->Left(), form->Top()};
    capture_ = nullptr;
    std::deque<InputEvent> later;  // keys wait until the move has ended
    for (bool released = false; !released && !quitting_ && !quitRequested_;) {
        InputEvent e;
        while (TheBackend().PollEvent(e)) pending_.push_back(e);
        while (!released && !pending_.empty()) {
            e = pending_.front();
            pending_.pop_front();
            if (e.Kind == InputKind::MouseMove)
                form->SetBounds(origin.x + e.X - start.x, origin.y + e.Y - start.y, form->Width(), form->Height());
            else if (e.Kind == InputKind::MouseUp && e.Button == mbLeft)
                released = true;
            else if (e.Kind != InputKind::MouseDown && e.Kind != InputKind::MouseUp)
                later.push_back(e);
        }
        if (released || PaintOne() || FireDueTimer()) continue;
        Flush();
        TheBackend().WaitEvent(NextTimerDelay());
    }
    // The held events go back in front of whatever is still queued, which keeps their order.
    pending_.insert(pending_.begin(), later.begin(), later.end());
    // The release was consumed here and did not reach DispatchMouse, which clears this bit; left
    // set, it would keep capture_ from being let go at later releases.
    buttons_ &= ~ssLeft;
    Flush();
}

bool TApplication::AcceptsInput(TForm* form) const { return modalStack_.empty() || modalStack_.back() == form; }

void TApplication::Dispatch(const InputEvent& e) {
    switch (e.Kind) {
    case InputKind::KeyDown:
    case InputKind::KeyUp:
    case InputKind::Text:
        DispatchKey(e);
        break;
    case InputKind::Quit:
        quitting_ = true;
        break;
    default:
        DispatchMouse(e);
        break;
    }
}

void TApplication::UpdateHover(int sx, int sy) {
    TForm* form = FormAt(sx, sy);
    TControl* under = form ? form->ControlAt(sx - form->Left(), sy - form->Top()) : nullptr;
    // While a control holds the mouse, no other one can become hovered.
    if (capture_ && under != capture_) under = nullptr;
    if (under == hover_) return;
    TControl* old = hover_;
    hover_ = under;
    if (old) old->Perform(CM_MOUSELEAVE);
    // Checked again because the leave handler may have destroyed the control or moved the hover
    // elsewhere.
    if (under && hover_ == under) under->Perform(CM_MOUSEENTER);
    TheBackend().SetHandCursor(hover_ && hover_->Cursor == crHandPoint);
}

void TApplication::DispatchMouse(const InputEvent& e) {
    lastMouse_ = {e.X, e.Y};
    if (e.Kind == InputKind::MouseDown) buttons_ |= ButtonFlag(e.Button);
    if (e.Kind == InputKind::MouseUp) buttons_ &= ~ButtonFlag(e.Button);
    // Built after buttons_ is updated, so a press includes its own button and a release does not.
    const unsigned shift = e.Modifiers | buttons_;

    TControl* target = capture_;
    if (!target) {
        TForm* form = FormAt(e.X, e.Y);
        if (form && AcceptsInput(form)) {
            TControl* c = form->ControlAt(e.X - form->Left(), e.Y - form->Top());
            target = c ? c : form;
        }
    }
    if (e.Kind == InputKind::Wheel) {
        // The wheel goes to the innermost modal form or the active one, wherever the mouse is.
        TForm* form = !modalStack_.empty() ? modalStack_.back() : activeForm_;
        if (form) {
            // Delta in the high word, shift state in the low one: -120 becomes 0xFF88 in the high
            // word.
            const intptr_t w = intptr_t(uint32_t(uint16_t(int16_t(e.WheelDelta))) << 16 | (shift & 0xFFFF));
            form->Perform(WM_MOUSEWHEEL, w, MakeMousePos(e.X, e.Y));
        }
        return;
    }
    if (e.Kind == InputKind::MouseMove) UpdateHover(e.X, e.Y);
    if (!target) return;
    const TPoint p = LocalPoint(target, e.X, e.Y);
    const intptr_t pos = MakeMousePos(p.x, p.y);

    switch (e.Kind) {
    case InputKind::MouseMove:
        target->Perform(WM_MOUSEMOVE, shift, pos);
        break;
    case InputKind::MouseDown: {
        const uint64_t now = TheClock().TickMs();
        const bool dbl = lastPress_.target == target && lastPress_.button == e.Button &&
                         now - lastPress_.at <= DoubleClickMs && std::abs(e.X - lastPress_.x) <= DoubleClickDistance &&
                         std::abs(e.Y - lastPress_.y) <= DoubleClickDistance;
        // Forgotten after a double click, so a third quick press counts as a single one again.
        lastPress_ = dbl ? LastPress{} : LastPress{target, e.Button, now, e.X, e.Y};
        // Set before the message is sent, so that the handler can drop it, as DragForm does.
        capture_ = target;
        TForm* form = FormOf(target);
        if (form != activeForm_) Activate(form);
        target->Perform(DownMessage(e.Button, dbl), shift, pos);
        break;
    }
    case InputKind::MouseUp:
        // The capture lasts until the last button is up. It ends before the message, so a modal
        // loop opened by the handler does not find the mouse still bound to this control.
        if (buttons_ == 0) capture_ = nullptr;
        target->Perform(UpMessage(e.Button), shift, pos);
        UpdateHover(e.X, e.Y);
        break;
    default:
        break;
    }
}

void TApplication::DispatchKey(const InputEvent& e) {
    // With a modal form open the keys go to the innermost one, whichever form is active.
    TForm* form = !modalStack_.empty() ? modalStack_.back() : activeForm_;
    if (!form) return;
    // A focused control takes the keys; the form's key events then see none of them.
    TControl* focused = form->ActiveControl();
    TControl* target = focused && focused->Visible() ? focused : form;
    if (e.Kind == InputKind::KeyDown) {
        target->Perform(WM_KEYDOWN, e.Key, e.Modifiers);
        // Keys that give a character without text input.
        if (e.Key == VK_ESCAPE || e.Key == VK_RETURN || e.Key == VK_BACK || e.Key == 9) target->Perform(WM_CHAR, e.Key);
    } else if (e.Kind == InputKind::Text) {
        if (target != form) {
            // The pointer leads into the event being handled, so the control must copy the text if
            // it needs it after the call.
            target->Perform(LM_TEXTINPUT, 0, reinterpret_cast<intptr_t>(&e.Text));
            return;
        }
        // All bytes of a multi-byte UTF-8 character are 0x80 or above, so a form gets just the
        // ASCII characters, one message each.
        for (unsigned char c : e.Text)
            if (c < 0x80) form->Perform(WM_CHAR, c);
    }
}

// ---- free functions ----

uint64_t GetTickCount() { return TheClock().TickMs(); }

TPoint GetCursorPos() { return TheBackend().CursorPos(); }

}  // namespace plat
