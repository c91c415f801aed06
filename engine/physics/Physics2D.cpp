/*
 * Owns the one Box2D world and steps it in time with the Rigidbody2D components. The world is made
 * when B2World is first called; Simulate then copies hand-made transform changes into the enabled
 * bodies, steps, and copies the results back. A world reset drops the Box2D world and raises
 * Generation, which Rigidbody2D compares to spot body pointers into the old one.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <memory>

namespace Engine {

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

struct PhysicsState {
    std::unique_ptr<b2World> World;
    Vector2 Gravity = Physics2D::DefaultGravity;
    bool AutoSimulation = true;
    uint64_t Generation = 1;
    bool Hooked = false;
};

PhysicsState& S() {
    static PhysicsState* state = new PhysicsState;
    return *state;
}

// Rigidbody2D::CreateBody stores the component as user data. Simulate dereferences it, so a body
// made directly through B2World must carry one too.
Rigidbody2D* Owner(b2Body* body) {
    return reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
}

void FixedStep() {
    if (S().AutoSimulation) Physics2D::Simulate(Time::FixedDeltaTime());
}

void Hook() {
    auto& s = S();
    // Registering FixedStep twice would advance the world twice per fixed step.
    if (s.Hooked) return;
    s.Hooked = true;
    World::AddSystem(FramePhase::FixedStep, FixedStep);
    World::AddResetHook([] {
        auto& state = S();
        // Bodies belonged to components that World::Reset has destroyed already; whatever is
        // left goes with the old world, and the generation tells stale handles apart.
        state.World.reset();
        state.Generation++;
        state.Gravity = Physics2D::DefaultGravity;
        state.AutoSimulation = true;
    });
}

} // namespace

Vector2 Physics2D::Gravity() {
    return S().Gravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
    auto& s = S();
    // Kept here as well, because a world made later takes its gravity from the state.
    s.Gravity = gravity;
    if (s.World) s.World->SetGravity({gravity.x, gravity.y});
}

bool Physics2D::AutoSimulation() {
    return S().AutoSimulation;
}
void Physics2D::SetAutoSimulation(bool on) {
    Hook();
    S().AutoSimulation = on;
}

void Physics2D::Simulate(float seconds) {
    auto& s = S();
    if (!s.World || seconds <= 0) return;
    for (b2Body* b = s.World->GetBodyList(); b; b = b->GetNext())
        if (b->IsEnabled()) Owner(b)->PullFromTransform();
    s.World->Step(seconds, VelocityIterations, PositionIterations);
    for (b2Body* b = s.World->GetBodyList(); b; b = b->GetNext())
        if (b->IsEnabled()) Owner(b)->PushToTransform();
}

size_t Physics2D::BodyCount() {
    return S().World ? static_cast<size_t>(S().World->GetBodyCount()) : 0;
}

b2World& Physics2D::B2World() {
    Hook();
    auto& s = S();
    if (!s.World) s.World = std::make_unique<b2World>(b2Vec2{s.Gravity.x, s.Gravity.y});
    return *s.World;
}

uint64_t Physics2D::Generation() {
    return S().Generation;
}

} // namespace Engine
