#pragma once
// The one way items and effects place a named particle effect ("Destruct", "Explosion", ...): the
// packaged object template of that name, under a parent at a local position or alone in the
// scene at a world position. Every effect placed here removes itself once its particles are gone
// (its auto-destruct component raises Destructed then), so nobody has to clean up after it.
//
// The board's effects that nobody packaged yet are registered on first use (see BoardParticles),
// so a board never dies silently.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticleSystem.h"

#include <string_view>

namespace Vesk::Quillo {

class ParticleCreator {
public:
    // The effect's particle system; null for a name that has no template with one.
    static Engine::ParticleSystem* Create(std::string_view name, Engine::Vector3 position,
                                          Engine::GameObject* parent = nullptr);
    // The same, its particles starting in that colour.
    static Engine::ParticleSystem* Create(std::string_view name, Engine::Vector3 position,
                                          Engine::Color color, Engine::GameObject* parent = nullptr);
};

} // namespace Vesk::Quillo
