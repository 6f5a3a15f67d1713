/*
 * Keeps the thumb's place in X and Y, changes Y by one step at a time and moves the thumb after
 * it. A step also shows a hidden thumb.
 */
#include "kit/CScrollBar.h"

CScrollBar::CScrollBar(plat::TForm* owner, int32_t x, int32_t y, plat::TCanvas* screenCanvas,
                       plat::TCanvas* backgroundCanvas)
    : X(x), Y(y), Thumb(std::make_unique<CScrollBut>(owner, "scroll", screenCanvas, backgroundCanvas, x, y, nullptr)) {}

void CScrollBar::Show() { Thumb->SetVisible(true); }

void CScrollBar::Hide() { Thumb->SetVisible(false); }

void CScrollBar::SetTrack(int32_t x, int32_t top, int32_t bottom) {
    Thumb->SetPosition(x, top);
    X = x;
    Y = top;
    // Whole pixels only: a track from 100 to 330 gives 230 / 22 = 10, so 22 steps end at 320.
    Step = (bottom - top) / TrackSteps;
}

void CScrollBar::MoveThumb() {
    Thumb->SetPosition(X, Y);
    Show();
}

void CScrollBar::StepDown() {
    Y += Step;
    MoveThumb();
}

void CScrollBar::StepUp() {
    Y -= Step;
    MoveThumb();
}
