#pragma once
#include "platform/gfx/TGraphic.h"

namespace plat {

// A JPEG picture decoded at full size through libjpeg. Empty until loaded.
class TJPEGImage : public TGraphic {
public:
    const Surface& Pixels() const override { return surface_; }
    // Raises EFOpenError for a missing file and EInvalidGraphic for data that is no JPEG.
    void LoadFromFile(const AnsiString& path) override;
    void SaveToFile(const AnsiString& path, int quality = 90) const;
    void Assign(const TGraphic* source);

private:
    Surface surface_;
};

}  // namespace plat
