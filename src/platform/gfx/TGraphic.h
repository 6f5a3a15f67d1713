#pragma once
// A picture that can be drawn on a canvas: a bitmap or a decoded JPEG.
#include "platform/gfx/Surface.h"

namespace plat {

class TGraphic : public TObject {
public:
    int Width() const { return Pixels().Width; }
    int Height() const { return Pixels().Height; }
    bool Empty() const { return Pixels().Empty(); }
    virtual const Surface& Pixels() const = 0;
    virtual void LoadFromFile(const AnsiString& path) = 0;
};

}  // namespace plat
