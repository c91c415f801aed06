/*
 * Counts matches through the level controller's events and plays a firework at the centre of those
 * that earn one. The constructor subscribes to five events: four only reset the count, and the
 * match event raises it. Destroy undoes the subscriptions and must run while the controller still
 * exists, because the pointer to it is a plain one.
 */
#include "game/play/controller/FireworkManager.h"

#include "engine/core/Templates.h"
#include "game/play/controller/GameManager.h"
#include "game/play/controller/PlayTemplates.h"

#include <string>

namespace Vesk::Quillo {

FireworkManager::FireworkManager(GameManager* gameManager) : _gameManager(gameManager) {
    // A drop that changed nothing leaves the count alone, so it does not break a chain.
    _droppedToken = gameManager->Dropped.Add([this](bool changed) {
        if (changed) Reset();
    });
    _boosterToken = gameManager->BoosterExecuted().Add([this](const BoosterExecutedEventArgs& args) {
        if (args.IsExecuted) Reset();
    });
    _matchedToken =
        gameManager->Matched().Add([this](const MatchedEventArgs& args) { GameManager_Matched(args); });
    _startedToken = gameManager->LevelStarted.Add([this] { Reset(); });
    _restartedToken = gameManager->LevelRestarted.Add([this](const LevelRestartEventArgs&) { Reset(); });
}

FireworkManager::~FireworkManager() {
    Destroy();
}

void FireworkManager::Destroy() {
    // The null pointer marks the work as done, so the destructor may follow an earlier call of
    // Destroy.
    if (!_gameManager) return;
    _gameManager->Dropped.Remove(_droppedToken);
    _gameManager->BoosterExecuted().Remove(_boosterToken);
    _gameManager->Matched().Remove(_matchedToken);
    _gameManager->LevelStarted.Remove(_startedToken);
    _gameManager->LevelRestarted.Remove(_restartedToken);
    _gameManager = nullptr;
}

void FireworkManager::GameManager_Matched(const MatchedEventArgs& args) {
    if (args.Positions.empty()) return;
    ++_matchCount;
    // A first match of five tiles plays nothing, one of six does; from the second match on the
    // size is ignored.
    if (_matchCount > 1 || args.Positions.size() > BigMatch) PlayPaticle(FireworkName, args.Positions);
}

Engine::GameObject* FireworkManager::PlayPaticle(std::string_view name,
                                                 const std::vector<Engine::Vector3>& positions) {
    if (positions.empty()) return nullptr;
    PlayTemplates::EnsureRegistered();
    Engine::Vector3 mean;
    for (const Engine::Vector3& p : positions)
        mean = mean + p;
    const float n = static_cast<float>(positions.size());
    Engine::GameObject* object = Engine::Templates::Instantiate(std::string(name));
    if (object) object->GetTransform().SetPosition(Engine::Vector3(mean.x / n, mean.y / n, 0));
    return object;
}

} // namespace Vesk::Quillo
