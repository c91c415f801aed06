#pragma once
// What the screens see of the level controller: the level's events, the player's keys, boosters
// and VIP dates, and the operations that build, pause, end and move between levels.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/board/items/MatchedEventArgs.h"
#include "game/board/items/StepCompletedEventArgs.h"
#include "game/data/progress/Date.h"
#include "game/data/progress/ForwardTypes.h"
#include "game/data/progress/LevelData.h"
#include "game/play/boosters/BoosterExecutedEventArgs.h"
#include "game/play/controller/LevelCompletedEventArgs.h"
#include "game/play/controller/LevelCompletingEventArgs.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Vesk::Quillo {

class GameMode;

class IGameManager {
public:
    virtual ~IGameManager() = default;

    virtual Engine::Event<const StepCompletedEventArgs&>& StepCompleted() = 0;
    virtual Engine::Event<const MatchedEventArgs&>& Matched() = 0;
    virtual Engine::Event<int32_t>& Collected() = 0;
    virtual Engine::Event<const LevelCompletedEventArgs&>& LevelCompleted() = 0;
    virtual Engine::Event<const LevelCompletingEventArgs&>& LevelCompleting() = 0;
    virtual Engine::Event<>& LevelCreated() = 0;
    virtual Engine::Event<const BoosterExecutedEventArgs&>& BoosterExecuted() = 0;

    virtual bool AdminMode() const = 0;
    virtual void SetAdminMode(bool value) = 0;
    // A level is built.
    virtual bool IsPlaying() const = 0;
    virtual int32_t KeyCount() const = 0;
    // The booster classes the current level offers.
    virtual std::vector<std::type_index> Boosters() const = 0;
    virtual std::shared_ptr<Date> DailyDateTime() const = 0;
    virtual std::shared_ptr<Date> SubscriptionDateTime() const = 0;
    // Null between levels.
    virtual GameMode* Mode() const = 0;

    virtual void Prepare() = 0;
    virtual void Play() = 0;
    virtual void Restart() = 0;
    // False, changing nothing, unless the level stands undecided and takes input.
    virtual bool Pause() = 0;
    virtual void Resume() = 0;
    virtual void NextLevelLoad() = 0;
    virtual void SkipLevel() = 0;
    // The stock after the attempt and whether the booster ran.
    virtual std::pair<int32_t, bool> ExecuteBooster(BoosterType type) = 0;
    virtual void ReceiveDailyReward() = 0;
    // Opens the treasure chest: the kind granted and what its grant returned (nothing when none).
    virtual std::pair<LevelRewardType, std::optional<int32_t>> GetTreasure() = 0;
    virtual void LoadLevel(int32_t level) = 0;
    virtual void CreateLevel(std::unique_ptr<LevelData> data) = 0;
    // The board background's world bounds; empty between levels.
    virtual Engine::Bounds GetGridBounds() const = 0;
};

} // namespace Vesk::Quillo
