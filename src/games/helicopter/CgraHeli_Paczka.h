#pragma once
#include <cstdint>
#include <memory>

#include "platform/Types.h"
#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"

// A word package of the Helicopter game: a copy of a game word's small picture that
// waits enlarged at the pick-up point, hangs under the helicopter, moves by fixed steps
// per tick restoring the strips it uncovers, and sinks out of a slot.
class CgraHeli_Paczka {
public:
    // Copies the picture and sound code of game word wordIndex of the catalogue.
    CgraHeli_Paczka(plat::TCanvas* screen, plat::TCanvas* scene, int x, int y, int wordIndex);
    CgraHeli_Paczka(const CgraHeli_Paczka&) = delete;
    CgraHeli_Paczka& operator=(const CgraHeli_Paczka&) = delete;

    int32_t X = 0;
    int32_t Y = 0;
    int32_t TargetX = 0;
    int32_t TargetY = 0;
    // Step per tick on each axis, 0 once that axis has arrived; the speed while sinking.
    int32_t DX = 0;
    int32_t DY = 0;
    plat::TCanvas* Screen;
    plat::TCanvas* Scene;
    int32_t SoundCode = 0;  // contrast and sound bits of the word
    std::unique_ptr<plat::TBitmap> Picture;
    int32_t WordIndex = 0;
    // Uncovered by the last horizontal step; while sinking, where the visible part goes.
    plat::TRect StripH;
    bool StripHOn = false;
    plat::TRect StripV;
    bool StripVOn = false;
    plat::TRect SinkSource;  // the part of the picture still visible while sinking
    bool Starting = false;

    void MoveTo(int targetX, int targetY, int verticalSpeed, int horizontalSpeed);
    bool Arrived() const { return DX == 0 && DY == 0; }
    void Step();
    void StartStep();
    void StepX();
    void StepY();

    // The first step of a leg under the helicopter.
    void ShiftRight(int d);
    void ShiftLeft(int d);
    void ShiftUp(int d);
    // Moves the package and its strips with the helicopter.
    void MoveBy(int dx, int dy);

    void Draw();
    void DrawEnlarged();
    // Takes the enlargement away and shows the picture at its size.
    void Attach();

    void BeginSink(int speed);
    void SinkStep();
    void DrawSinking();
};
