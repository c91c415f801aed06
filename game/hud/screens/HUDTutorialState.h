#pragma once
// The scripted tutorial level's screen: it builds the level, keeps the steps left under the board
// and the guidance above it, and shows Skip once the player has made both scripted drags. The
// level's end, won or lost, and Skip both lead straight to level 1 in a new play state: no
// popup, rule or ad follows the tutorial.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Tween.h"
#include "game/hud/screens/TutorialHUD.h"
#include "game/hud/states/State.h"
#include "game/play/GameMode.h"

#include <cstdint>

namespace Vesk::Quillo {

class ITutorialGameMode;

class HUDTutorialState : public State<TutorialHUD> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HUDTutorialState")

    explicit HUDTutorialState(IWrapper& manager) : State<TutorialHUD>(manager) {}
    std::string_view StateName() const override { return FullTypeName(); }

    // Scripted drags the player has made.
    int32_t CompletedDrags() const { return _count; }

protected:
    void OnActivated(bool activated) override;
    void RegisteredEvents() override;
    void UnregisteredEvents() override;

private:
    void OnSkip();
    void OnLevelCreated();
    void OnLevelCompleted();
    void OnTutorialCompleted();
    void ShowStepsLeft();
    void PlaceAroundBoard();
    ITutorialGameMode* TutorialMode() const;
    void ForgetTutorialMode();
    void GoToPlay();

    // The level's game mode, a scene component held weakly, seen as the tutorial's.
    Engine::Ref<GameMode> _tutorialGameMode;
    int32_t _count = 0;
    Engine::RoutineHandle _routine;
    Engine::Tween _tweener;

    Engine::EventToken _skipToken = 0;
    Engine::EventToken _stepToken = 0;
    Engine::EventToken _completedToken = 0;
    Engine::EventToken _createdToken = 0;
    Engine::EventToken _executedToken = 0;
    Engine::EventToken _tutorialCompletedToken = 0;
};

} // namespace Vesk::Quillo
