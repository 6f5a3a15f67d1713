#pragma once
// A position indicator: a thumb that moves in fixed steps along a track. It knows no
// bounds: the caller counts the steps it makes. The form deletes the bar before it goes.
#include <cstdint>
#include <memory>

#include "kit/CScrollBut.h"

class CScrollBar {
public:
    static constexpr int32_t TrackSteps = 22;

    // A thumb "scroll" at (x, y) whose click does nothing; steps of 8 until a track is set.
    CScrollBar(plat::TForm* owner, int32_t x, int32_t y, plat::TCanvas* screenCanvas, plat::TCanvas* backgroundCanvas);
    CScrollBar(const CScrollBar&) = delete;
    CScrollBar& operator=(const CScrollBar&) = delete;

    // The thumb draws or erases itself; showing a visible one changes nothing.
    void Show();
    void Hide();
    // A negative x or top leaves the thumb where it is on that axis but is stored, so the
    // next step moves from it. The step is the track's length over TrackSteps.
    void SetTrack(int32_t x, int32_t top, int32_t bottom);
    void StepDown();
    void StepUp();

    int32_t GetX() const { return X; }
    int32_t GetY() const { return Y; }
    int32_t GetStep() const { return Step; }
    CScrollBut* GetThumb() const { return Thumb.get(); }

private:
    void MoveThumb();

    int32_t X;
    int32_t Y;
    int32_t Step = 8;
    std::unique_ptr<CScrollBut> Thumb;
};
