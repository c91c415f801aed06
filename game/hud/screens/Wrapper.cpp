/*
 * Supplies screen states with the level controller, the ad rules and the player's records, and
 * starts the HUD. The constructor sorts each dependency into a weak reference or a plain pointer,
 * and Live resolves that pair on every access. OnCreated launches StartHud, which waits, picks the
 * first state and publishes the state machine.
 */
#include "game/hud/screens/Wrapper.h"

#include "engine/core/Component.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/hud/screens/HUDMenuState.h"
#include "game/hud/screens/HUDTutorialState.h"

#include <stdexcept>

namespace Vesk::Quillo {

namespace {
constexpr const char* GoneText = "The wrapper's level controller or ad rules are gone.";

// Whether a component was given is settled at construction: once it is gone, its pointer must
// not be looked at again (not even to ask what it is).
template <class T> T& Live(const Engine::Ref<T>& component, T* plain) {
    // Both are null only when a component was given and has since been destroyed, because the
    // constructor leaves its plain pointer null.
    if (!component.Get() && !plain) throw std::logic_error(GoneText);
    return component.Get() ? *component.Get() : *plain;
}
} // namespace

std::shared_ptr<IState> Wrapper::TutorialScreen(IWrapper& wrapper) {
    return std::make_shared<HUDTutorialState>(wrapper);
}

// The initializers rely on the header's member order: each weak reference is set before the plain
// pointer that tests it.
Wrapper::Wrapper(IGameManager& game, ILevelPopupRules& levelRules, TutorialStateFactory tutorial)
    : _gameComponent(dynamic_cast<Engine::Component*>(&game) ? Engine::Ref<IGameManager>(&game) : nullptr),
      _game(_gameComponent.Get() ? nullptr : &game),
      _rulesComponent(dynamic_cast<Engine::Component*>(&levelRules)
                          ? Engine::Ref<ILevelPopupRules>(&levelRules)
                          : nullptr),
      _levelRules(_rulesComponent.Get() ? nullptr : &levelRules), _tutorial(std::move(tutorial)) {}

IGameManager& Wrapper::Game() const {
    return Live(_gameComponent, _game);
}

ILevel& Wrapper::Level() const {
    return PlayerData::Level();
}

ISettings& Wrapper::Settings() const {
    return PlayerData::SettingsData();
}

ILevelPopupRules& Wrapper::LevelRules() const {
    return Live(_rulesComponent, _levelRules);
}

void Wrapper::OnCreated() {
    BaseBehaviour::OnCreated();
    StartCoroutine(StartHud());
}

Engine::Routine Wrapper::StartHud() {
    for (int i = 0; i < StartFrames; ++i)
        co_yield nullptr;
    _stateManager = std::make_unique<HUDStateManager>();
    std::shared_ptr<IState> first;
    if (_tutorial && GameConfiguration::Instance().HasTutorial() && PlayerData::IsTutorial())
        first = _tutorial(*this);
    if (!first) first = std::make_shared<HUDMenuState>(*this);
    _stateManager->SetState(std::move(first));
    // Set after SetState returns, so HUD() is still null while the first state's Begin runs.
    _hud = _stateManager.get();
}

} // namespace Vesk::Quillo
