#pragma once
// The out-of-stock offer's video: the booster class it grants.
#include "game/data/progress/RewardData.h"

#include <typeindex>

namespace Vesk::Quillo {

class BoosterRewardData : public RewardData {
public:
    explicit BoosterRewardData(std::type_index boosterClass) : RewardData(boosterClass) {}

    std::type_index BoosterClass() const { return std::any_cast<std::type_index>(Data()); }
};

} // namespace Vesk::Quillo
