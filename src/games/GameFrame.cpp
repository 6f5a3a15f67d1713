/*
 * Common base of the game windows: double-buffered drawing, idle tracking and the end of a game. A
 * picture goes into Background, ComposeBackground copies it over Scene, and CopySceneToScreen
 * shows the finished Scene in the window. AttachBuffers has to come before that drawing, and after
 * PlaceAtLayout, because it sizes both canvases from the client area of that moment.
 */
#include "games/GameFrame.h"

#include "core/CDisplay.h"
#include "core/CStatRec.h"
#include "games/summary/TfmKoniecGry.h"
#include "geometry/LayoutPair.h"
#include "kit/OffscreenCanvas.h"

using namespace plat;

// The games pick their geometry by the display's layout mode.
static_assert(SmallLayoutMode == Layout800x600);

TGameFrame::TGameFrame(TComponent* owner)
    : TForm(owner),
      LayoutWidth(Display.LayoutWidth),
      LayoutHeight(Display.LayoutHeight),
      Background(std::make_unique<TCanvas>()),
      Scene(std::make_unique<TCanvas>()) {
    BorderStyle = bsNone;
    OnMouseWheel = [this](TObject* sender, unsigned shift, int delta, TPoint pos, bool& handled) {
        FormMouseWheel(sender, shift, delta, pos, handled);
    };
}

void TGameFrame::FormMouseWheel(TObject*, unsigned, int, TPoint, bool&) { KeepAlive(); }

void TGameFrame::PlaceAtLayout() { SetBounds(Display.OffsetX, Display.OffsetY, LayoutWidth, LayoutHeight); }

void TGameFrame::AttachBuffers() {
    AttachMemoryDCRect(Background.get(), ClientWidth(), ClientHeight(), Canvas(), ClientArea);
    AttachMemoryDC(Scene.get(), ClientWidth(), ClientHeight(), Canvas());
}

void TGameFrame::DrawBackground(const TGraphic* picture) { Background->Draw(0, 0, picture); }

void TGameFrame::ComposeBackground() { Scene->CopyRect(ClientArea, Background.get(), ClientArea); }

void TGameFrame::CopySceneToScreen() { Canvas()->CopyRect(ClientArea, Scene.get(), ClientArea); }

// GameStatistics must be set before input arrives; once no game is being recorded, the call
// changes nothing.
void TGameFrame::KeepAlive() { GameStatistics->KeepAlive(); }

void TGameFrame::KeyActivity(unsigned key, TAction* stop) {
    KeepAlive();
    if (key == VK_ESCAPE) stop->Execute();
}

// The summary shows the record's time and counters whether or not it was saved.
void TGameFrame::EndGame(bool completed, TAction* newGame, const std::function<void()>& leaving) {
    // Finish must come before Save, since it computes the Duration that Save writes. After an idle
    // drop Save returns false and adds no entry.
    GameStatistics->Finish();
    GameStatistics->Save(completed ? 1 : 0);
    // OK starts a new game in the same window; Cancel runs the optional leaving callback while the
    // window is still open, then closes it. Other results leave the window as it is.
    switch (fmKoniecGry->ShowModal()) {
    case mrOk:
        newGame->Execute();
        break;
    case mrCancel:
        if (leaving) leaving();
        Close();
        break;
    default:
        break;
    }
}

// The scene covers the whole client area on every paint.
void TGameFrame::WndProc(TMessage& message) {
    // Passing this message on would let the window be erased before each repaint, which shows as
    // flicker.
    if (message.Msg == WM_ERASEBKGND) return;
    TForm::WndProc(message);
}
