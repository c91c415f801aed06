/*
 * Instantiates a particle effect by name, places it and makes sure it will remove itself. The
 * overload with a colour goes through the plain one, so both follow the same steps.
 */
#include "game/board/effects/ParticleCreator.h"

#include "engine/core/Templates.h"
#include "framework/AutoDestructParticle.h"
#include "game/board/effects/BoardParticles.h"

#include <string>

namespace Vesk::Quillo {

Engine::ParticleSystem* ParticleCreator::Create(std::string_view name, Engine::Vector3 position,
                                                Engine::GameObject* parent) {
    BoardParticles::EnsureRegistered();
    auto* system = Engine::Templates::Instantiate<Engine::ParticleSystem>(std::string(name), parent);
    if (!system) return nullptr;
    Engine::Transform& transform = system->GetTransform();
    // The same numbers mean different places: (1, 0, 0) is an offset from the parent when there is
    // one, else a point in the world.
    if (parent)
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);
    Engine::GameObject& object = system->GetGameObject();
    // A template that already carries the component keeps its own, so the effect never gets a
    // second one here.
    if (!object.GetComponent<AutoDestructParticle>()) object.AddComponent<AutoDestructParticle>();
    return system;
}

Engine::ParticleSystem* ParticleCreator::Create(std::string_view name, Engine::Vector3 position,
                                                Engine::Color color, Engine::GameObject* parent) {
    Engine::ParticleSystem* system = Create(name, position, parent);
    if (system) system->SetStartColor(color);
    return system;
}

} // namespace Vesk::Quillo
