#include "game/data/progress/LevelPrefsData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/LevelManager.h"
#include "game/data/goals/StepEndedGoal.h"

namespace Vesk::Quillo {

namespace {

LevelPrefsData::RewardTable& InstalledRewardTable() {
    static LevelPrefsData::RewardTable table;
    return table;
}

std::unique_ptr<LevelData> ReadDefinition(int32_t id) {
    if (auto level = LevelManager::GetLevel(id)) return level;
    if (auto first = LevelManager::GetLevel(1)) return first;
    // Neither the level nor level 1 could be read: the packaging is broken. A plain definition
    // keeps the game playable (its rows are generated from the seed).
    Engine::Log::Error(
        Engine::Format("Neither level {0} nor level 1 could be read; a plain level 1 is used.", id));
    return std::make_unique<LevelData>();
}

} // namespace

void LevelPrefsData::OnReset() {
    const int32_t id = _data ? _data->ID : (GameConfiguration::Instance().HasTutorial() ? 0 : 1);
    _collectedItemCount = 0;
    _step = 0;
    _elapsedTime = 0;
    _status = LevelStatus::None;
    _layout = LayoutData();
    _data = ReadDefinition(id);
    _levelProgress = LevelProgressData();
    if (auto goal = _data->FindStepGoal()) _levelProgress.Max = goal->NumberOfSteps;
}

std::vector<LevelRewardType> LevelPrefsData::Rewards() const {
    if (_data && _data->Rewards) return *_data->Rewards;
    auto& table = InstalledRewardTable();
    return RewardsFor(NumberOf(), table ? table() : std::vector<LevelRewardRule>{});
}

std::vector<LevelRewardType> LevelPrefsData::RewardsFor(int32_t id,
                                                        const std::vector<LevelRewardRule>& table) {
    std::vector<LevelRewardType> rewards;
    for (const LevelRewardRule& rule : table) {
        // A Mod of 0 divides nothing (and would be a division by zero).
        if (rule.Mod == 0 || id % rule.Mod != 0) continue;
        rewards.push_back(rule.RewardType);
        if (static_cast<int32_t>(rewards.size()) == MaxDerivedRewards) break;
    }
    return rewards;
}

std::vector<BoosterType> LevelPrefsData::GetBoosterTypes() const {
    if (_data && _data->Boosters) return *_data->Boosters;
    return GameConfiguration::GetDefaultBoosterTypes();
}

void LevelPrefsData::SetRewardTable(RewardTable table) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::World::AddResetHook([] { InstalledRewardTable() = nullptr; });
    }
    InstalledRewardTable() = std::move(table);
}

bool LevelPrefsData::Repair() {
    const std::string where = std::string(FullTypeName());
    bool changed = false;
    if (!Engine::IsEnumDefined(_status)) {
        Engine::Log::Warning(Engine::Format("{0}: Status {1} names no LevelStatus; None used instead.", where,
                                            static_cast<int32_t>(_status)));
        _status = LevelStatus::None;
        changed = true;
    }
    if (!_data) {
        Engine::Log::Warning(
            Engine::Format("{0}: the record holds no level definition; the level starts again.", where));
        Reset();
        return true;
    }
    changed |= _data->Repair(where);
    return changed;
}

} // namespace Vesk::Quillo
