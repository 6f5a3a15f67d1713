/*
 * Keeps a slot's tile and text in step, since IsEmpty and the frame colour depend on the text
 * alone.
 */
#include "games/labelling/CPusGloska.h"

#include "core/CDisplay.h"
#include "games/labelling/CPrzGloska.h"
#include "geometry/LabellingGeometry.h"

using namespace plat;

void CPusGloska::Attach(CPrzGloska* tile) {
    Attached = tile;
    Text = tile ? tile->Text : AnsiString();
}

void CPusGloska::Draw(TCanvas* canvas) const {
    const int side = LabellingLayouts.For(Display.LayoutMode).SlotSize;
    canvas->Brush.Color = IsEmpty() ? RGB(255, 0, 0) : RGB(255, 255, 0);
    // With X = 100 the left band covers 95 to 99.
    for (int k = 1; k <= FrameWidth; ++k) canvas->FrameRect(Rect(X - k, Y - k, X + side + k, Y + side + k));
    canvas->Brush.Color = clWhite;
}
