#pragma once
#include <functional>

#include "platform/backend/Backend.h"
#include "platform/gfx/TCanvas.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TComponent.h"

namespace plat {

class TForm;

using TWndMethod = std::function<void(TMessage&)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, unsigned shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, unsigned shift, int x, int y)>;

enum TCursor { crDefault, crHandPoint };

// A windowless control on a form. Its messages go through WindowProc, which can be
// replaced at run time and by default calls the overridable WndProc.
class TControl : public TComponent {
public:
    TControl(TComponent* owner);
    ~TControl() override;

    TForm* Parent() const { return parent_; }
    void SetParent(TForm* parent);

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    TRect BoundsRect() const { return bounds_; }
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    virtual void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    // Sends CM_VISIBLECHANGED through the window procedure at once.
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    TCursor Cursor = crDefault;
    TWndMethod WindowProc;
    intptr_t Perform(unsigned msg, intptr_t wParam = 0, intptr_t lParam = 0);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Asks for this control's area to be repainted: by the parent, or, for a control with
    // a window of its own, by the control alone.
    void Invalidate();
    // A control with a window of its own (an edit, a static text) repaints itself without
    // its parent's paint; its parent repaints only what it uncovers by hiding or moving.
    virtual bool HasOwnWindow() const { return false; }

protected:
    virtual void WndProc(TMessage& message);
    // Draws the control onto its parent's canvas, within its bounds.
    virtual void Paint(TCanvas&) {}
    virtual void Click();
    TCanvas* ParentCanvas() const;

private:
    void MouseMessage(TMessage& message);

    TForm* parent_ = nullptr;
    TRect bounds_;
    bool visible_ = true;
    bool clickPending_ = false;
};

}  // namespace plat
