#pragma once
#include <memory>

#include "platform/gfx/TBitmap.h"
#include "platform/ui/TControl.h"

namespace plat {

// A picture control. Without a picture it is transparent and only takes the mouse.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner) : TControl(owner) {}
    bool AutoSize = false;
    // Takes a copy of the picture; with AutoSize the control takes its size.
    void SetPicture(const TGraphic* graphic);
    const TBitmap* Picture() const { return picture_.get(); }

protected:
    void Paint(TCanvas& canvas) override;

private:
    std::unique_ptr<TBitmap> picture_;
};

}  // namespace plat
