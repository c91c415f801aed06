#pragma once
// What a restart tells its listeners: the status the level had before it was started again.
#include "game/data/progress/LevelStatus.h"

namespace Vesk::Quillo {

struct LevelRestartEventArgs {
    LevelStatus Status = LevelStatus::None;
    void Reset() { Status = LevelStatus::None; }
};

} // namespace Vesk::Quillo
