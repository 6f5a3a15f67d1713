#pragma once
// A named library picture with a position and a saved copy of what lies under it, so
// that it can be drawn and taken away again.
#include <cstdint>
#include <memory>

#include "platform/gfx/TBitmap.h"
#include "platform/gfx/TCanvas.h"

class CObiektGraficzny {
public:
    // The whole name is the picture's: the caller picks the layout's variant.
    explicit CObiektGraficzny(const plat::AnsiString& name);
    CObiektGraficzny(const CObiektGraficzny&) = delete;
    CObiektGraficzny& operator=(const CObiektGraficzny&) = delete;

    int32_t GetWidth() const { return Width; }
    int32_t GetHeight() const { return Height; }
    // Draws nothing.
    void SetPosition(int32_t x, int32_t y);
    // Keeps a copy of the canvas's rectangle under the picture, replacing an earlier one.
    void SaveBackground(plat::TCanvas* canvas);
    // Whole, without a mask, in the canvas's copy mode.
    void Draw(plat::TCanvas* canvas) const;
    // Draws the saved copy at the current position; nothing before a copy was saved.
    void RestoreBackground(plat::TCanvas* canvas) const;

private:
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::unique_ptr<plat::TBitmap> Picture;
    std::unique_ptr<plat::TBitmap> SavedBackground;
};
