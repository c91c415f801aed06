#include "game/data/progress/LevelData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/data/goals/StepEndedGoal.h"

#include <algorithm>

namespace Vesk::Quillo {

namespace {

// The members the game knows of each kind a definition names by number; a number outside them
// would fail later, where the shape, the mode or the effect is built.
constexpr int32_t GridTypeCount = 52;      // Grid6x6 0 .. Matryoshka 51
constexpr int32_t MinGameModeType = -1;    // Tutorial
constexpr int32_t MaxGameModeType = 1;     // AlwaysUp
constexpr int32_t BoosterTypeCount = 5;    // Shuffle 0 .. RemoveTopItems 4
constexpr int32_t MinLevelRewardType = -1; // None
constexpr int32_t MaxLevelRewardType = 5;  // Asset

template <class E> int32_t Number(E value) {
    return static_cast<int32_t>(value);
}

template <class E>
bool RepairKind(E& value, E fallback, int32_t min, int32_t max, std::string_view key, std::string_view where,
                int32_t id) {
    if (Number(value) >= min && Number(value) <= max) return false;
    Engine::Log::Warning(Engine::Format("{0}: level {1}: {2} {3} names no {2}; {4} used instead.", where, id,
                                        key, Number(value), Number(fallback)));
    value = fallback;
    return true;
}

template <class E>
bool RepairList(std::optional<std::vector<E>>& list, int32_t min, int32_t max, std::string_view key,
                std::string_view where, int32_t id) {
    if (!list) return false;
    auto bad = [&](E value) { return Number(value) < min || Number(value) > max; };
    bool changed = false;
    for (E value : *list) {
        if (!bad(value)) continue;
        Engine::Log::Warning(Engine::Format("{0}: level {1}: {2} entry {3} names no kind; dropped.", where,
                                            id, key, Number(value)));
        changed = true;
    }
    list->erase(std::remove_if(list->begin(), list->end(), bad), list->end());
    return changed;
}

bool IsRow(const Engine::Json& row) {
    if (!row.is_array()) return false;
    return std::all_of(row.begin(), row.end(),
                       [](const Engine::Json& block) { return block.is_array() || block.is_null(); });
}

} // namespace

std::shared_ptr<StepEndedGoal> LevelData::FindStepGoal() const {
    for (const auto& goal : Goals)
        if (auto step = std::dynamic_pointer_cast<StepEndedGoal>(goal)) return step;
    return nullptr;
}

bool LevelData::Repair(std::string_view where) {
    bool changed = false;
    auto nulls = std::count(Goals.begin(), Goals.end(), nullptr);
    if (nulls > 0) {
        Engine::Log::Warning(
            Engine::Format("{0}: level {1}: {2} goal(s) without a kind; dropped.", where, ID, nulls));
        Goals.erase(std::remove(Goals.begin(), Goals.end(), nullptr), Goals.end());
        changed = true;
    }
    for (const auto& goal : Goals) {
        auto step = std::dynamic_pointer_cast<StepEndedGoal>(goal);
        if (!step || (step->NumberOfSteps >= 1 && step->NumberOfSteps <= MaxNumberOfSteps)) continue;
        Engine::Log::Warning(Engine::Format(
            "{0}: level {1}: a step goal of {2} steps is outside 1 to {3}; {4} used instead.", where, ID,
            step->NumberOfSteps, MaxNumberOfSteps, StepEndedGoal::DefaultNumberOfSteps));
        step->NumberOfSteps = StepEndedGoal::DefaultNumberOfSteps;
        changed = true;
    }
    const LevelData defaults;
    if (ImageDensity < 1 && ImageDensity != ShownImageDensity) {
        Engine::Log::Warning(
            Engine::Format("{0}: level {1}: ImageDensity {2} draws no picture; {3} used instead.", where, ID,
                           ImageDensity, defaults.ImageDensity));
        ImageDensity = defaults.ImageDensity;
        changed = true;
    }
    if (MandatoryHeight < 0) {
        Engine::Log::Warning(
            Engine::Format("{0}: level {1}: MandatoryHeight {2} is negative; {3} used instead.", where, ID,
                           MandatoryHeight, defaults.MandatoryHeight));
        MandatoryHeight = defaults.MandatoryHeight;
        changed = true;
    }
    changed |= RepairKind(GridType, DefaultGrid, 0, GridTypeCount - 1, "GridType", where, ID);
    changed |= RepairKind(GameModeType, DefaultGameMode, MinGameModeType, MaxGameModeType, "GameModeType",
                          where, ID);
    changed |= RepairKind(ExplodeType, DefaultExplode, 0, 0, "ExplodeType", where, ID);
    changed |= RepairKind(CollectType, DefaultCollect, 0, 0, "CollectType", where, ID);
    changed |= RepairList(Boosters, 0, BoosterTypeCount - 1, "Boosters", where, ID);
    changed |= RepairList(Rewards, MinLevelRewardType, MaxLevelRewardType, "Rewards", where, ID);
    if (UpdatedNextDatas) {
        for (auto step = UpdatedNextDatas->begin(); step != UpdatedNextDatas->end();) {
            auto& rows = step->second;
            if (std::all_of(rows.begin(), rows.end(), IsRow)) {
                ++step;
                continue;
            }
            Engine::Log::Warning(Engine::Format(
                "{0}: level {1}: the rows of step {2} are not rows of blocks; the step's rows are dropped.",
                where, ID, step->first));
            step = UpdatedNextDatas->erase(step);
            changed = true;
        }
    }
    return changed;
}

} // namespace Vesk::Quillo
