#pragma once
// How a particle system emits and how its particles live: the settings a named effect is
// registered with (see ParticleTemplates). Every field has a usable default, so an effect names
// only what makes it itself:
//
//   ParticleTemplates::Register("Explosion", {.Duration = 0.3f, .StartSpeed = {2, 5},
//                                             .Gravity = {0, -6}, .Bursts = {{0, 30}}, .EmissionRate = 0});
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A value drawn at random between Min and Max (both included) for each particle.
struct ParticleRange {
    float Min = 0;
    float Max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : Min(value), Max(value) {}
    constexpr ParticleRange(float min, float max) : Min(min), Max(max) {}
};

struct ParticleBurst {
    float Time = 0; // seconds into each cycle
    int Count = 10;
};

struct ParticleSystemSettings {
    // Emission runs for Duration seconds, then again from the start when Looping.
    float Duration = 1;
    bool Looping = false;
    bool PlayOnAwake = true;
    float StartDelay = 0;
    float EmissionRate = 10; // particles per second while emitting
    std::vector<ParticleBurst> Bursts{};
    int MaxParticles = 500;

    ParticleRange StartLifetime{1};
    ParticleRange StartSpeed{3};      // world units per second
    ParticleRange StartSize{0.2f};    // world units across
    ParticleRange StartRotation{0};   // degrees
    ParticleRange AngularVelocity{0}; // degrees per second
    Color StartColor = Color::White();
    Vector2 Gravity{0, 0}; // world units per second squared
    float Drag = 0;        // share of the speed lost per second

    // Multipliers from birth (Start) to death (End), in a straight line.
    float SizeOverLifetimeStart = 1;
    float SizeOverLifetimeEnd = 1;
    Color ColorOverLifetimeStart = Color::White();
    Color ColorOverLifetimeEnd = Color::White();

    // Where particles start: within this radius of the emitter, heading within Arc degrees
    // around Direction (degrees, 90 = up, turned with the emitter); Arc 360 is every way.
    float ShapeRadius = 0;
    float Direction = 90;
    float Arc = 360;

    // World space: particles stay where they were emitted when the emitter moves.
    bool WorldSpace = true;
    std::string Sprite{}; // by name (Sprite::Load); empty: a soft round dot
    int SortingOrder = 0;
    uint32_t Seed = 0; // 0: each system its own
};

} // namespace Engine
