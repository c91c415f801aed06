#pragma once
// Base of a level's win conditions, stored in the level definition's goal list. Only what a goal
// marks is kept: "IsCompleted" here and each kind's own numbers. Goal lists read and write by
// GoalType's "Type" number; include game/data/GoalType.h where goals are read or written.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonConvert.h"
#include "framework/serialization/TypeJsonConverter.h"
#include "game/data/goals/IGoal.h"

#include <cstdint>
#include <memory>

namespace Vesk::Quillo {

enum class GoalType : int32_t;

class Goal : public IGoal {
public:
    bool IsCompleted() const override { return _isCompleted; }
    bool Execute() override;
    void Initialize(IGoalGameMode* gameMode) override { OnInitialize(gameMode); }

    // The game mode watched, while it lives.
    IGoalGameMode* GameMode() const { return _gameMode.Get(); }

    template <class V> void Fields(V& v) { v("IsCompleted", _isCompleted); }

protected:
    virtual void OnInitialize(IGoalGameMode* gameMode) { _gameMode = gameMode; }
    virtual bool OnExecute() = 0;

private:
    Engine::Ref<IGoalGameMode> _gameMode;
    bool _isCompleted = false;
};

} // namespace Vesk::Quillo

// Every goal member and list element goes through the family's converter.
template <>
struct Engine::JsonConverter<std::shared_ptr<Vesk::Quillo::Goal>>
    : Vesk::Quillo::TypeJsonConverter<Vesk::Quillo::Goal, Vesk::Quillo::GoalType> {};
