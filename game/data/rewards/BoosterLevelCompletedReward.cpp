/*
 * Pays boosters through a function held in one static slot: SetInventory fills it, Receive calls
 * it, and a world reset empties it, so SetInventory must run again before the next Receive.
 */
#include "game/data/rewards/BoosterLevelCompletedReward.h"

#include "engine/core/World.h"
#include "game/data/progress/BoosterClasses.h"
#include "game/data/progress/PlayerData.h"

#include <stdexcept>

namespace Vesk::Quillo {

namespace {

BoosterLevelCompletedReward::Inventory& Installed() {
    static BoosterLevelCompletedReward::Inventory inventory;
    static const bool resetHooked = [] {
        Engine::World::AddResetHook([] { Installed() = nullptr; });
        return true;
    }();
    (void)resetHooked;
    return inventory;
}

} // namespace

// The purchase record is read once, here: a plan bought before Receive leaves this reward's Count
// as it was.
BoosterLevelCompletedReward::BoosterLevelCompletedReward(Quillo::BoosterType type)
    : Count(PlayerData::Purchase().IsVIP() ? VIPCount : DefaultCount), _boosterType(type) {}

std::type_index BoosterLevelCompletedReward::BoosterClass() const {
    return BoosterClasses::ClassOf(_boosterType);
}

int32_t BoosterLevelCompletedReward::Receive() {
    if (!Installed())
        throw std::logic_error("BoosterLevelCompletedReward: no booster inventory is installed.");
    Installed()(_boosterType, Count);
    return Count;
}

void BoosterLevelCompletedReward::SetInventory(Inventory inventory) {
    Installed() = std::move(inventory);
}

} // namespace Vesk::Quillo
