#pragma once
// A rewarded balloon's video: the booster class the balloon offers.
#include "game/data/progress/RewardData.h"

#include <typeindex>

namespace Vesk::Quillo {

class AnimatedAdRewardData : public RewardData {
public:
    explicit AnimatedAdRewardData(std::type_index boosterClass) : RewardData(boosterClass) {}

    std::type_index BoosterClass() const { return std::any_cast<std::type_index>(Data()); }
};

} // namespace Vesk::Quillo
