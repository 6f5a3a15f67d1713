#pragma once
// The real display: one borderless window over the whole screen showing the composite of
// the program's windows.
#include <SDL.h>

#include "platform/backend/Backend.h"

namespace plat {

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;

    TSize ScreenSize() override;
    void Present(const Surface& frame) override;
    bool PollEvent(InputEvent& event) override;
    void WaitEvent(int timeoutMs) override;
    void Wake() override;
    TPoint CursorPos() override;
    void RaiseWindow() override;
    void SetHandCursor(bool hand) override;

private:
    void EnsureWindow();
    bool Translate(const SDL_Event& in, InputEvent& out);
    void ReportFirstFrame();

    SDL_Window* window_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    TSize screen_{};
    uint32_t wakeEvent_ = 0;
    const Surface* lastFrame_ = nullptr;
    bool firstFrameShown_ = false;
};

}  // namespace plat
