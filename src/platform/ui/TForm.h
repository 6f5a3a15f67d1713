#pragma once
#include <functional>
#include <vector>

#include "platform/gfx/TCanvas.h"
#include "platform/ui/Region.h"
#include "platform/ui/TControl.h"

namespace plat {

class TForm;
using HWND = TForm*;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poScreenCenter, poDesktopCenter, poMainFormCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
using TKeyEvent = std::function<void(TObject* sender, unsigned& key, unsigned shift)>;
using TMouseWheelEvent = std::function<void(TObject* sender, unsigned shift, int delta, TPoint pos, bool& handled)>;
using TMouseWheelUpDownEvent = std::function<void(TObject* sender, unsigned shift, TPoint pos, bool& handled)>;

// A borderless top-level window with a persistent pixel surface. Drawing on its canvas
// reaches the window at once; invalidated areas are repainted by the message loop
// (erase, OnPaint, then each visible child control).
class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    TFormBorderStyle BorderStyle = bsNone;
    TPosition Position = poDesigned;
    TColor Color = clBtnFace;
    TFont Font;
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientSize(int w, int h) { SetBounds(Left(), Top(), w, h); }
    void SetBounds(int left, int top, int width, int height) override;
    // Shown by the application's form creation as soon as its constructor has run.
    bool VisibleAtCreation = false;

    TCanvas* Canvas() { return &canvas_; }
    const Surface& Pixels() const { return surface_; }
    HWND Handle() { return this; }

    void Show();
    void Hide();
    int ShowModal();
    void Close();
    bool Showing() const { return showing_; }
    bool IsModal() const { return modal_; }
    int ModalResult = mrNone;

    void InvalidateRect(const TRect& r);
    // A child with a window of its own is repainted alone.
    void InvalidateWindow(TControl* control);
    void Invalidate() { InvalidateRect(Rect(0, 0, Width(), Height())); }
    // Paints the invalid area now.
    void Update();
    // Invalidates the whole form and paints it now.
    void Repaint();
    const TRect& UpdateRect() const { return invalid_; }
    bool NeedsPaint() const { return !invalid_.IsEmpty() || !invalidWindows_.empty(); }

    // The window's region in client coordinates; null is the whole window.
    const HRGN& WindowRegion() const { return region_; }
    void SetRegion(HRGN region);
    // Whether a client point is part of the window.
    bool HitTest(int x, int y) const;

    // The control that gets the keyboard, or null: then the form's own key events do.
    TControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TControl* control);

    const std::vector<TControl*>& Controls() const { return controls_; }
    // The topmost visible control at a client point, or null.
    TControl* ControlAt(int x, int y) const;

    TNotifyEvent OnPaint;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnResize;
    TCloseEvent OnClose;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TMouseWheelUpDownEvent OnMouseWheelDown;

protected:
    void WndProc(TMessage& message) override;

private:
    friend class TControl;
    friend class TApplication;
    void AddControl(TControl* c) { controls_.push_back(c); }
    void RemoveControl(TControl* c);
    void PlaceOnShow();
    void PaintNow();
    void PaintControls();
    void PaintWindows();
    void DoClose();
    void SetShowing(bool showing);

    AnsiString caption_;
    Surface surface_;
    TCanvas canvas_;
    std::vector<TControl*> controls_;
    TControl* activeControl_ = nullptr;
    std::vector<TControl*> invalidWindows_;
    TRect invalid_;
    HRGN region_;
    bool showing_ = false;
    bool modal_ = false;
    bool painting_ = false;
};

intptr_t SendMessage(HWND window, unsigned msg, intptr_t wParam, intptr_t lParam);

}  // namespace plat
