#include "game/data/goals/Goal.h"

namespace Vesk::Quillo {

bool Goal::Execute() {
    // Latched: a goal met once is not asked again, so a level cannot fall back to unfinished.
    if (_isCompleted) return true;
    _isCompleted = OnExecute();
    return _isCompleted;
}

} // namespace Vesk::Quillo
