#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/gfx/TCanvas.h"
#include "platform/gfx/TGraphic.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TForm.h"

// What the four game forms share: the place and size of the layout, a background buffer
// and a scene buffer of the client size from which every repaint is copied (the window
// is never erased), the events that keep the statistics record alive, and the end of a
// game with its record and the summary.
class TGameFrame : public plat::TForm {
public:
    explicit TGameFrame(plat::TComponent* owner);

    int32_t LayoutWidth;
    int32_t LayoutHeight;
    // Empty canvases until AttachBuffers.
    std::unique_ptr<plat::TCanvas> Background;
    plat::TRect ClientArea;
    std::unique_ptr<plat::TCanvas> Scene;

    // Keeps the statistics record alive, and nothing else.
    void FormMouseWheel(plat::TObject* sender, unsigned shift, int delta, plat::TPoint pos, bool& handled);

protected:
    // An action of the form whose execute runs the form's handler.
    template <class Form>
    plat::TAction* MakeAction(void (Form::*handler)(plat::TObject*)) {
        auto* action = new plat::TAction(this);
        action->OnExecute = plat::Closure(static_cast<Form*>(this), handler);
        return action;
    }
    // At the layout's centring offsets, with the layout's size.
    void PlaceAtLayout();
    // Makes both buffers off-screen canvases of the client size and sets ClientArea.
    void AttachBuffers();
    void DrawBackground(const plat::TGraphic* picture);
    // Starts the scene afresh from the background.
    void ComposeBackground();
    void CopySceneToScreen();
    void KeepAlive();
    // A key of the player's: activity, and Esc runs stop.
    void KeyActivity(unsigned key, plat::TAction* stop);
    // Everything after the game's own preparation: the record is finished and saved with
    // the completed flag, the summary shown; its play again runs newGame, its stop runs
    // leaving (when given) and closes the form.
    void EndGame(bool completed, plat::TAction* newGame, const std::function<void()>& leaving = {});

    void WndProc(plat::TMessage& message) override;
};
