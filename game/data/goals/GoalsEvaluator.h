#pragma once
// The level's goals as one list: the game mode initialises them, asks Evaluate after every
// settling and clears the list when the level ends. Goals are compared by identity.
#include "game/data/goals/IGoal.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Vesk::Quillo {

class GoalsEvaluator {
public:
    using GoalPtr = std::shared_ptr<IGoal>;

    size_t Count() const { return _goals.size(); }
    bool IsReadOnly() const { return false; }

    // Throws std::out_of_range for an index outside the list.
    const GoalPtr& operator[](size_t index) const;
    void Set(size_t index, GoalPtr goal);

    void Add(GoalPtr goal);
    // -1 when the goal is not in the list.
    int IndexOf(const IGoal* goal) const;
    // Before the goal at index; index == Count appends. Throws std::out_of_range beyond that.
    void Insert(size_t index, GoalPtr goal);
    void RemoveAt(size_t index);
    void Clear() { _goals.clear(); }
    bool Contains(const IGoal* goal) const { return IndexOf(goal) >= 0; }
    // Goal i goes to array[start + i]; the array must have room (std::out_of_range otherwise).
    void CopyTo(std::vector<GoalPtr>& array, size_t start) const;
    // Removes the first occurrence; whether there was one.
    bool Remove(const IGoal* goal);

    auto begin() const { return _goals.begin(); }
    auto end() const { return _goals.end(); }

    void Initialize(IGoalGameMode* gameMode);
    // True when every goal is met, asked in order up to the first that is not; an empty list is
    // never met.
    bool Evaluate();

private:
    std::vector<GoalPtr> _goals;
};

} // namespace Vesk::Quillo
