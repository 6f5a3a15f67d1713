#pragma once
// Window regions: the part of a window that is drawn and takes the mouse.
#include <memory>
#include <vector>

#include "platform/Types.h"

namespace plat {

class TForm;

// One horizontal span [Left, Right) per row of the bounding rectangle.
struct Region {
    TRect Bounds;
    std::vector<std::pair<int, int>> Rows;
    bool Contains(int x, int y) const;
};

using HRGN = std::shared_ptr<const Region>;

// A rectangle (right and bottom exclusive) whose corners are cut by ellipses of the
// given width and height.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
// The window takes the region over; null gives it back its whole rectangle.
int SetWindowRgn(TForm* window, HRGN region, bool redraw);

}  // namespace plat
