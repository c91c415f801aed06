#pragma once
// Boosters of one kind: 2 for a VIP, 1 otherwise (the treasure sets its own Count). The booster
// inventory lives in the play room, which installs the way to add to it (SetInventory) when the
// game starts.
#include "game/data/progress/ForwardTypes.h"
#include "game/data/rewards/BaseLevelCompletedReward.h"

#include <functional>
#include <typeindex>

namespace Vesk::Quillo {

class BoosterLevelCompletedReward : public BaseLevelCompletedReward {
public:
    static constexpr int32_t VIPCount = 2;
    static constexpr int32_t DefaultCount = 1;

    using Inventory = std::function<void(Quillo::BoosterType type, int32_t count)>;

    // The count follows the player's purchase record as it stands now.
    explicit BoosterLevelCompletedReward(Quillo::BoosterType type);

    Quillo::BoosterType BoosterType() const { return _boosterType; }
    // The booster class the kind names (BoosterClasses).
    std::type_index BoosterClass() const;
    int32_t Count = DefaultCount;

    // Adds Count boosters to the inventory; Count. Throws std::logic_error when no inventory was
    // installed.
    int32_t Receive() override;

    static void SetInventory(Inventory inventory);

private:
    Quillo::BoosterType _boosterType;
};

} // namespace Vesk::Quillo
