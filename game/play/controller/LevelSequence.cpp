#include "game/play/controller/LevelSequence.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Vesk::Quillo {

void LevelSequence::OnCreated() {
    BaseBehaviour::OnCreated();
    if (GameManager* manager = _manager.Get())
        _completedToken = manager->LevelCompleted().Add([this](const LevelCompletedEventArgs& args) {
            ++_completed;
            Engine::Log::Info(Engine::Format("Level {0} {1}: {2} tiles collected of a maximum of {3}.",
                                             args.LevelID, args.IsSucceed ? "won" : "lost",
                                             args.CollectItemCount, args.MaxScore));
            // The level end finishes first; the next level is built from a clean frame.
            _goOn = Engine::World::StartRoutine(this, GoOn(args.IsSucceed));
        });
}

void LevelSequence::OnTeardown() {
    if (GameManager* manager = _manager.Get()) manager->LevelCompleted().Remove(_completedToken);
    BaseBehaviour::OnTeardown();
}

Engine::Routine LevelSequence::GoOn(bool succeed) {
    co_yield Engine::Wait::Seconds(NextLevelDelay);
    GameManager* manager = _manager.Get();
    if (!manager) co_return;
    if (succeed) manager->NextLevelLoad();
    // With the won level torn down this builds the next one; a lost level is played again.
    manager->Play();
}

} // namespace Vesk::Quillo
