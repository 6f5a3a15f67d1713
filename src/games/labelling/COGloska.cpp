/*
 * Keeps a tile's corner, hit area and painting. MoveTo changes the corner and the painting,
 * SetPosition the corner and the hit area, so a finished drag needs both.
 */
#include "games/labelling/COGloska.h"

#include "games/labelling/graPodpisywanie.h"
#include "platform/gfx/TCanvas.h"
#include "platform/ui/TForm.h"

using namespace plat;

COGloska::~COGloska() = default;

void COGloska::SetPosition(int16_t x, int16_t y) {
    X = x;
    Y = y;
    if (Image) Image->SetBounds(x, y, Image->Width(), Image->Height());
}

bool COGloska::IsNear(int x, int y) const {
    // With X = 100, x is near from 36 to 164.
    return X - NearDistance < x && x < X + NearDistance && Y - NearDistance < y && y < Y + NearDistance;
}

void COGloska::Paint() const {
    if (Picture) LabellingGame->Scene->Draw(X, Y, Picture.get());
}

void COGloska::Hide() {
    if (Image) Image->Hide();
}

void COGloska::Show() {
    if (Image) Image->Show();
}

void COGloska::MoveTo(int16_t x, int16_t y) {
    TCanvas* scene = LabellingGame->Scene;
    // Taken before X and Y change, as both copies work on the place being left.
    const TRect old = Bounds(X, Y, Width(), Height());
    scene->CopyRect(old, LabellingGame->UnderScene, old);
    X = x;
    Y = y;
    Paint();
    const TRect shown = old.Inflate(MoveMargin, MoveMargin);
    Image->Parent()->Canvas()->CopyRect(shown, scene, shown);
}
