#pragma once
#include <memory>

#include "platform/gfx/TGraphic.h"

namespace plat {

class TCanvas;

// A bitmap with its own canvas. Sizing it fills the new area with the canvas brush colour.
class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    const Surface& Pixels() const override { return surface_; }
    Surface& Pixels() { return surface_; }
    TCanvas* Canvas();

    void SetWidth(int w) { SetSize(w, Height()); }
    void SetHeight(int h) { SetSize(Width(), h); }
    void SetSize(int w, int h);

    // Loads a Windows BMP file; raises EFOpenError or EInvalidGraphic.
    void LoadFromFile(const AnsiString& path) override;
    void SaveToFile(const AnsiString& path) const;
    // Takes a decoded copy of another picture at its size.
    void Assign(const TGraphic* source);

private:
    Surface surface_;
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace plat
