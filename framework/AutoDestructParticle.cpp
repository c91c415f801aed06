/*
 * Polls the particle system from a single coroutine, whose handle in _watch lets OnDisable stop
 * what OnEnabled started.
 */
#include "framework/AutoDestructParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace Vesk {

void AutoDestructParticle::OnEnabled() {
    BaseBehaviour::OnEnabled();
    StopCoroutine(_watch);
    _watch = StartCoroutine(Watch());
}

void AutoDestructParticle::OnDisable() {
    StopCoroutine(_watch);
    _watch = {};
}

Engine::Routine AutoDestructParticle::Watch() {
    // Held as a Ref because the system may be destroyed while the routine waits; a raw pointer
    // kept across the yield would dangle.
    Engine::Ref<Engine::ParticleSystem> system(GetComponent<Engine::ParticleSystem>());
    if (!system) co_return;
    while (true) {
        co_yield Engine::Wait::Seconds(CheckInterval);
        // A system removed from the object counts as finished: nothing is left to show.
        Engine::ParticleSystem* current = system.Get();
        if (!current || !current->IsAlive(true)) {
            Destruct();
            co_return;
        }
    }
}

} // namespace Vesk
