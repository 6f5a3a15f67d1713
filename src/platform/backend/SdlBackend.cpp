/*
 * Shows finished frames in one borderless SDL window and turns SDL events into the program's
 * InputEvent records. The constructor starts SDL and reads the desktop size, but the window is
 * made only by the first Present; until then RaiseWindow does nothing. PollEvent passes queued
 * events through Translate, which drops those the program has no use for and redraws the last
 * frame on expose. That frame is remembered by pointer, not copied, so the surface given to
 * Present must stay alive until another replaces it.
 */
#include "platform/backend/SdlBackend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Exceptions.h"
#include "platform/ui/Messages.h"

namespace plat {
namespace {

// The KMOD masks cover the left and right key of each pair, so either one sets the flag.
unsigned Modifiers(uint16_t mod) {
    unsigned m = 0;
    if (mod & KMOD_SHIFT) m |= ssShift;
    if (mod & KMOD_CTRL) m |= ssCtrl;
    if (mod & KMOD_ALT) m |= ssAlt;
    return m;
}

// Any button other than right and middle, such as a side button, counts as left.
TMouseButton ButtonOf(uint8_t b) { return b == SDL_BUTTON_RIGHT ? mbRight : b == SDL_BUTTON_MIDDLE ? mbMiddle : mbLeft; }

// SDL key codes to the virtual key codes the program reads.
unsigned VirtualKey(SDL_Keycode k) {
    // SDL names a letter key by its lower-case character, the virtual key code is the upper-case
    // one: 'a' (97) becomes 65.
    if (k >= 'a' && k <= 'z') return unsigned(k - 'a' + 'A');
    if (k >= '0' && k <= '9') return unsigned(k);
    switch (k) {
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_TAB: return 9;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return 40;
    // Zero means no mapping, and Translate then drops the key event. Characters typed with such
    // keys still arrive as SDL_TEXTINPUT.
    default: return 0;
    }
}

}  // namespace

SdlBackend::SdlBackend() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // Without a display there is nothing to show even an error on.
        std::fprintf(stderr, "gadulinki: no display: %s\n", SDL_GetError());
        std::exit(1);
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) screen_ = {mode.w, mode.h};
    // A private event type lets Wake end a wait without looking like input: Translate drops it in
    // its default case.
    wakeEvent_ = SDL_RegisterEvents(1);
    SDL_StartTextInput();
}

// The cursors and the window belong to the video subsystem, so they are released before it is shut
// down.
SdlBackend::~SdlBackend() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

TSize SdlBackend::ScreenSize() { return screen_; }

void SdlBackend::EnsureWindow() {
    if (window_) return;
    // Frames are finished in memory: the window's own framebuffer (shared memory on X11)
    // shows them without loading the OpenGL driver stack, which would only copy them. At
    // default priority, so that SDL_FRAMEBUFFER_ACCELERATION still chooses.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    window_ = SDL_CreateWindow("Gadulinki Kwadro", 0, 0, screen_.cx, screen_.cy,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN | SDL_WINDOW_INPUT_FOCUS);
    if (!window_) throw Exception(std::string("Nie można utworzyć okna: ") + SDL_GetError());
    SDL_RaiseWindow(window_);
}

void SdlBackend::Present(const Surface& frame) {
    EnsureWindow();
    // Set before anything can fail, so that an expose event can try again with this frame.
    lastFrame_ = &frame;
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    // Copies only the area both share: a 1024x768 frame on an 800x600 window surface shows its top
    // left 800x600.
    const int w = std::min(frame.Width, target->w);
    const int h = std::min(frame.Height, target->h);
    // SDL's RGB888 is 32 bits per pixel with an unused top byte, the layout of Surface, hence the
    // source pitch of Width * 4.
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, frame.Pixels.data(), frame.Width * 4, target->format->format,
                          target->pixels, target->pitch) == 0 &&
        SDL_UpdateWindowSurface(window_) == 0)
        ReportFirstFrame();
}

// The start-up benchmark (bench/startup.sh) times the first frame on the screen by this line.
void SdlBackend::ReportFirstFrame() {
    if (firstFrameShown_) return;
    firstFrameShown_ = true;
    if (std::getenv("GADULINKI_REPORT_FIRST_FRAME")) std::fprintf(stderr, "gadulinki: first frame\n");
}

bool SdlBackend::Translate(const SDL_Event& in, InputEvent& out) {
    // Clears what an earlier event left, since each case fills only its own fields.
    out = {};
    switch (in.type) {
    case SDL_MOUSEMOTION:
        out.Kind = InputKind::MouseMove;
        out.X = in.motion.x;
        out.Y = in.motion.y;
        // Motion events carry no key state, so this is the state at translation time; key events
        // below bring their own.
        out.Modifiers = Modifiers(uint16_t(SDL_GetModState()));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        out.Kind = in.type == SDL_MOUSEBUTTONDOWN ? InputKind::MouseDown : InputKind::MouseUp;
        out.X = in.button.x;
        out.Y = in.button.y;
        out.Button = ButtonOf(in.button.button);
        out.Modifiers = Modifiers(uint16_t(SDL_GetModState()));
        return true;
    case SDL_MOUSEWHEEL: {
        out.Kind = InputKind::Wheel;
        out.WheelDelta = in.wheel.y * 120;
        SDL_GetMouseState(&out.X, &out.Y);
        out.Modifiers = Modifiers(uint16_t(SDL_GetModState()));
        // Purely horizontal scrolling has y = 0 and is dropped.
        return out.WheelDelta != 0;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.Kind = in.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp;
        out.Key = VirtualKey(in.key.keysym.sym);
        out.Modifiers = Modifiers(in.key.keysym.mod);
        return out.Key != 0;
    case SDL_TEXTINPUT:
        out.Kind = InputKind::Text;
        out.Text = in.text.text;
        return true;
    case SDL_QUIT:
        out.Kind = InputKind::Quit;
        return true;
    case SDL_WINDOWEVENT:
        // Handled entirely here, so the caller sees no event; before the first Present there is
        // nothing to redraw.
        if (in.window.event == SDL_WINDOWEVENT_EXPOSED && lastFrame_) Present(*lastFrame_);
        return false;
    default:
        return false;
    }
}

bool SdlBackend::PollEvent(InputEvent& event) {
    SDL_Event e;
    // Skips past dropped events, so false means that the queue is empty, not that one event was
    // ignored.
    while (SDL_PollEvent(&e))
        if (Translate(e, event)) return true;
    return false;
}

// A negative timeout becomes 250 ms, so the caller regains control regularly even when no event
// comes.
void SdlBackend::WaitEvent(int timeoutMs) {
    // A null event waits without taking the event off the queue.
    SDL_WaitEventTimeout(nullptr, timeoutMs < 0 ? 250 : timeoutMs);
}

void SdlBackend::Wake() {
    SDL_Event e{};
    e.type = wakeEvent_;
    SDL_PushEvent(&e);
}

TPoint SdlBackend::CursorPos() {
    TPoint p;
    SDL_GetMouseState(&p.x, &p.y);
    return p;
}

void SdlBackend::RaiseWindow() {
    if (window_) SDL_RaiseWindow(window_);
}

void SdlBackend::SetHandCursor(bool hand) {
    // Both cursors are created on first use and kept until the destructor frees them.
    if (!hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!arrow_) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_SetCursor(hand ? hand_ : arrow_);
}

}  // namespace plat
