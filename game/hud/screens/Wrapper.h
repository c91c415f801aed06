#pragma once
// The game scene's service locator. Three frames after the scene starts (the level controller has
// set itself up by then) it creates the HUD's state machine and begins the first screen: the
// tutorial when the configuration has one and the player is in it, else the menu. The machine is
// handed out as HUD only once that first screen has begun.
//
// The level controller and the ad rules are held weakly when they are scene components.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"
#include "framework/BaseBehaviour.h"
#include "game/hud/screens/HUDStateManager.h"
#include "game/hud/states/IWrapper.h"

#include <functional>
#include <memory>

namespace Vesk::Quillo {

class Wrapper : public BaseBehaviour, public IWrapper {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.Wrapper")
    static constexpr int StartFrames = 3;

    // Makes the first screen state when the player is in the tutorial: the tutorial screen unless
    // told otherwise; an empty factory makes the menu the first screen whatever the level.
    using TutorialStateFactory = std::function<std::shared_ptr<IState>(IWrapper&)>;
    static std::shared_ptr<IState> TutorialScreen(IWrapper& wrapper);

    Wrapper(IGameManager& game, ILevelPopupRules& levelRules, TutorialStateFactory tutorial = TutorialScreen);

    IHUDManager* HUD() const override { return _hud; }
    IGameManager& Game() const override;
    ILevel& Level() const override;
    ISettings& Settings() const override;
    ILevelPopupRules& LevelRules() const override;

protected:
    void OnCreated() override;

private:
    Engine::Routine StartHud();

    // A scene component is held weakly; anything else (tests' stand-ins) plainly.
    Engine::Ref<IGameManager> _gameComponent;
    IGameManager* _game;
    Engine::Ref<ILevelPopupRules> _rulesComponent;
    ILevelPopupRules* _levelRules;
    TutorialStateFactory _tutorial;
    std::unique_ptr<HUDStateManager> _stateManager;
    IHUDManager* _hud = nullptr;
};

} // namespace Vesk::Quillo
