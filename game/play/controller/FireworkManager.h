#pragma once
// Rewards chains and big matches with a firework over the matched tiles. It counts the matches
// since the last move that moved a block, the last executed booster or the level's start; the
// second and later match of a cascade plays the firework, and so does any match of more than
// BigMatch tiles.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/board/items/MatchedEventArgs.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class GameManager;

class FireworkManager {
public:
    static constexpr std::string_view FireworkName = "Firework";
    static constexpr size_t BigMatch = 5;

    explicit FireworkManager(GameManager* gameManager);
    ~FireworkManager();
    FireworkManager(const FireworkManager&) = delete;
    FireworkManager& operator=(const FireworkManager&) = delete;

    // Stops listening and forgets the controller.
    void Destroy();
    int32_t MatchCount() const { return _matchCount; }

    // The template of that name at the mean of the positions; it removes itself when it is done.
    static Engine::GameObject* PlayPaticle(std::string_view name,
                                           const std::vector<Engine::Vector3>& positions);

private:
    void Reset() { _matchCount = 0; }
    void GameManager_Matched(const MatchedEventArgs& args);

    GameManager* _gameManager = nullptr;
    int32_t _matchCount = 0;
    Engine::EventToken _droppedToken = 0;
    Engine::EventToken _boosterToken = 0;
    Engine::EventToken _matchedToken = 0;
    Engine::EventToken _startedToken = 0;
    Engine::EventToken _restartedToken = 0;
};

} // namespace Vesk::Quillo
