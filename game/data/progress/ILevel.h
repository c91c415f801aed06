#pragma once
// What the screens read of the current level.
#include "game/data/progress/ForwardTypes.h"
#include "game/data/progress/LevelProgressData.h"

#include <cstdint>
#include <vector>

namespace Vesk::Quillo {

class ILevel {
public:
    virtual ~ILevel() = default;
    virtual const LevelProgressData& LevelProgress() const = 0;
    virtual int32_t CollectedItemCount() const = 0;
    virtual int32_t NumberOf() const = 0;
    virtual std::vector<LevelRewardType> Rewards() const = 0;
};

} // namespace Vesk::Quillo
