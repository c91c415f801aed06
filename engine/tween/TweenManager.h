#pragma once
// The one tween manager: every running tween and sequence, advanced once per frame in the world's
// update phase (after components' Update and the routines), in game time or, for tweens that ask,
// unscaled time. It installs itself in the world with the first tween, and World::Reset drops
// every tween without a callback.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstddef>
#include <random>

namespace Engine {

class TweenManager {
public:
    // Running top-level tweens and sequences (parts of a sequence are not counted).
    static size_t ActiveCount();
    // Kills every tween; returns how many. complete = true ends each at its end value first.
    static size_t KillAll(bool complete = false);
    // Kills the tweens whose target is this object (or a component on it) / this component.
    static size_t Kill(const GameObject* target, bool complete = false);
    static size_t Kill(const Component* target, bool complete = false);

    // One frame: by Time::DeltaTime, or Time::UnscaledDeltaTime for unscaled tweens. The world
    // calls it; tests and benchmarks may drive it directly with their own deltas.
    static void Update();
    static void Update(float scaledDelta, float unscaledDelta);
    // Drops everything silently and reseeds the shake generator (the world's reset hook).
    static void Clear();

    // Shakes only have to look random; a fixed seed after every reset keeps runs repeatable.
    static std::mt19937& ShakeRandom();
};

} // namespace Engine
