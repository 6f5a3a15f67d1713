#pragma once
// An answer slot of the Labelling game: it remembers the tile placed in it (its text is
// that tile's, or "" when empty) and draws itself as a red or yellow band around its
// square. It has no picture and no hit area.
#include "games/labelling/COGloska.h"
#include "platform/gfx/TCanvas.h"

class CPrzGloska;

class CPusGloska : public COGloska {
public:
    // The band around the square.
    static constexpr int FrameWidth = 5;

    CPusGloska() = default;

    // With a tile the slot takes its text; with null it is empty.
    void Attach(CPrzGloska* tile);
    CPrzGloska* GetAttached() const { return Attached; }
    bool IsEmpty() const { return Text.empty(); }
    // The band on the canvas: red when empty, yellow when filled; the square inside is not
    // touched. The canvas's brush is white afterwards.
    void Draw(plat::TCanvas* canvas) const;

private:
    CPrzGloska* Attached = nullptr;  // not owned
};
