#include "platform/ui/TComponent.h"

#include <algorithm>

namespace plat {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
    // Each owned component takes itself out of the list as it goes.
    while (!owned_.empty()) delete owned_.back();
    if (owner_) owner_->Remove(this);
}

void TComponent::Remove(TComponent* c) {
    owned_.erase(std::remove(owned_.begin(), owned_.end(), c), owned_.end());
}

}  // namespace plat
