#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "games/helicopter/CgraHeli_Paczka.h"
#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"

class CgraHeli_Stos;

// The helicopter: a masked sprite with four rotor frames, composed in a buffer of its
// own so that the window only ever receives finished pictures. It comes down to a
// waiting package at its home column, climbs with it, shuttles over the slot row until
// the player drops it, and flies home for the next one.
class CgraHeli_Heli {
public:
    CgraHeli_Heli(plat::TCanvas* screen, plat::TCanvas* scene);
    CgraHeli_Heli(const CgraHeli_Heli&) = delete;
    CgraHeli_Heli& operator=(const CgraHeli_Heli&) = delete;

    int32_t HomeX = 0;
    int32_t FlightAltitude = 0;
    int32_t PickUpAltitude = 0;  // always even: the vertical steps are 2 pixels
    int32_t DropLeft = 0;
    int32_t DropRight = 0;
    plat::TCanvas* Screen;
    plat::TCanvas* Scene;
    CgraHeli_Stos* SlotRow = nullptr;
    std::unique_ptr<plat::TBitmap> Mask;
    std::array<std::unique_ptr<plat::TBitmap>, 4> Frames;
    int32_t Frame = 0;
    int32_t HookOffset = 0;  // how far right of the left edge a package hangs
    // The four flight states: descending (vertical, forward), climbing (vertical, back),
    // flying right (horizontal, forward), flying left (horizontal, back).
    bool Forward = true;
    bool Horizontal = false;
    bool SegmentStart = false;
    bool Active = false;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    plat::TRect ScreenRect;
    std::unique_ptr<plat::TCanvas> Buffer;
    plat::TRect BufferRect;
    // Waiting at the pick-up point, or hanging under the helicopter when Carrying.
    std::unique_ptr<CgraHeli_Paczka> Package;
    bool Carrying = false;

    // Pictures ("Data/Intf/Spec/G_heli_" + prefix ...), positions and buffer. A picture
    // that cannot be loaded raises its error.
    bool Init(const plat::AnsiString& prefix, int homeX, int hookOffset, int pickUpAltitude, int flightAltitude);
    // Hovering at home, active, without a package.
    void Reset();
    // The range of package left edges over the slot row.
    void SetDropRange(int left, int right);
    void Tick();
    void Blit();
    void Paint();
    // The player's drop: taken only while carrying over the drop range.
    void Release();
    void TakePackage(std::unique_ptr<CgraHeli_Paczka> package);

    void Move();
    void Render();
    void PickUp();

private:
    void MoveTo(int x, int y);
    void Descend();
    void Climb();
    void FlyRight();
    void FlyLeft();
};
