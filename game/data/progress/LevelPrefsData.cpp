/*
 * Starts the current level's record afresh, restarts it when stored values make no sense, and
 * works out the level's rewards and boosters. A reset keeps nothing of the old definition but its
 * ID, and Repair resorts to a reset when a part cannot be mended alone. Lists in the definition
 * take precedence over the installed reward table and the configured boosters.
 */
#include "game/data/progress/LevelPrefsData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/BoosterClasses.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/LevelManager.h"

#include <cmath>

namespace Vesk::Quillo {

namespace {

LevelPrefsData::RewardTable& InstalledRewardTable() {
    static LevelPrefsData::RewardTable table;
    return table;
}

// OnReset uses the result at once without a null check, so an installed generator has to return a
// level.
std::unique_ptr<LevelData> ReadDefinition(int32_t id) {
    if (auto level = LevelManager::GetLevel(id)) return level;
    // The ID is the player's progress: a level whose definition cannot be read is generated for
    // the same ID, so a level 37 whose file is broken or missing never becomes level 1 for good.
    Engine::Log::Warning(
        Engine::Format("Level {0} could not be read; a generated level {0} is played instead.", id));
    return LevelManager::RandomLevel(id);
}

template <class T> bool Within(T value, T min, T max) {
    return value >= min && value <= max;
}

} // namespace

void LevelPrefsData::OnReset() {
    // The ID is taken before _data is replaced, so a reset stays on the same level. Without a
    // definition the player begins at 0 or 1, depending on the tutorial.
    const int32_t id = _data ? _data->ID : (GameConfiguration::Instance().HasTutorial() ? 0 : 1);
    _collectedItemCount = 0;
    _step = 0;
    _elapsedTime = 0;
    _status = LevelStatus::None;
    _layout = LayoutData();
    _data = ReadDefinition(id);
    _levelProgress = LevelProgressData();
    // A step goal of 30 makes Max 30; without a step goal Max keeps its initial value.
    if (auto goal = _data->FindStepGoal()) _levelProgress.Max = goal->NumberOfSteps;
}

std::vector<LevelRewardType> LevelPrefsData::Rewards() const {
    // An empty list counts as an answer and gives no rewards; only a null one leads to the table.
    if (_data && _data->Rewards) return *_data->Rewards;
    auto& table = InstalledRewardTable();
    return RewardsFor(NumberOf(), table ? table() : std::vector<LevelRewardRule>{});
}

// Rewards follow table order and may repeat. For ID 12, Mods 5, 4 and 3 give the second and third
// rewards, as 12 % 5 is 2. ID 0 matches each nonzero Mod, so the first five such rules win.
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

std::vector<std::type_index> LevelPrefsData::GetBoosters() const {
    std::vector<std::type_index> classes;
    for (BoosterType type : GetBoosterTypes())
        classes.push_back(BoosterClasses::ClassOf(type));
    return classes;
}

// The flag registers the hook once, however often a table is installed; the hook empties the table
// again.
void LevelPrefsData::SetRewardTable(RewardTable table) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::World::AddResetHook([] { InstalledRewardTable() = nullptr; });
    }
    InstalledRewardTable() = std::move(table);
}

const char* LevelPrefsData::BadProgress() const {
    if (!Within(_collectedItemCount, 0, MaxCollectedItemCount)) return "CollectedItemCount";
    if (!Within(_step, 0, LevelData::MaxNumberOfSteps)) return "Step";
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(_elapsedTime) || _elapsedTime < 0) return "ElapsedTime";
    if (!Within(_levelProgress.Max, 0, LevelData::MaxNumberOfSteps)) return "LevelProgress.Max";
    if (!Within(_levelProgress.Current, 0, LevelData::MaxNumberOfSteps)) return "LevelProgress.Current";
    return nullptr;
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
    if (!LevelManager::IsLevelID(_data->ID)) {
        Engine::Log::Warning(
            Engine::Format("{0}: level ID {1} is outside 0 to {2}; the record starts afresh.", where,
                           _data->ID, LevelManager::MaxLevelID));
        // The definition must go before Reset, or OnReset would take the bad ID from it again.
        _data.reset();
        Reset();
        return true;
    }
    changed |= _data->Repair(where);
    if (const char* bad = BadProgress()) {
        Engine::Log::Warning(Engine::Format("{0}: level {1}: {2} is out of range; the level starts again.",
                                            where, _data->ID, bad));
        // OnReset replaces the definition, so the picture set's index is saved first and put back
        // into the new one.
        const int32_t assetIndex = _data->AssetIndex;
        Reset();
        _data->AssetIndex = assetIndex;
        changed = true;
    }
    return changed;
}

} // namespace Vesk::Quillo
