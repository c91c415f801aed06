#include "game/board/items/TileEffects.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/particles/ParticleTemplates.h"
#include "framework/AutoDestructParticle.h"

#include <array>

namespace Vesk::Quillo {

namespace {

// A short burst of pieces thrown out of the cell and falling away.
Engine::ParticleSystemSettings Burst(std::string sprite, Engine::Color color, int count, float size) {
    return {.Duration = 0.3f,
            .EmissionRate = 0,
            .Bursts = {{0, count}},
            .StartLifetime = {0.4f, 0.7f},
            .StartSpeed = {1.5f, 4},
            .StartSize = {size * 0.6f, size},
            .StartRotation = {0, 360},
            .AngularVelocity = {-360, 360},
            .StartColor = color,
            .Gravity = {0, -9},
            .SizeOverLifetimeEnd = 0.4f,
            .ColorOverLifetimeEnd = Engine::Color::White().WithAlpha(0),
            .ShapeRadius = 0.3f,
            .Sprite = std::move(sprite),
            .SortingOrder = 50};
}

struct EffectEntry {
    std::string_view Name;
    Engine::ParticleSystemSettings (*Settings)();
};

// White pieces, so the tile's frame colour tints them.
const std::array Effects{
    EffectEntry{TileEffects::Destruct,
                [] { return Burst("ParticleSquare", Engine::Color::White(), 12, 0.25f); }},
    EffectEntry{TileEffects::FreezeDestruct,
                [] { return Burst("ParticleShard", Engine::Color::White(), 10, 0.3f); }},
    EffectEntry{TileEffects::JailDestruct,
                [] { return Burst("ParticleSpark", Engine::Color(0.75f, 0.78f, 0.82f, 1), 12, 0.3f); }},
    EffectEntry{TileEffects::VaultDestruct,
                [] { return Burst("ParticleSquare", Engine::Color(0.6f, 0.66f, 0.74f, 1), 14, 0.25f); }},
};

} // namespace

void TileEffects::EnsureRegistered() {
    for (const EffectEntry& effect : Effects) {
        const std::string name(effect.Name);
        if (!Engine::ParticleTemplates::Has(name))
            Engine::ParticleTemplates::Register(name, effect.Settings());
    }
}

Engine::ParticleSystem* TileEffects::CreateParticle(std::string_view name, Engine::Vector3 position,
                                                    std::optional<Engine::Color> color) {
    EnsureRegistered();
    Engine::ParticleSystem* system = Engine::ParticleTemplates::Instantiate(std::string(name));
    if (!system) return nullptr;
    system->GetTransform().SetPosition(position);
    if (color) system->SetStartColor(*color);
    Engine::GameObject& object = system->GetGameObject();
    if (!object.GetComponent<AutoDestructParticle>()) object.AddComponent<AutoDestructParticle>();
    return system;
}

void TileEffects::RemoveCollider(Engine::GameObject& object) {
    if (auto* collider = object.GetComponent<Engine::BoxCollider2D>()) {
        collider->SetEnabled(false);
        Engine::Destroy(collider);
    }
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
    door->AddBool(std::string(IsOpen), false)
        .AddState({.Name = std::string(DoorClosed), .Pose = {.Sprite = closedSprite}})
        .AddState({.Name = std::string(DoorOpen), .Pose = {.Sprite = openSprite}})
        .AddTransition(std::string(DoorClosed), std::string(DoorOpen), {{std::string(IsOpen), true}})
        .AddTransition(std::string(DoorOpen), std::string(DoorClosed), {{std::string(IsOpen), false}});
    return door;
}

} // namespace Vesk::Quillo
