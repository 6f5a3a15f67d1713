#pragma once
#include "platform/ui/TControl.h"

namespace plat {

// A plain drawing area; its owner draws on the form canvas at the box's position.
class TPaintBox : public TControl {
public:
    explicit TPaintBox(TComponent* owner) : TControl(owner) {}
    TNotifyEvent OnPaint;

protected:
    void Paint(TCanvas&) override {
        if (OnPaint) OnPaint(this);
    }
};

}  // namespace plat
