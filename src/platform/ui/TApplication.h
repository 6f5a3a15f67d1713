#pragma once
#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/gfx/Surface.h"
#include "platform/ui/TComponent.h"
#include "platform/ui/TForm.h"

namespace plat {

class TTimer;

using TIdleEvent = std::function<void(TObject* sender, bool& done)>;

// The application: its title and hidden window, the forms it owns, the message loop
// with nested modal loops, timers, the idle event, and the screen composite.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    const AnsiString& Title() const { return title_; }
    void SetTitle(const AnsiString& title);
    HWND Handle() { return &appWindow_; }
    void Initialize() {}

    template <class T>
    void CreateForm(T*& reference) {
        reference = new T(this);
        if (!mainForm_) mainForm_ = reference;
        if (reference->VisibleAtCreation) reference->Show();
    }
    TForm* MainForm() const { return mainForm_; }
    TForm* ActiveForm() const { return activeForm_; }

    void Run();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // Handles everything pending (input, paints, due timers) without idling or waiting.
    void ProcessMessages();
    // Paints what is invalid and shows it; input and timers wait for the loop.
    void ProcessPaints();
    // One turn of the loop: a pending message, else a paint, else a due timer, else idle
    // (and wait when the idle handler is done).
    void HandleMessage();
    TIdleEvent OnIdle;
    // Shows an exception that escaped an event handler; the program goes on.
    void ShowException(const std::exception& e);
    // Runs a message box's modal loop, in which the idle event does not run.
    int RunMessageBox(TForm* box);

    // Presents the screen if anything changed; every Sleep does it first.
    void Flush();
    const Surface& Screen() const { return screen_; }
    void DestroyForms();

    // Moves the form with the mouse until the left button is released; timers and paints
    // go on meanwhile, the idle event does not.
    void DragForm(TForm* form);

    // Asks the program to end, as from outside (the window manager's close, a signal);
    // callable from any thread. The open modal loops end, innermost first, each through
    // its form's close; then the main form is closed and the loop ends.
    void RequestQuit();
    bool Quitting() const { return quitting_; }

    // Asks the UI thread to bring the form titled `title` to the front; callable from any
    // thread. False when no form has that title.
    bool RequestActivate(const AnsiString& title);

private:
    friend class TForm;
    friend class TControl;
    friend class TTimer;

    void FormCreated(TForm* form);
    void FormShown(TForm* form);
    void FormHidden(TForm* form);
    void FormDestroyed(TForm* form);
    void FormMoved(TForm* form, const TRect& oldScreenRect);
    void Activate(TForm* form);
    void ControlDestroyed(TControl* control);
    void ScreenChanged(const TRect& screenRect);
    void CaptionChanged();
    int RunModal(TForm* form);

    void AddTimer(TTimer* t) { timers_.push_back(t); }
    void RemoveTimer(TTimer* t);

    bool DispatchOne();
    bool PaintOne();
    bool FireDueTimer();
    void Dispatch(const InputEvent& e);
    void DispatchMouse(const InputEvent& e);
    void DispatchKey(const InputEvent& e);
    void UpdateHover(int sx, int sy);
    void Guarded(const std::function<void()>& handler);
    void HandleActivationRequests();
    bool HandleQuitRequest();
    int NextTimerDelay();
    TForm* FormAt(int sx, int sy) const;
    bool AcceptsInput(TForm* form) const;
    void Compose(const TRect& screenRect);

    AnsiString title_;
    std::vector<TForm*> forms_;  // every form that exists
    TForm* mainForm_ = nullptr;
    TForm* activeForm_ = nullptr;
    std::vector<TForm*> zOrder_;  // visible forms, bottom first
    std::vector<TForm*> modalStack_;
    std::vector<TTimer*> timers_;
    std::deque<InputEvent> pending_;
    bool terminated_ = false;
    std::atomic<bool> quitRequested_{false};
    bool quitting_ = false;  // a quit request is being carried out

    TControl* capture_ = nullptr;
    TControl* hover_ = nullptr;
    struct LastPress {
        TControl* target = nullptr;
        TMouseButton button = mbLeft;
        uint64_t at = 0;
        int x = 0, y = 0;
    } lastPress_;
    TPoint lastMouse_;      // where the mouse event being handled happened
    unsigned buttons_ = 0;  // ssLeft | ssRight | ssMiddle held

    Surface screen_;
    TRect dirty_;

    std::mutex titleMutex_;
    std::vector<AnsiString> titles_;
    std::vector<AnsiString> activationRequests_;
    int messageBoxes_ = 0;  // open message boxes; their loops run no idle work

    // Last, so that it goes first and finds the rest whole.
    TForm appWindow_;
};

extern TApplication* Application;

uint64_t GetTickCount();
TPoint GetCursorPos();

}  // namespace plat
