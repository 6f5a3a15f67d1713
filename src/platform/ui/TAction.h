#pragma once
#include "platform/ui/TComponent.h"

namespace plat {

// A named command whose execute handler buttons and keys run.
class TAction : public TComponent {
public:
    explicit TAction(TComponent* owner) : TComponent(owner) {}
    TNotifyEvent OnExecute;
    AnsiString Category;
    // Runs the handler with the action as sender; false when it has none.
    bool Execute();
};

}  // namespace plat
