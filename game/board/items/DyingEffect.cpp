/*
 * Spawns particles, shakes rotation and removes colliders for its callers without keeping state;
 * the shake's tween lives in the caller's handle, so that the next shake can stop it.
 */
#include "game/board/items/DyingEffect.h"

#include "engine/core/Ref.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/particles/ParticleTemplates.h"

namespace Vesk::Quillo {

void DyingEffect::Particles(const std::string& name, Engine::Vector3 position) {
    if (Engine::ParticleSystem* system = Engine::ParticleTemplates::Instantiate(name))
        system->GetTransform().SetPosition(position);
}

void DyingEffect::Shake(Engine::GameObject& object, Engine::Tween& tween) {
    tween.Kill();
    // The shaken object may be destroyed before the tween completes, so the callback holds it
    // weakly and checks it.
    Engine::Ref<Engine::GameObject> target(&object);
    tween = Engine::Tween::ShakeRotation(&object, ShakeDuration, Engine::Vector3(0, 0, ShakeStrength),
                                         ShakeVibrato, ShakeRandomness, true)
                .OnComplete([target] {
                    if (Engine::GameObject* shaken = target.Get())
                        shaken->GetTransform().SetLocalRotationZ(0);
                });
}

void DyingEffect::DestroyCollider(Engine::GameObject& object) {
    if (auto* collider = object.GetComponent<Engine::BoxCollider2D>()) Engine::DestroyImmediate(collider);
}

} // namespace Vesk::Quillo
