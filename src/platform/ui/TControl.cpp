/*
 * Turns messages into painting, visibility changes and mouse events for a control. Perform packs a
 * TMessage and sends it through WindowProc, which by default reaches the virtual WndProc; that
 * dispatches to Paint, Invalidate or MouseMessage. Changes of bounds, parent or visibility only
 * mark areas on the parent form, which paints them later.
 */
#include "platform/ui/TControl.h"

#include "platform/ui/TApplication.h"
#include "platform/ui/TForm.h"

namespace plat {

TControl::TControl(TComponent* owner) : TComponent(owner) {
    WindowProc = [this](TMessage& m) { WndProc(m); };
}

TControl::~TControl() {
    if (Application) Application->ControlDestroyed(this);
    if (parent_) {
        // The uncovered area goes to the parent directly: in a destructor the virtual
        // HasOwnWindow() no longer reaches a derived override.
        if (visible_) parent_->InvalidateRect(bounds_);
        parent_->RemoveControl(this);
    }
}

void TControl::SetParent(TForm* parent) {
    if (parent == parent_) return;
    if (parent_) {
        parent_->InvalidateRect(bounds_);
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->AddControl(this);
        Invalidate();
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    TRect r = Bounds(left, top, width, height);
    if (r == bounds_) return;
    // The old area has to be marked before bounds_ changes, and the parent repaints it even for a
    // control with its own window.
    if (parent_ && visible_) parent_->InvalidateRect(bounds_);
    bounds_ = r;
    if (parent_ && visible_) Invalidate();
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_) return;
    // Stored before the message goes out, because the CM_VISIBLECHANGED handler reads visible_.
    visible_ = visible;
    Perform(CM_VISIBLECHANGED, visible ? 1 : 0);
}

intptr_t TControl::Perform(unsigned msg, intptr_t wParam, intptr_t lParam) {
    TMessage m{msg, wParam, lParam, 0};
    WindowProc(m);
    return m.Result;
}

void TControl::Invalidate() {
    if (!parent_) return;
    if (HasOwnWindow()) parent_->InvalidateWindow(this);
    else parent_->InvalidateRect(bounds_);
}

TCanvas* TControl::ParentCanvas() const { return parent_ ? parent_->Canvas() : nullptr; }

void TControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        if (TCanvas* canvas = ParentCanvas()) Paint(*canvas);
        break;
    case CM_VISIBLECHANGED:
        // Hidden, a control of its own window uncovers its parent's area.
        if (HasOwnWindow() && !visible_ && parent_) parent_->InvalidateRect(bounds_);
        else Invalidate();
        break;
    default:
        if (message.Msg >= WM_MOUSEMOVE && message.Msg <= WM_MBUTTONDBLCLK) MouseMessage(message);
        break;
    }
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::MouseMessage(TMessage& m) {
    const unsigned shift = unsigned(m.WParam);
    const int x = MouseX(m.LParam);
    const int y = MouseY(m.LParam);
    auto down = [&](TMouseButton b, unsigned extra) {
        if (OnMouseDown) OnMouseDown(this, b, shift | extra, x, y);
    };
    auto up = [&](TMouseButton b) {
        if (OnMouseUp) OnMouseUp(this, b, shift, x, y);
    };
    switch (m.Msg) {
    case WM_MOUSEMOVE:
        if (OnMouseMove) OnMouseMove(this, shift, x, y);
        break;
    case WM_LBUTTONDOWN:
        clickPending_ = true;
        down(mbLeft, 0);
        break;
    case WM_LBUTTONDBLCLK:
        // A double click arrives as down, up, double click, up; clearing the flag keeps the last
        // release from raising a second OnClick.
        clickPending_ = false;
        if (OnDblClick) OnDblClick(this);
        down(mbLeft, ssDouble);
        break;
    case WM_LBUTTONUP:
        // The click comes before the mouse-up event, and only for a release over the control.
        if (clickPending_) {
            clickPending_ = false;
            // Positions count from the control's own corner: at a width of 80, x = 79 still clicks
            // and x = 80 does not.
            if (x >= 0 && y >= 0 && x < Width() && y < Height()) Click();
        }
        up(mbLeft);
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        down(mbRight, m.Msg == WM_RBUTTONDBLCLK ? ssDouble : 0);
        break;
    case WM_RBUTTONUP:
        up(mbRight);
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        down(mbMiddle, m.Msg == WM_MBUTTONDBLCLK ? ssDouble : 0);
        break;
    case WM_MBUTTONUP:
        up(mbMiddle);
        break;
    }
}

}  // namespace plat
