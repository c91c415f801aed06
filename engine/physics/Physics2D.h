#pragma once
// The 2D physics world (Box2D underneath). Bodies are Rigidbody2D components; the world steps
// once per fixed step of the frame loop, after every FixedUpdate of that step, so forces added in
// FixedUpdate act in the same step. Units: metres are world units, angles in degrees outside.
#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>

class b2World;

namespace Engine {

class Physics2D {
public:
    static constexpr Vector2 DefaultGravity{0.f, -9.81f};

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    // When off, the fixed step leaves bodies alone and Simulate moves them by hand (tools, tests).
    static bool AutoSimulation();
    static void SetAutoSimulation(bool on);
    // Advances every body by seconds; the fixed step calls it with Time::FixedDeltaTime.
    static void Simulate(float seconds);
    static size_t BodyCount();

    // For Rigidbody2D: the Box2D world, made on first use, and its generation, which changes
    // whenever World::Reset throws the old one away (a body of an older one is gone).
    static b2World& B2World();
    static uint64_t Generation();
};

} // namespace Engine
