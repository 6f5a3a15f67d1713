/*
 * Runs an action's handler, if set, and reports whether it ran.
 */
#include "platform/ui/TAction.h"

namespace plat {

bool TAction::Execute() {
    if (!OnExecute) return false;
    OnExecute(this);
    return true;
}

}  // namespace plat
