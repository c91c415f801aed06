#pragma once
// Runs the one-time tips of the game scene. It queues the tips a level brings (its boosters when
// the level is created, the tiles and special items on its board when the board first takes
// input, a special item when one is placed, the warning lights when they light up) and runs them
// one at a time, first in first out, whenever the board is ready for input. A tip that ends runs
// the next one at once, so tips seen before drain from the queue in one go.
//
// A queued tip stays queued into the next level; the one running is dropped when a level
// completes. A tip with a condition that does not hold when its turn comes stays the running one
// without being shown, which holds the others back until the level completes.
//
// In the game scene (the boot's assembly): register the templates once, build the HUD, make the
// level controller, then give the manager the controller on an object of the scene:
//
//   TipTemplates::Register();                      // the overlays and the booster glow
//   HudScene hud = HudScene::Build();              // the tips speak on the play view's canvas
//   ...GameManager* manager = ...;
//   Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>(manager);
//
// It must exist before the first level is created, as it learns of levels only from then on.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "framework/BaseBehaviour.h"
#include "game/hud/tips/TipTarget.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vesk::Quillo {

class BoosterItem;
class GameManager;
class GameMode;
class TutorialAttribute;
class WarningCell;
class WarningGridLayout;

class TutorialManager : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.TutorialManager")

    struct TutorialData {
        TutorialAttribute* Attribute = nullptr;
        TipTarget Data;
        std::function<bool()> Predicate; // none: no condition
    };

    // Raised with the recorded class name of every tip that ends, shown or not.
    Engine::Event<const std::string&> Executed;

    explicit TutorialManager(GameManager* gameManager);
    ~TutorialManager() override;

    // The queue and the running tip, for tools and tests.
    std::vector<TutorialAttribute*> Queued() const;
    TutorialAttribute* Current() const;

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    void AddAttribute(TipTarget data, TutorialAttribute* tip, std::function<bool()> predicate = {});
    void RunNext();
    void ForgetCurrent();
    void Subscribe();
    void Unsubscribe();
    bool IsBeforeFinalStep() const;

    void GameManager_LevelCreated();
    void GameManager_LevelCompleted();
    void GameManager_LevelPaused(bool paused);
    void GameMode_Started();
    void GameMode_BoosterItemCreated(BoosterItem* item);
    void GameMode_InteractableChanged(bool interactable);
    void WarningGrid_Warning(const std::vector<WarningCell*>& cells);
    void Tutorial_Executed(bool shown);

    Engine::Ref<GameManager> _gameManager;
    std::deque<TutorialData> _tutorials;
    std::optional<TutorialData> _currentTutorialData;
    Engine::Ref<GameMode> _gameMode;
    Engine::Ref<WarningGridLayout> _warningGrid;

    Engine::EventToken _levelCreatedToken = 0;
    Engine::EventToken _levelCompletedToken = 0;
    Engine::EventToken _levelPausedToken = 0;
    Engine::EventToken _startedToken = 0;
    Engine::EventToken _boosterItemToken = 0;
    Engine::EventToken _interactableToken = 0;
    Engine::EventToken _warningToken = 0;
    Engine::EventToken _executedToken = 0;
};

} // namespace Vesk::Quillo
