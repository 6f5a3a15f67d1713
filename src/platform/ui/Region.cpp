/*
 * Builds rounded window shapes as one span per row, which lets Contains index Rows by y once the
 * bounds test has passed, and hands them to windows.
 */
#include "platform/ui/Region.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/TForm.h"

namespace plat {

bool Region::Contains(int x, int y) const {
    if (!Bounds.Contains(x, y)) return false;
    const auto& [l, r] = Rows[size_t(y - Bounds.Top)];
    return x >= l && x < r;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    auto region = std::make_shared<Region>();
    region->Bounds = Rect(left, top, right, bottom);
    const double a = std::max(ellipseWidth, 0) / 2.0;
    const double b = std::max(ellipseHeight, 0) / 2.0;
    for (int y = top; y < bottom; ++y) {
        // Distance of the row's middle from the corner ellipses' centre row.
        const double yc = y + 0.5;
        double dy = 0;
        if (yc < top + b) dy = top + b - yc;
        else if (yc > bottom - b) dy = yc - (bottom - b);
        int inset = 0;
        // With a 20 by 20 ellipse the top row has dy 9.5, so its inset is 10 - 10 * sqrt(0.0975),
        // rounded to 7.
        if (b > 0 && dy > 0) inset = int(std::lround(a - a * std::sqrt(std::max(0.0, 1 - (dy / b) * (dy / b)))));
        // Insets that meet give an empty span, not a reversed one.
        region->Rows.emplace_back(left + inset, std::max(left + inset, right - inset));
    }
    return region;
}

int SetWindowRgn(TForm* window, HRGN region, bool redraw) {
    if (!window) return 0;
    window->SetRegion(std::move(region));
    if (redraw) window->Invalidate();
    return 1;
}

}  // namespace plat
