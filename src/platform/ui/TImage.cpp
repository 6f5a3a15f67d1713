/*
 * Draws a picture held in its own bitmap; a null or empty graphic clears it.
 */
#include "platform/ui/TImage.h"

namespace plat {

void TImage::SetPicture(const TGraphic* graphic) {
    if (!graphic || graphic->Empty()) {
        picture_.reset();
    } else {
        picture_ = std::make_unique<TBitmap>();
        picture_->Assign(graphic);
        if (AutoSize) SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
    }
    // Still needed after SetBounds, which does nothing when the size is unchanged.
    Invalidate();
}

void TImage::Paint(TCanvas& canvas) {
    if (picture_) canvas.Draw(Left(), Top(), picture_.get());
}

}  // namespace plat
