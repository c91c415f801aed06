#pragma once
// Runs the player's boosters against the level's game mode, one at a time, and reports every
// attempt. The level controller owns one for its whole life, gives it each new game mode, locks it
// while a level completes and drops a running booster when the level is torn down.
//
// The booster effects and the player's stock are the booster room's: until they are in, every
// attempt is refused (reported with IsExecuted false and a stock of 0), so the keys and screens that
// ask for boosters already go through the one road they will take.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/progress/ForwardTypes.h"
#include "game/play/BoosterExecutedEventArgs.h"
#include "game/play/GameMode.h"

#include <any>
#include <cstdint>
#include <typeindex>
#include <utility>
#include <vector>

namespace Vesk::Quillo {

class Booster;

class BoosterManager {
public:
    using Result = std::pair<int32_t, bool>; // the stock after the attempt, whether it ran

    // After every attempt, executed or refused.
    Engine::Event<const BoosterExecutedEventArgs&> BoosterExecuted;
    // A running booster finished: the booster and its class.
    Engine::Event<Booster*, std::type_index> BoosterCompleted;

    // Set while a level completes: every attempt is refused.
    bool Locked = false;

    void Initialize(GameMode* gameMode);
    GameMode* Mode() const { return _gameMode.Get(); }
    bool IsRunning() const { return _booster != nullptr; }

    Result ExecuteBooster(BoosterType type, std::vector<std::any> parameters = {});
    // Runs a booster with no check, count or event.
    Result FreeExecuteBooster(BoosterType type, std::vector<std::any> parameters = {});
    // Drops a running booster.
    void Destroy();

private:
    Engine::Ref<GameMode> _gameMode;
    Booster* _booster = nullptr;
};

} // namespace Vesk::Quillo
