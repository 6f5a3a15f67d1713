#pragma once
#include <vector>

#include "platform/Types.h"

namespace plat {

// An owned object: the owner deletes what it still owns when it goes; deleting a
// component first takes it out of its owner's list, so nothing is freed twice.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int Tag = 0;

private:
    void Insert(TComponent* c) { owned_.push_back(c); }
    void Remove(TComponent* c);

    TComponent* owner_;
    std::vector<TComponent*> owned_;
};

}  // namespace plat
