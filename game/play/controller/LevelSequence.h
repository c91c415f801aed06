#pragma once
// Goes from one level to the next on its own while the game has no screens of its own: a won
// level is followed, after NextLevelDelay seconds, by the next one, a lost level by the same one
// again. It sits beside the level controller and only calls the controller's own operations.
#include "engine/core/Routine.h"
#include "framework/BaseBehaviour.h"
#include "game/play/controller/GameManager.h"

namespace Vesk::Quillo {

class LevelSequence : public BaseBehaviour {
public:
    static constexpr float NextLevelDelay = 2.5f;

    explicit LevelSequence(GameManager* manager) : _manager(manager) {}

    // Levels played to their end since the start.
    int32_t Completed() const { return _completed; }

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    Engine::Routine GoOn(bool succeed);

    Engine::Ref<GameManager> _manager;
    Engine::EventToken _completedToken = 0;
    Engine::RoutineHandle _goOn;
    int32_t _completed = 0;
};

} // namespace Vesk::Quillo
