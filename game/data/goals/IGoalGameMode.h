#pragma once
// The game mode as a level goal watches it. The game mode lives in a room above the level data,
// so goals see it through this: it implements the interface and hands itself to the goals.
#include <cstdint>

namespace Vesk::Quillo {

class IGoalGameMode {
public:
    virtual ~IGoalGameMode() = default;
    // Rows risen so far in this level.
    virtual int32_t Step() const = 0;
};

} // namespace Vesk::Quillo
