#pragma once
// The screen the layer draws on and takes input from.
#include <memory>
#include <vector>

#include "platform/gfx/Surface.h"

namespace plat {

enum class InputKind { MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Text, Quit };

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Shift-state bits.
constexpr unsigned ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64;

struct InputEvent {
    InputKind Kind = InputKind::MouseMove;
    int X = 0, Y = 0;              // screen coordinates of the cursor
    TMouseButton Button = mbLeft;  // MouseDown / MouseUp
    int WheelDelta = 0;            // +120 per notch away from the user
    unsigned Key = 0;              // virtual key code (KeyDown / KeyUp)
    unsigned Modifiers = 0;        // ssShift / ssAlt / ssCtrl
    AnsiString Text;               // UTF-8 (Text)
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual TSize ScreenSize() = 0;
    // Shows a finished frame of the whole screen.
    virtual void Present(const Surface& frame) = 0;
    virtual bool PollEvent(InputEvent& event) = 0;
    // Blocks until input arrives or timeoutMs passes (-1: no limit).
    virtual void WaitEvent(int timeoutMs) = 0;
    // Wakes a WaitEvent from another thread.
    virtual void Wake() = 0;
    virtual TPoint CursorPos() = 0;
    virtual void RaiseWindow() = 0;
    virtual void SetHandCursor(bool hand) = 0;
    // True when message boxes are answered at once instead of shown (tests).
    virtual bool AnswersMessageBoxes() { return false; }
};

// The backend in use; made on first use by CreateDefaultBackend, which the program and
// the test binaries each define.
Backend& TheBackend();
void SetBackend(std::unique_ptr<Backend> backend);
std::unique_ptr<Backend> CreateDefaultBackend();

}  // namespace plat
