#pragma once
#include "platform/ui/TLabel.h"

namespace plat {

// A text box with a background of its own colour; otherwise a label.
class TStaticText : public TLabel {
public:
    explicit TStaticText(TComponent* owner) : TLabel(owner) { Transparent = false; }
};

}  // namespace plat
