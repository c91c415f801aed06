#pragma once
// The passing effects of a level as the level controller uses them: a collectable flying from a
// dying tile to the score (or popping up in place), an explosion where it died, and the clearing
// of the flights when the level pauses or ends. Each arrival raises Collected with its worth.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/data/progress/ForwardTypes.h"

#include <cstdint>
#include <memory>

namespace Vesk::Quillo {

class LevelEffects {
public:
    LevelEffects();
    ~LevelEffects();
    LevelEffects(const LevelEffects&) = delete;
    LevelEffects& operator=(const LevelEffects&) = delete;

    Engine::Event<int32_t> Collected;

    // The level's kinds of collectable and explosion.
    void SetKinds(CollectType collect, ExplodeType explode);
    void Fly(Engine::Vector3 from, const Engine::Transform& target, int32_t amount);
    void Pop(Engine::Vector3 at);
    void Explode(Engine::Vector3 at);
    // Ends every flight in the air; none of them is collected.
    void Clear();

private:
    struct Managers;
    std::unique_ptr<Managers> _managers;
};

} // namespace Vesk::Quillo
