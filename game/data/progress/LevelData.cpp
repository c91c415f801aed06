/*
 * Mends a level definition in place after reading, so that later code meets values it can use.
 * Repair goes from the goals through the numbers and kinds to the authored rows, logging what it
 * changes and gathering the outcome in one flag for the caller. The templates in the unnamed
 * namespace do the kind checks, one for a single field and one for an optional list.
 */
#include "game/data/progress/LevelData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/KindNumbers.h"

#include <algorithm>

namespace Vesk::Quillo {

namespace {

// A number outside the members the game knows of its kind would fail later, where the shape, the
// mode or the effect is built.
template <class E> int32_t Number(E value) {
    return KindNumber(value);
}

// The key is printed both as the field and as the kind it should name, so this fits fields called
// after their enum. The fallback itself is not checked.
template <class E>
bool RepairKind(E& value, E fallback, std::string_view key, std::string_view where, int32_t id) {
    if (IsKnownKind(value)) return false;
    Engine::Log::Warning(Engine::Format("{0}: level {1}: {2} {3} names no {2}; {4} used instead.", where, id,
                                        key, Number(value), Number(fallback)));
    value = fallback;
    return true;
}

// A null list stays null and keeps its meaning of defaults, while a list that loses its last entry
// stays present but empty.
template <class E>
bool RepairList(std::optional<std::vector<E>>& list, std::string_view key, std::string_view where,
                int32_t id) {
    if (!list) return false;
    auto bad = [](E value) { return !IsKnownKind(value); };
    bool changed = false;
    // Warnings get a pass of their own, because remove_if leaves unspecified values in the tail it
    // frees.
    for (E value : *list) {
        if (!bad(value)) continue;
        Engine::Log::Warning(Engine::Format("{0}: level {1}: {2} entry {3} names no kind; dropped.", where,
                                            id, key, Number(value)));
        changed = true;
    }
    list->erase(std::remove_if(list->begin(), list->end(), bad), list->end());
    return changed;
}

// Looks one level deep: [[],null] is a row and so is [], but [5] is not. The contents of a block
// are not examined.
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
        // 1 and 10000 pass, 0 and 10001 are replaced. The goal is shared, so writing through the
        // cast pointer changes the one in Goals.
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
    // The |= runs its right side even when changed is already true; a short-circuiting || would
    // skip the remaining repairs after the first change.
    changed |= RepairKind(GridType, DefaultGrid, "GridType", where, ID);
    changed |= RepairKind(GameModeType, DefaultGameMode, "GameModeType", where, ID);
    changed |= RepairKind(ExplodeType, DefaultExplode, "ExplodeType", where, ID);
    changed |= RepairKind(CollectType, DefaultCollect, "CollectType", where, ID);
    changed |= RepairList(Boosters, "Boosters", where, ID);
    changed |= RepairList(Rewards, "Rewards", where, ID);
    if (UpdatedNextDatas) {
        // The loop head has no increment, since erase returns the next step and an erased iterator
        // must not be advanced. One bad row removes its whole step; other steps stay.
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
