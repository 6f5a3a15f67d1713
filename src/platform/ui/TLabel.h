#pragma once
#include "platform/gfx/TFont.h"
#include "platform/ui/TControl.h"

namespace plat {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Text on a form. With AutoSize the label sizes itself to its text, keeping its right
// edge when right-justified.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner) : TControl(owner) {}

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    TFont Font;
    TAlignment Alignment = taLeftJustify;
    bool AutoSize = true;
    bool WordWrap = false;
    bool Transparent = true;
    TColor Color = clBtnFace;
    // Re-measures after a font change.
    void AdjustSize();

protected:
    void Paint(TCanvas& canvas) override;

private:
    AnsiString caption_;
};

}  // namespace plat
