#include "game/play/BoosterManager.h"

#include "game/data/progress/BoosterClasses.h"
#include "game/play/GameMode.h"

namespace Vesk::Quillo {

namespace {

std::type_index ClassOrNone(BoosterType type) {
    try {
        return BoosterClasses::ClassOf(type);
    } catch (const std::out_of_range&) {
        return typeid(void);
    }
}

} // namespace

void BoosterManager::Initialize(GameMode* gameMode) {
    _gameMode = Engine::Ref<GameMode>(gameMode);
}

BoosterManager::Result BoosterManager::ExecuteBooster(BoosterType type, std::vector<std::any>) {
    // No booster effect exists yet: the attempt is refused as one with no stock is.
    BoosterExecuted.Raise(BoosterExecutedEventArgs{ClassOrNone(type), 0, false});
    return {0, false};
}

BoosterManager::Result BoosterManager::FreeExecuteBooster(BoosterType, std::vector<std::any>) {
    return {0, false};
}

void BoosterManager::Destroy() {
    _booster = nullptr;
}

} // namespace Vesk::Quillo
