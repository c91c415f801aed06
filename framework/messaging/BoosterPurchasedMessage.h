#pragma once
// Boosters were bought: how many of each booster class.
#include <cstdint>
#include <map>
#include <typeindex>

namespace Vesk::Quillo {

struct BoosterPurchasedMessage {
    std::map<std::type_index, int32_t> Boosters;
};

} // namespace Vesk::Quillo
