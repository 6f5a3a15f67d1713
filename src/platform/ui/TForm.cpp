/*
 * Keeps a window's pixels in its own surface and repaints them in two stages. Invalidation merely
 * collects a bounding rectangle or a list of child controls; PaintNow later takes these and sends
 * WM_PAINT through Perform, which WndProc answers. Geometry, visibility and painted areas are
 * reported to the application, painted areas in screen coordinates. Child pointers are looked up
 * in controls_ before use during painting, because handlers may delete controls.
 */
#include "platform/ui/TForm.h"

#include <algorithm>

#include "platform/gfx/ClipScope.h"
#include "platform/ui/TApplication.h"

namespace plat {

TForm::TForm(TComponent* owner) : TControl(owner), canvas_(&surface_) {
    SetVisible(false);
    // Canvas rectangles are relative to the form, so they are shifted by its position: with the
    // form at (100, 50), a change at (10, 10) is reported at (110, 60).
    canvas_.OnChanged = [this](const TRect& r) {
        if (showing_ && Application) Application->ScreenChanged(r.Offset(Left(), Top()));
    };
    if (Application) Application->FormCreated(this);
}

TForm::~TForm() {
    // Controls still parented here go first, while the form is whole.
    while (!controls_.empty()) controls_.back()->SetParent(nullptr);
    // The application's own window is never registered with it.
    if (Application && this != Application->Handle()) Application->FormDestroyed(this);
}

void TForm::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    if (Application) Application->CaptionChanged();
}

void TForm::SetBounds(int left, int top, int width, int height) {
    const TRect old = BoundsRect();
    if (old == Bounds(left, top, width, height)) return;
    TControl::SetBounds(left, top, width, height);
    // A pure move keeps the surface and its pixels. A new size replaces the canvas target and
    // invalidates everything; OnResize comes last, when the surface already fits.
    const bool resized = old.Width() != width || old.Height() != height;
    if (resized) {
        surface_.Resize(std::max(width, 0), std::max(height, 0), PixelOf(Color));
        canvas_.SetTarget(&surface_);
        Invalidate();
    }
    if (showing_ && Application) Application->FormMoved(this, old);
    if (resized && OnResize) OnResize(this);
}

void TForm::PlaceOnShow() {
    const TSize screen = TheBackend().ScreenSize();
    TRect around{0, 0, screen.cx, screen.cy};
    // The main form cannot be centred on itself, so it falls back to the screen, as do forms shown
    // before a main form exists.
    if (Position == poMainFormCenter && Application->MainForm() && Application->MainForm() != this)
        around = Application->MainForm()->BoundsRect();
    if (Position == poDesigned) return;
    // A 400 wide form on a 1024 wide screen gets left 312. A form larger than the area starts
    // outside it: 800 in 600 gives -100.
    SetBounds(around.Left + (around.Width() - Width()) / 2, around.Top + (around.Height() - Height()) / 2, Width(),
              Height());
}

void TForm::Show() {
    if (showing_) return;
    // Placement and OnShow run while showing_ is still false, so bounds changed here are not
    // reported as a move of a visible form.
    PlaceOnShow();
    if (OnShow) OnShow(this);
    SetShowing(true);
}

void TForm::Hide() { SetShowing(false); }

void TForm::SetShowing(bool showing) {
    if (showing == showing_) return;
    showing_ = showing;
    SetVisible(showing);
    if (showing) Application->FormShown(this);
    else Application->FormHidden(this);
}

int TForm::ShowModal() { return Application->RunModal(this); }

void TForm::Close() {
    // A modal form is not hidden here and OnClose does not run: the result is merely set for
    // whoever runs the form.
    if (modal_) {
        ModalResult = mrCancel;
        return;
    }
    DoClose();
}

void TForm::DoClose() {
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return;
    if (Application->MainForm() == this) Application->Terminate();
    Hide();
}

void TForm::InvalidateRect(const TRect& r) {
    // One rectangle holds all requests, so two small areas in opposite corners repaint everything
    // between them.
    invalid_ = invalid_.Union(r.Intersect(Rect(0, 0, Width(), Height())));
}

void TForm::InvalidateWindow(TControl* control) {
    if (std::find(invalidWindows_.begin(), invalidWindows_.end(), control) == invalidWindows_.end())
        invalidWindows_.push_back(control);
}

void TForm::Update() {
    // While the form handles its own WM_PAINT, a nested Update does nothing; the area it wanted
    // stays in invalid_ for a later pass.
    if (showing_ && !painting_) PaintNow();
}

void TForm::Repaint() {
    Invalidate();
    Update();
}

void TForm::PaintNow() {
    PaintWindows();
    if (invalid_.IsEmpty()) return;
    // Taken and cleared before painting, so that what a handler invalidates meanwhile is kept and
    // not wiped afterwards.
    const TRect area = invalid_;
    invalid_ = {};
    painting_ = true;
    try {
        const ClipScope inside(canvas_, area);
        Perform(WM_PAINT);
    } catch (...) {
        // Without this reset a throwing handler would leave Update returning without painting. The
        // area taken above is not put back.
        painting_ = false;
        throw;
    }
    painting_ = false;
    if (Application) Application->ScreenChanged(area.Offset(Left(), Top()));
}

// The children of their own windows that asked to be repainted, each alone.
void TForm::PaintWindows() {
    // Moved out first: a control that asks again while being painted joins a fresh list and does
    // not disturb this loop.
    const std::vector<TControl*> windows = std::move(invalidWindows_);
    invalidWindows_.clear();
    for (TControl* c : windows) {
        // The search compares pointers alone and must come before Visible(), since an earlier
        // handler may have deleted the control.
        if (std::find(controls_.begin(), controls_.end(), c) == controls_.end() || !c->Visible()) continue;
        const TRect r = c->BoundsRect().Intersect(Rect(0, 0, Width(), Height()));
        if (r.IsEmpty()) continue;
        {
            const ClipScope inside(canvas_, r);
            c->Perform(WM_PAINT);
        }
        if (Application) Application->ScreenChanged(r.Offset(Left(), Top()));
    }
}

void TForm::PaintControls() {
    const std::optional<TRect> area = canvas_.Clip();
    // A copy: a paint handler may create or delete controls.
    const std::vector<TControl*> children = controls_;
    for (TControl* c : children) {
        if (std::find(controls_.begin(), controls_.end(), c) == controls_.end() || !c->Visible()) continue;
        // Without a clip every visible child is painted; with one, children wholly outside it are
        // skipped.
        if ((area ? area->Intersect(c->BoundsRect()) : c->BoundsRect()).IsEmpty()) continue;
        const ClipScope inside(canvas_, c->BoundsRect());
        c->Perform(WM_PAINT);
    }
}

void TForm::SetRegion(HRGN region) {
    region_ = std::move(region);
    if (showing_ && Application) Application->ScreenChanged(BoundsRect());
}

bool TForm::HitTest(int x, int y) const {
    // Right and bottom edges are exclusive: a width of 100 accepts x from 0 to 99.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return false;
    return !region_ || region_->Contains(x, y);
}

void TForm::SetActiveControl(TControl* control) {
    if (control == activeControl_) return;
    TControl* old = activeControl_;
    activeControl_ = control;
    if (old) old->Invalidate();
    if (control) control->Invalidate();
}

// Clears each place where the form holds the pointer, so that focus and pending repaints cannot
// reach a control that has left.
void TForm::RemoveControl(TControl* c) {
    if (c == activeControl_) activeControl_ = nullptr;
    invalidWindows_.erase(std::remove(invalidWindows_.begin(), invalidWindows_.end(), c), invalidWindows_.end());
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

TControl* TForm::ControlAt(int x, int y) const {
    // Searched backwards because PaintControls paints in list order, which puts later controls on
    // top.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->Visible() && (*it)->BoundsRect().Contains(x, y)) return *it;
    return nullptr;
}

void TForm::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND: {
        TBrush saved = canvas_.Brush;
        canvas_.Brush = {Color, bsSolid, nullptr};
        // Filling just the clip leaves pixels outside the invalid area untouched.
        canvas_.FillRect(canvas_.Clip().value_or(Rect(0, 0, Width(), Height())));
        canvas_.Brush = saved;
        message.Result = 1;
        break;
    }
    case WM_PAINT:
        // Each step draws over the one before, so this order keeps the children above OnPaint's
        // drawing and the background below both.
        Perform(WM_ERASEBKGND);
        if (OnPaint) OnPaint(this);
        PaintControls();
        break;
    case WM_KEYDOWN: {
        unsigned key = unsigned(message.WParam);
        if (OnKeyDown) OnKeyDown(this, key, unsigned(message.LParam));
        break;
    }
    case WM_CHAR: {
        char key = char(message.WParam);
        if (OnKeyPress) OnKeyPress(this, key);
        break;
    }
    case WM_MOUSEWHEEL: {
        // The high word is signed: a WParam of 0xFF880004 gives delta -120 and shift 4. Without
        // the int16_t cast it would read as 65416, an upward turn.
        const int delta = int16_t(uint16_t(message.WParam >> 16));
        const unsigned shift = unsigned(message.WParam & 0xFFFF);
        const TPoint pos{MouseX(message.LParam), MouseY(message.LParam)};
        bool handled = false;
        if (OnMouseWheel) OnMouseWheel(this, shift, delta, pos, handled);
        // The direction handlers are a fallback for when OnMouseWheel is absent or leaves handled
        // false.
        if (!handled) {
            auto& handler = delta > 0 ? OnMouseWheelUp : OnMouseWheelDown;
            if (handler) handler(this, shift, pos, handled);
        }
        break;
    }
    case WM_NCLBUTTONDOWN:
        if (message.WParam == HTCAPTION) Application->DragForm(this);
        break;
    case CM_VISIBLECHANGED:
        break;
    default:
        TControl::WndProc(message);
        break;
    }
}

intptr_t SendMessage(HWND window, unsigned msg, intptr_t wParam, intptr_t lParam) {
    return window ? window->Perform(msg, wParam, lParam) : 0;
}

}  // namespace plat
