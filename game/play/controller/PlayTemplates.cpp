/*
 * Registers the firework and the two confetti templates by name, so that they can be placed
 * without the caller knowing how they are built. Each is a pair: particle settings stored under an
 * inner name, and a factory under the public name that instantiates those settings and adds their
 * components. EnsureRegistered has to run before a name from ConfettiTemplates is placed.
 */
#include "game/play/controller/PlayTemplates.h"

#include "engine/core/Templates.h"
#include "engine/particles/ParticleTemplates.h"
#include "framework/AutoDestructParticle.h"
#include "framework/Confetti.h"
#include "game/play/controller/FireworkManager.h"

namespace Vesk::Quillo {

namespace {

// The particle systems are registered under their own names; the templates the game places are
// an object around them that removes itself once the particles are gone.
constexpr std::string_view FireworkSparks = "FireworkSparks";
constexpr std::string_view ConfettiRainPieces = "ConfettiRainPieces";
constexpr std::string_view ConfettiBurstPieces = "ConfettiBurstPieces";

// The emission rate is 0, so the single burst supplies the sparks; they shrink and fade to alpha 0
// instead of popping out.
Engine::ParticleSystemSettings Sparks() {
    return {.Duration = 0.2f,
            .EmissionRate = 0,
            .Bursts = {{0, 40}},
            .StartLifetime = {0.5f, 0.9f},
            .StartSpeed = {2.5f, 5.5f},
            .StartSize = {0.12f, 0.24f},
            .StartColor = Engine::Color(1, 0.85f, 0.35f, 1),
            .Gravity = {0, -4},
            .Drag = 1.5f,
            .SizeOverLifetimeEnd = 0.2f,
            .ColorOverLifetimeStart = Engine::Color::White(),
            .ColorOverLifetimeEnd = Engine::Color(1, 0.4f, 0.6f, 0),
            .Sprite = "ParticleStar",
            .SortingOrder = 60};
}

// Both kinds share size, spin and lifetime. The flag switches the rest: a burst starts fast, at 3
// to 7, over an arc of 120, while rain starts slowly over a wider radius, in the opposite
// direction (270 against 90).
Engine::ParticleSystemSettings Confetti(bool burst) {
    Engine::ParticleSystemSettings settings{.Duration = burst ? 0.2f : 1.2f,
                                            .EmissionRate = burst ? 0.f : 60.f,
                                            .StartLifetime = {1.4f, 2.2f},
                                            .StartSpeed = burst ? Engine::ParticleRange{3, 7}
                                                                : Engine::ParticleRange{0.5f, 1.5f},
                                            .StartSize = {0.12f, 0.22f},
                                            .StartRotation = {0, 360},
                                            .AngularVelocity = {-540, 540},
                                            .StartColor = Engine::Color::White(),
                                            .Gravity = {0, -5},
                                            .Drag = 0.8f,
                                            .ColorOverLifetimeEnd = Engine::Color::White().WithAlpha(0),
                                            .ShapeRadius = burst ? 0.2f : 2.5f,
                                            .Direction = burst ? 90.f : 270.f,
                                            .Arc = burst ? 120.f : 30.f,
                                            .Sprite = "ParticleConfetti",
                                            .SortingOrder = 70};
    // A burst has an emission rate of 0, so it would have no pieces without this entry; rain
    // relies on its rate of 60.
    if (burst) settings.Bursts = {{0, 70}};
    return settings;
}

void RegisterSelfRemoving(std::string_view name, std::string_view particles,
                          const Engine::ParticleSystemSettings& settings, bool confetti) {
    Engine::ParticleTemplates::Register(std::string(particles), settings);
    // The factory outlives this call, so it owns a copy of the particle name rather than the view.
    Engine::Templates::Register(
        std::string(name),
        [particles = std::string(particles), confetti](Engine::GameObject* parent) -> Engine::GameObject* {
            Engine::ParticleSystem* system = Engine::ParticleTemplates::Instantiate(particles, parent);
            if (!system) return nullptr;
            Engine::GameObject& object = system->GetGameObject();
            object.AddComponent<AutoDestructParticle>();
            if (confetti) object.AddComponent<Vesk::Confetti>();
            return &object;
        });
}

} // namespace

// Each public name is tested by itself, so a repeated call changes nothing and a name already
// taken keeps its factory.
void PlayTemplates::EnsureRegistered() {
    if (!Engine::Templates::Has(std::string(FireworkManager::FireworkName)))
        RegisterSelfRemoving(FireworkManager::FireworkName, FireworkSparks, Sparks(), false);
    if (!Engine::Templates::Has(std::string(ConfettiRain)))
        RegisterSelfRemoving(ConfettiRain, ConfettiRainPieces, Confetti(false), true);
    if (!Engine::Templates::Has(std::string(ConfettiBurst)))
        RegisterSelfRemoving(ConfettiBurst, ConfettiBurstPieces, Confetti(true), true);
}

// Position carries the meaning: reordering the list changes which confetti a gain plays.
std::vector<std::string> PlayTemplates::ConfettiTemplates() {
    // Index 0 is the confetti no level gain plays.
    return {std::string(ConfettiBurst), std::string(ConfettiRain), std::string(ConfettiBurst)};
}

} // namespace Vesk::Quillo
