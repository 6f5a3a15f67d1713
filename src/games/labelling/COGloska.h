#pragma once
// What a letter tile and an answer slot share: a grapheme, a top-left corner in the form's
// client coordinates and, for a tile, its picture and its hit area on the form. Painting
// and moving go to the running game's scene buffer; nothing here keeps the statistics
// record alive.
#include <cstdint>
#include <memory>

#include "platform/Types.h"
#include "platform/gfx/TBitmap.h"
#include "platform/ui/TImage.h"

class COGloska {
public:
    // Closer than this on both axes, a scatter candidate is refused.
    static constexpr int NearDistance = 65;
    // Around the old place of a moving tile, this much more reaches the window.
    static constexpr int MoveMargin = 5;

    COGloska() = default;
    ~COGloska();
    COGloska(const COGloska&) = delete;
    COGloska& operator=(const COGloska&) = delete;

    std::unique_ptr<plat::TBitmap> Picture;  // a tile's letter; a slot has none
    std::unique_ptr<plat::TImage> Image;     // a tile's hit area, parented to the form
    plat::AnsiString Text;
    int16_t X = 0;
    int16_t Y = 0;

    // Stores the corner and takes the hit area there.
    void SetPosition(int16_t x, int16_t y);
    // Strictly within NearDistance of the corner on both axes.
    bool IsNear(int x, int y) const;
    void SetText(const plat::AnsiString& text) { Text = text; }
    // The picture at the corner on the game's scene, every pixel of it.
    void Paint() const;
    // The hit area alone: a hidden tile stays painted but no longer takes the mouse.
    void Hide();
    void Show();
    // Takes the painted tile from its old place (restored from the game's under-scene) to
    // the new one; only the old place, grown by MoveMargin, is copied to the window. The
    // hit area stays where it is.
    void MoveTo(int16_t x, int16_t y);

    int Width() const { return Picture ? Picture->Width() : 0; }
    int Height() const { return Picture ? Picture->Height() : 0; }
};
