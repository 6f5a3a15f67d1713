#pragma once
// A screen in memory for tests: input is injected, the last presented frame is kept.
#include <deque>
#include <functional>

#include "platform/backend/Backend.h"

namespace plat {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(TSize screen = {1024, 768}) : screen_(screen) {}

    void SetScreenSize(TSize size) { screen_ = size; }
    TSize ScreenSize() override { return screen_; }
    void Present(const Surface& frame) override;
    bool PollEvent(InputEvent& event) override;
    // With nothing to deliver the loop waits: the hook is asked first (it may inject
    // input or stop the loop); without one, time moves on to the next timer, and a wait
    // with no timer at all is an error, since no input will ever come.
    void WaitEvent(int timeoutMs) override;
    void Wake() override {}
    TPoint CursorPos() override { return cursor_; }
    void RaiseWindow() override { ++raised_; }
    void SetHandCursor(bool hand) override { handCursor_ = hand; }
    bool AnswersMessageBoxes() override { return true; }

    void Inject(const InputEvent& e);
    void MoveMouse(int x, int y);
    void Press(int x, int y, TMouseButton b = mbLeft);
    void Release(int x, int y, TMouseButton b = mbLeft);
    void Click(int x, int y);
    void KeyDown(unsigned key, unsigned modifiers = 0);
    void Type(const AnsiString& text);
    void Wheel(int delta);
    bool HasPendingInput() const { return !queue_.empty(); }

    std::function<void(int timeoutMs)> OnWait;
    const Surface& Frame() const { return frame_; }
    int Presents() const { return presents_; }
    int Raised() const { return raised_; }
    bool HandCursor() const { return handCursor_; }

private:
    TSize screen_;
    Surface frame_;
    std::deque<InputEvent> queue_;
    TPoint cursor_;
    int presents_ = 0;
    int raised_ = 0;
    bool handCursor_ = false;
};

// The headless backend in use, or null.
HeadlessBackend* Headless();

}  // namespace plat
