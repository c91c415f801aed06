/*
 * Shared helpers that board items call when they are hit, tapped or destroyed. They keep no state
 * of their own: the caller owns the tween, the audio service and the controller that it passes in
 * or gets back.
 */
#include "game/board/items/TileEffects.h"

#include "engine/core/Ref.h"
#include "engine/input/BoxCollider2D.h"

namespace Vesk::Quillo {

void TileEffects::RemoveCollider(Engine::GameObject& object, ColliderRemoval when) {
    auto* collider = object.GetComponent<Engine::BoxCollider2D>();
    if (!collider) return;
    if (when == ColliderRemoval::Now) {
        Engine::DestroyImmediate(collider);
        return;
    }
    // Destroy leaves the component in place for now, so it is switched off first to stop input at
    // once.
    collider->SetEnabled(false);
    Engine::Destroy(collider);
}

void TileEffects::Shake(Engine::GameObject& object, Engine::Tween& tween) {
    tween.Kill();
    // The tween can outlast the object, so the callback holds a Ref and skips the reset when Get
    // gives null.
    Engine::Ref<Engine::GameObject> target(&object);
    tween = Engine::Tween::ShakeRotation(&object, ShakeDuration, Engine::Vector3(0, 0, ShakeStrength),
                                         ShakeVibrato, ShakeRandomness, true)
                .OnComplete([target] {
                    if (Engine::GameObject* shaken = target.Get())
                        shaken->GetTransform().SetLocalRotationZ(0);
                });
}

void TileEffects::PlaySfx(IAudioService& audio, AudioType sound) {
    audio.PlaySfx(static_cast<int>(Engine::ToUnderlying(sound)));
}

void TileEffects::Play(IAudioService& audio, AudioType sound) {
    audio.Play(static_cast<int>(Engine::ToUnderlying(sound)));
}

std::shared_ptr<const Engine::AnimatorController> TileEffects::DoorController(const std::string& closedSprite,
                                                                              const std::string& openSprite) {
    auto door = std::make_shared<Engine::AnimatorController>();
    // Setting "isOpen" to true moves Closed to Open, and setting it back to false returns to
    // Closed. The result is const, so several doors can share one controller.
    door->AddBool(std::string(IsOpen), false)
        .AddState({.Name = std::string(DoorClosed), .Pose = {.Sprite = closedSprite}})
        .AddState({.Name = std::string(DoorOpen), .Pose = {.Sprite = openSprite}})
        .AddTransition(std::string(DoorClosed), std::string(DoorOpen), {{std::string(IsOpen), true}})
        .AddTransition(std::string(DoorOpen), std::string(DoorClosed), {{std::string(IsOpen), false}});
    return door;
}

} // namespace Vesk::Quillo
