#pragma once
// Decides whether a booster may run now, runs it against the game mode in play and counts it.
// One booster runs at a time; it stays the running one until it raised Completed.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/play/boosters/BoosterExecutedEventArgs.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Vesk::Quillo {

class Booster;
class GameMode;

class BoosterManager {
public:
    Engine::Event<const BoosterExecutedEventArgs&> BoosterExecuted;
    Engine::Event<Booster*> BoosterCompleted;
    // Set while a level completes: no booster starts then.
    bool Locked = false;

    BoosterManager() = default;
    ~BoosterManager();
    BoosterManager(const BoosterManager&) = delete;
    BoosterManager& operator=(const BoosterManager&) = delete;

    // The game mode of the level about to begin.
    void Initialize(GameMode* gameMode);
    GameMode* GetGameMode() const;

    // (stock after the attempt, whether it ran). Refused, with nothing counted, when the stock is
    // 0, the manager is locked, a booster is running, or the board does not take input.
    std::pair<int32_t, bool> ExecuteBooster(std::type_index boosterClass);
    template <class T> std::pair<int32_t, bool> ExecuteBooster() { return ExecuteBooster(typeid(T)); }
    // Runs one without any check, count or event; nothing in the game calls it.
    std::pair<int32_t, bool> FreeExecuteBooster(std::type_index boosterClass);
    std::unique_ptr<Booster> GetBooster(std::type_index boosterClass) const;

    Booster* Running() const { return _booster.get(); }
    // Releases a running booster (a level being prepared anew).
    void Destroy();

private:
    void Booster_Completed(Booster* booster);

    Engine::Ref<GameMode> _gameMode;
    std::unique_ptr<Booster> _booster;
    // A finished booster is released after its completion call has unwound.
    std::unique_ptr<Booster> _finished;
    std::vector<std::unique_ptr<Booster>> _free;
};

} // namespace Vesk::Quillo
