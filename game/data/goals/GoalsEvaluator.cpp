/*
 * Keeps the goals in an ordered vector of shared pointers and checks them front to back.
 * Initialize has to hand the game mode to the goals before Evaluate asks them through Execute.
 * Null entries are allowed in the list: Initialize skips them, while Evaluate treats one as unmet.
 */
#include "game/data/goals/GoalsEvaluator.h"

#include <stdexcept>

namespace Vesk::Quillo {

namespace {
void CheckIndex(size_t index, size_t count) {
    if (index >= count) throw std::out_of_range("GoalsEvaluator index out of range.");
}
} // namespace

const GoalsEvaluator::GoalPtr& GoalsEvaluator::operator[](size_t index) const {
    CheckIndex(index, _goals.size());
    return _goals[index];
}

void GoalsEvaluator::Set(size_t index, GoalPtr goal) {
    CheckIndex(index, _goals.size());
    _goals[index] = std::move(goal);
}

void GoalsEvaluator::Add(GoalPtr goal) {
    _goals.push_back(std::move(goal));
}

int GoalsEvaluator::IndexOf(const IGoal* goal) const {
    for (size_t i = 0; i < _goals.size(); ++i)
        if (_goals[i].get() == goal) return static_cast<int>(i);
    return -1;
}

void GoalsEvaluator::Insert(size_t index, GoalPtr goal) {
    // One past the end is allowed: with 3 goals, index 3 appends and 4 throws.
    CheckIndex(index, _goals.size() + 1);
    _goals.insert(_goals.begin() + static_cast<std::ptrdiff_t>(index), std::move(goal));
}

void GoalsEvaluator::RemoveAt(size_t index) {
    CheckIndex(index, _goals.size());
    _goals.erase(_goals.begin() + static_cast<std::ptrdiff_t>(index));
}

void GoalsEvaluator::CopyTo(std::vector<GoalPtr>& array, size_t start) const {
    // Testing start first keeps the unsigned subtraction from wrapping round.
    if (start > array.size() || array.size() - start < _goals.size())
        throw std::out_of_range("GoalsEvaluator.CopyTo: the array is too short.");
    for (size_t i = 0; i < _goals.size(); ++i)
        array[start + i] = _goals[i];
}

bool GoalsEvaluator::Remove(const IGoal* goal) {
    int index = IndexOf(goal);
    if (index < 0) return false;
    RemoveAt(static_cast<size_t>(index));
    return true;
}

void GoalsEvaluator::Initialize(IGoalGameMode* gameMode) {
    for (const GoalPtr& goal : _goals)
        if (goal) goal->Initialize(gameMode);
}

// Stopping at the first unmet goal means the later ones are not executed, so they cannot latch as
// completed in that call.
bool GoalsEvaluator::Evaluate() {
    for (const GoalPtr& goal : _goals)
        if (!goal || !goal->Execute()) return false;
    return !_goals.empty();
}

} // namespace Vesk::Quillo
