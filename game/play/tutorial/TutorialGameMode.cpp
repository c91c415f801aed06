#include "game/play/tutorial/TutorialGameMode.h"

#include "engine/core/GameObject.h"
#include "framework/CoroutineManager.h"
#include "framework/utilities/CoroutineUtil.h"

namespace Vesk::Quillo {

TutorialGameMode::TutorialGameMode() {
    _tutorials.push_back(std::make_unique<Tutorial1>(this));
    _tutorials.push_back(std::make_unique<Tutorial2>(this));
}

void TutorialGameMode::StartTutorialRoutine(Engine::Routine routine) {
    std::erase_if(_tutorialRoutines, [](const Engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    Engine::RoutineHandle handle = CoroutineManager::StartCoroutine(std::move(routine));
    if (handle.IsRunning()) _tutorialRoutines.push_back(handle);
}

void TutorialGameMode::OnIntractableChanged(bool value) {
    GameMode::OnIntractableChanged(value);
    if (Step() == ScriptStep && value && !_isTutorial1Intractable) {
        _isTutorial1Intractable = true;
        StartTutorialRoutine(NextTutorial());
    }
}

Engine::Routine TutorialGameMode::NextTutorial() {
    if (_tutorials.empty()) {
        _tutorial.reset();
        co_yield nullptr;
        co_return;
    }
    _tutorial = std::move(_tutorials.front());
    _tutorials.pop_front();
    ++_command;
    _tutorialExecuted.Raise();
    co_yield _tutorial->Initialize();
}

void TutorialGameMode::OnDragDropped(Item* item, bool changed) {
    const bool scripted =
        dynamic_cast<Tutorial1*>(_tutorial.get()) || dynamic_cast<Tutorial2*>(_tutorial.get());
    Creator* creator = GetCreator();
    if (!changed || !scripted || !item || !creator) {
        GameMode::OnDragDropped(item, changed);
        return;
    }
    if (creator->Grid().GetCoord(item->GetTransform().Position()) != _tutorial->ToCell()) {
        UndoDrop(item);
        return;
    }
    if (dynamic_cast<Tutorial1*>(_tutorial.get())) {
        _tutorialCompleted.Raise();
        _tutorial->Destroy();
    } else {
        _tutorial->SetInteractableTutorialItems(true);
        _tutorial->Destroy();
        Engine::Ref<GameMode> self(this);
        StartTutorialRoutine(Utilities::CoroutineUtil::WaitAndDo(LastCompletedDelay, [this, self] {
            if (self.Get()) _tutorialCompleted.Raise();
        }));
    }
    GameMode::OnDragDropped(item, true);
}

void TutorialGameMode::UndoDrop(Item* item) {
    Creator* creator = GetCreator();
    // Every tile of the dragged block goes back, not the pressed one alone: a block of several
    // tiles would otherwise be left torn across the cells it was dragged to.
    for (Item* tile : creator->GetBlock(item)) {
        const Engine::Vector2 at = creator->Grid().GetPosition(creator->GetCoord(tile));
        tile->GetTransform().SetPosition(Engine::Vector3(at.x, at.y, 0));
    }
}

Engine::Routine TutorialGameMode::OnMatch() {
    const TutorialCommand* current = _tutorial.get();
    // A move may match in several passes; only its first pass moves the script on, or a cascade
    // would skip the second command.
    if (current && _command != _scheduled) {
        _scheduled = _command;
        if (dynamic_cast<const Tutorial1*>(current))
            StartTutorialRoutine(ExecuteWithDelay(SecondCommandDelay, _command));
        else if (dynamic_cast<const Tutorial2*>(current))
            StartTutorialRoutine(Execute(_command));
    }
    co_yield nullptr;
}

Engine::Routine TutorialGameMode::OnNotMatch() {
    co_yield nullptr;
}

Engine::Routine TutorialGameMode::OnGameCompleted(bool) {
    co_yield nullptr;
}

Engine::Routine TutorialGameMode::ExecuteWithDelay(float delay, int32_t command) {
    co_yield Engine::Wait::Seconds(delay);
    co_yield Execute(command);
}

Engine::Routine TutorialGameMode::Execute(int32_t command) {
    if (!_tutorial || _command != command) {
        co_yield nullptr;
        co_return;
    }
    _tutorial->Destroy();
    co_yield _tutorial->Execute();
    co_yield NextTutorial();
}

void TutorialGameMode::End() {
    GameMode::End();
    if (_tutorial) _tutorial->Destroy();
    // Only the tutorial's own routines: the routine host also runs the level controller's, which
    // may be the very routine tearing this level down.
    for (const Engine::RoutineHandle& handle : _tutorialRoutines)
        if (handle.IsRunning()) CoroutineManager::StopCoroutine(handle);
    _tutorialRoutines.clear();
}

} // namespace Vesk::Quillo
