#pragma once
#include "platform/ui/TLabel.h"

namespace plat {

// A text box with a background of its own colour and a window of its own; otherwise a
// label.
class TStaticText : public TLabel {
public:
    explicit TStaticText(TComponent* owner) : TLabel(owner) { Transparent = false; }
    bool HasOwnWindow() const override { return true; }
};

}  // namespace plat
