/*
 * Moves and draws one word picture without redrawing the whole scene: each step shifts the
 * position together with two strips, and Draw paints the picture and then restores those strips
 * from Scene. On its own the package travels by MoveTo followed by Step until Arrived; under the
 * helicopter a Shift method opens each leg and MoveBy continues it. Sinking reuses StripH and DY
 * for another purpose, so a package is either travelling or sinking. Scene and Screen share the
 * same coordinates.
 */
#include "games/helicopter/CgraHeli_Paczka.h"

#include <algorithm>
#include <cstdlib>

#include "core/CSlowa.h"
#include "games/helicopter/HeliGlobals.h"

using namespace plat;

namespace {

// The waiting package is shown 100 x 135, centred on its column, top at its top.
constexpr int EnlargedHalfWidth = 50;
constexpr int EnlargedHeight = 135;

// The step towards a target at a speed: the whole distance when it is shorter.
int StepTowards(int distance, int speed) {
    // Only the size of the speed matters, as the direction comes from the distance: 12 at speed 5
    // gives 5, and -3 at speed 5 gives -3.
    const int s = std::abs(speed);
    if (distance == 0 || s == 0) return 0;
    if (std::abs(distance) < s) return distance;
    return distance > 0 ? s : -s;
}

// The step a, cut so that the position does not pass the target.
int CutStep(int position, int target, int step) {
    // From 98 towards 100, a step of 5 is cut to 2.
    if (step > 0 && position + step > target) return target - position;
    if (step < 0 && position + step < target) return target - position;
    return step;
}

void ShiftColumns(TRect& r, int d) {
    r.Left += d;
    r.Right += d;
}

void ShiftRows(TRect& r, int d) {
    r.Top += d;
    r.Bottom += d;
}

}  // namespace

CgraHeli_Paczka::CgraHeli_Paczka(TCanvas* screen, TCanvas* scene, int x, int y, int wordIndex)
    : X(x), Y(y), Screen(screen), Scene(scene), Picture(std::make_unique<TBitmap>()), WordIndex(wordIndex) {
    const CSlowa::SPaczka& word = *WordCatalogue->GameWords.at(size_t(wordIndex));
    Picture->Assign(word.SmallPicture.get());
    SoundCode = word.Flags & SoundPartMask;
}

// A strip is switched on only for an axis that has to move, which also drops strips left from the
// previous leg. Starting makes the next Step build the new strips.
void CgraHeli_Paczka::MoveTo(int targetX, int targetY, int verticalSpeed, int horizontalSpeed) {
    TargetX = targetX;
    TargetY = targetY;
    StripHOn = targetX != X;
    StripVOn = targetY != Y;
    DX = StepTowards(targetX - X, horizontalSpeed);
    DY = StepTowards(targetY - Y, verticalSpeed);
    Starting = true;
}

void CgraHeli_Paczka::Step() {
    if (Starting) {
        StartStep();
        return;
    }
    if (DX != 0) StepX();
    if (DY != 0) StepY();
}

// Builds the strips that the first step uncovers. Each is lengthened by the other axis's step so
// that a diagonal move leaves no corner behind, and X advances before StripV is built because that
// strip is measured from the new column. DX and DY stay set even if this step reaches the target;
// the next Step then moves by 0 and clears them, so Arrived turns true one step later.
void CgraHeli_Paczka::StartStep() {
    Starting = false;
    if (DX != 0) {
        StripH = DX > 0 ? Rect(X, Y, X + DX, Y + PackageHeight)
                        : Rect(X + PackageWidth + DX, Y, X + PackageWidth, Y + PackageHeight);
        if (DY > 0) StripH.Bottom += DY;
        else StripH.Top += DY;
        X += DX;
    }
    if (DY != 0) {
        StripV = DY > 0 ? Rect(X, Y, X + PackageWidth, Y + DY)
                        : Rect(X, Y + PackageHeight + DY, X + PackageWidth, Y + PackageHeight);
        if (DX > 0) StripV.Right += DX;
        else StripV.Left += DX;
        Y += DY;
    }
}

void CgraHeli_Paczka::StepX() {
    const int a = CutStep(X, TargetX, DX);
    X += a;
    // Both strips follow every move, so they stay against the picture's edges. After a cut step of
    // 2, a strip 5 wide still covers the 2 new columns.
    ShiftColumns(StripH, a);
    ShiftColumns(StripV, a);
    if (X == TargetX) DX = 0;
}

void CgraHeli_Paczka::StepY() {
    const int a = CutStep(Y, TargetY, DY);
    Y += a;
    ShiftRows(StripH, a);
    ShiftRows(StripV, a);
    if (Y == TargetY) DY = 0;
}

// The strip is taken from the old position, before X changes; the other two Shift methods rely on
// the same order.
void CgraHeli_Paczka::ShiftRight(int d) {
    StripH = Rect(X, Y, X + d, Y + PackageHeight);
    X += d;
    StripHOn = true;
}

void CgraHeli_Paczka::ShiftLeft(int d) {
    StripH = Rect(X + PackageWidth - d, Y, X + PackageWidth, Y + PackageHeight);
    X -= d;
    StripHOn = true;
}

void CgraHeli_Paczka::ShiftUp(int d) {
    StripV = Rect(X, Y + PackageHeight - d, X + PackageWidth, Y + PackageHeight);
    Y -= d;
    StripVOn = true;
}

// StripH follows only dx and StripV only dy. This is enough because the helicopter moves along one
// axis at a time.
void CgraHeli_Paczka::MoveBy(int dx, int dy) {
    X += dx;
    Y += dy;
    ShiftColumns(StripH, dx);
    ShiftRows(StripV, dy);
}

void CgraHeli_Paczka::Draw() {
    Screen->Draw(X, Y, Picture.get());
    if (StripHOn) Screen->CopyRect(StripH, Scene, StripH);
    if (StripVOn) Screen->CopyRect(StripV, Scene, StripV);
}

void CgraHeli_Paczka::DrawEnlarged() {
    const int centre = X + PackageWidth / 2;
    Screen->StretchDraw(Rect(centre - EnlargedHalfWidth, Y, centre + EnlargedHalfWidth, Y + EnlargedHeight),
                        Picture.get());
}

void CgraHeli_Paczka::Attach() {
    const int left = X + PackageWidth / 2 - EnlargedHalfWidth;
    const int right = X + PackageWidth / 2 + EnlargedHalfWidth;
    // The enlarged picture sticks out to the left, below and to the right, but not above, because
    // both sizes share the same top.
    const TRect uncovered[] = {
        Rect(left, Y, X, Y + PackageHeight),
        Rect(left, Y + PackageHeight, right, Y + EnlargedHeight),
        Rect(X + PackageWidth, Y, right, Y + PackageHeight),
    };
    for (const TRect& r : uncovered) Screen->CopyRect(r, Scene, r);
    Screen->Draw(X, Y, Picture.get());
}

// From here StripH is the target on the screen and SinkSource the part of the picture copied
// there; both start at full size.
void CgraHeli_Paczka::BeginSink(int speed) {
    StripH = Rect(X, Y, X + PackageWidth, Y + PackageHeight);
    SinkSource = Rect(0, 0, PackageWidth, PackageHeight);
    StripVOn = false;
    StripHOn = true;
    DY = speed;
}

// The target loses rows at its top and the source at its bottom, so the picture slides down and
// vanishes at a fixed lower edge. The last step is cut to the rows left, and the call after that
// switches the drawing off.
void CgraHeli_Paczka::SinkStep() {
    if (SinkSource.Bottom == 0) StripHOn = false;
    const int a = std::min(DY, SinkSource.Bottom);
    Y += a;
    StripH.Top += a;
    SinkSource.Bottom -= a;
}

void CgraHeli_Paczka::DrawSinking() {
    if (StripHOn) Screen->CopyRect(StripH, Picture->Canvas(), SinkSource);
}
