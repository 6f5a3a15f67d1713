#pragma once
// Sets a canvas's clip for the scope's life and puts the former one back however the
// scope is left.
#include <optional>

#include "platform/gfx/TCanvas.h"

namespace plat {

// Asks a scope to lift the clip altogether.
struct Unclipped {};

class ClipScope {
public:
    // Narrows the clip to `within`, inside the clip already set.
    ClipScope(TCanvas& canvas, const TRect& within) : canvas_(canvas), saved_(canvas.Clip()) {
        canvas.SetClip(saved_ ? saved_->Intersect(within) : within);
    }
    // Drawing reaches the whole surface, whatever area a paint has set.
    ClipScope(TCanvas& canvas, Unclipped) : canvas_(canvas), saved_(canvas.Clip()) { canvas.SetClip(std::nullopt); }
    ~ClipScope() { canvas_.SetClip(saved_); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    TCanvas& canvas_;
    std::optional<TRect> saved_;
};

}  // namespace plat
