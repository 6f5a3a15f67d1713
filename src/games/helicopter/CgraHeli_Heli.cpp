/*
 * Flies the helicopter as a small state machine: Tick takes one step of the leg that Horizontal
 * and Forward select and composes the sprite in Buffer, then Blit copies it to Screen and draws a
 * carried package over it. A leg ends by setting the flags of the next one and SegmentStart, which
 * makes that leg's first step prepare the package's strips. The package belongs to this object
 * from TakePackage until Release hands it to SlotRow. Init has to run before Reset, which uses the
 * size, positions and pictures set there.
 */
#include "games/helicopter/CgraHeli_Heli.h"

#include "core/CSlowa.h"
#include "core/Helpers.h"
#include "games/helicopter/CgraHeli_Stos.h"
#include "games/helicopter/HeliGlobals.h"
#include "kit/OffscreenCanvas.h"
#include "platform/gfx/TJPEGImage.h"

using namespace plat;

namespace {

constexpr int VerticalStep = 2;
constexpr int HorizontalStep = 4;

const char* const PicturePrefix = "Data/Intf/Spec/G_heli_";

}  // namespace

CgraHeli_Heli::CgraHeli_Heli(TCanvas* screen, TCanvas* scene)
    : Screen(screen), Scene(scene), Mask(std::make_unique<TBitmap>()), Buffer(std::make_unique<TCanvas>()) {
    for (auto& frame : Frames) frame = std::make_unique<TBitmap>();
}

bool CgraHeli_Heli::Init(const AnsiString& prefix, int homeX, int hookOffset, int pickUpAltitude,
                         int flightAltitude) {
    HomeX = homeX;
    FlightAltitude = flightAltitude;
    // An odd altitude is reduced by one: 121 becomes 120.
    PickUpAltitude = pickUpAltitude - pickUpAltitude % 2;
    HookOffset = hookOffset;
    X = homeX;
    Y = flightAltitude;

    LoadBitmapFile(Mask.get(), PicturePrefix + prefix + "mat.xbi");
    for (size_t n = 0; n < Frames.size(); ++n) {
        TJPEGImage jpeg;
        jpeg.LoadFromFile(PicturePrefix + prefix + "f" + std::to_string(n) + ".xji");
        Frames[n]->Assign(&jpeg);
    }

    // The mask gives the sprite its size, so the rectangles and the buffer can only be set up once
    // it is loaded.
    Width = Mask->Width();
    Height = Mask->Height();
    BufferRect = Rect(0, 0, Width, Height);
    ScreenRect = Bounds(X, Y, Width, Height);
    AttachMemoryDC(Buffer.get(), Width, Height, Screen);
    return true;
}

// These flags select Descend, which waits in place while Package is null.
void CgraHeli_Heli::Reset() {
    Horizontal = false;
    Forward = true;
    SegmentStart = false;
    Active = true;
    Package.reset();
    Carrying = false;
    MoveTo(HomeX, FlightAltitude);
    Render();
}

// The limits come as package positions and are kept as helicopter positions: with a hook offset of
// 30, 200 to 799 becomes 170 to 769.
void CgraHeli_Heli::SetDropRange(int left, int right) {
    DropLeft = left - HookOffset;
    DropRight = right - HookOffset;
}

void CgraHeli_Heli::TakePackage(std::unique_ptr<CgraHeli_Paczka> package) {
    Package = std::move(package);
    Package->DrawEnlarged();
}

void CgraHeli_Heli::Tick() {
    if (Active) Move();
    if (HeliTickCount % 2 == 0) Frame = Frame == 3 ? 0 : Frame + 1;
    Render();
}

void CgraHeli_Heli::Render() {
    // The background is taken from Scene, which has no helicopter on it, so earlier sprite
    // positions do not leak into the buffer.
    Buffer->CopyRect(BufferRect, Scene, ScreenRect);
    DrawMasked(Buffer.get(), 0, 0, Mask.get(), Frames[size_t(Frame)].get());
}

void CgraHeli_Heli::Blit() {
    Screen->CopyRect(ScreenRect, Buffer.get(), BufferRect);
    if (Package && Carrying) Package->Draw();
}

// Unlike Blit, this also shows a waiting package, which the ticks do not redraw.
void CgraHeli_Heli::Paint() {
    Screen->CopyRect(ScreenRect, Buffer.get(), BufferRect);
    if (!Package) return;
    if (Carrying) Screen->Draw(Package->X, Package->Y, Package->Picture.get());
    else Package->DrawEnlarged();
}

// Both ends of the range count, matching the zones from which Drop computes the slot. Moving the
// package out leaves Package null, and that keeps Descend waiting at home.
void CgraHeli_Heli::Release() {
    if (!Carrying || X < DropLeft || X > DropRight) return;
    SlotRow->Drop(std::move(Package));
    Carrying = false;
    Forward = false;
}

void CgraHeli_Heli::PickUp() {
    WordCatalogue->PlayGameWordSound(Package->WordIndex);
    Carrying = true;
    Package->Attach();
}

void CgraHeli_Heli::MoveTo(int x, int y) {
    X = x;
    Y = y;
    ScreenRect = Bounds(X, Y, Width, Height);
}

void CgraHeli_Heli::Move() {
    if (!Horizontal) {
        if (Forward) Descend();
        else Climb();
    } else {
        if (Forward) FlyRight();
        else FlyLeft();
    }
}

void CgraHeli_Heli::Descend() {
    if (!Package) return;  // hovering until a package waits
    const int step = Y + VerticalStep > PickUpAltitude ? PickUpAltitude - Y : VerticalStep;
    // A package that flew back after a wrong answer can still have its horizontal strip on, and
    // MoveBy would not carry that strip upwards during the climb.
    if (SegmentStart) {
        SegmentStart = false;
        Package->StripHOn = false;
        Package->DX = 0;
    }
    MoveTo(X, Y + step);
    if (Y == PickUpAltitude) {
        Forward = false;
        SegmentStart = true;
        PickUp();
    }
}

void CgraHeli_Heli::Climb() {
    const int step = Y - VerticalStep < FlightAltitude ? Y - FlightAltitude : VerticalStep;
    if (SegmentStart) {
        SegmentStart = false;
        if (Carrying) Package->ShiftUp(VerticalStep);
    } else if (Carrying) {
        Package->MoveBy(0, -step);
    }
    MoveTo(X, Y - step);
    if (Y == FlightAltitude) {
        Horizontal = true;
        Forward = true;
        SegmentStart = true;
    }
}

void CgraHeli_Heli::FlyRight() {
    if (SegmentStart) {
        SegmentStart = false;
        if (Carrying) {
            Package->StripVOn = false;
            Package->DY = 0;
            Package->ShiftRight(HorizontalStep);
        }
    } else if (Carrying) {
        Package->MoveBy(HorizontalStep, 0);
    }
    MoveTo(X + HorizontalStep, Y);
    // The turn comes before a step that would pass the limit: with DropRight 402 it turns at 400,
    // so the package can still be dropped there.
    if (X + HorizontalStep > DropRight) {
        Forward = false;
        SegmentStart = true;
    }
}

void CgraHeli_Heli::FlyLeft() {
    if (SegmentStart) {
        SegmentStart = false;
        if (Carrying) Package->ShiftLeft(HorizontalStep);
    } else if (Carrying) {
        Package->MoveBy(-HorizontalStep, 0);
    }
    MoveTo(X - HorizontalStep, Y);
    // Carrying, it turns back over the row; without a package it comes down at home.
    const int turnBefore = Carrying ? DropLeft : HomeX;
    // Flights start at HomeX and use steps of 4, so after a drop to the right of home the
    // helicopter stops exactly on HomeX: from 24 it reaches 20, and 16 would be too far.
    if (X - HorizontalStep < turnBefore) {
        Horizontal = Carrying;
        Forward = true;
        SegmentStart = true;
    }
}
