/*
 * Runs physics bodies through whole frames and compares their motion with results worked out by
 * hand. Physics advances on a fixed clock that need not match the frames, so the fixture keeps a
 * component that tallies fixed steps, and the tests measure time by that tally. Expected values
 * build on a step of 0.02 seconds, a default mass of 1 and default gravity unless a test sets its
 * own. Bodies are checked both through their own state and through the transform of their object,
 * which must agree after a step.
 */
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::ForceMode2D;
using Engine::GameObject;
using Engine::Physics2D;
using Engine::Rigidbody2D;
using Engine::RigidbodyType2D;
using Engine::Vector2;
using Engine::Vector3;

constexpr float G = 9.81f;
constexpr float Rad2Deg = Engine::Rad2Deg;

// Tallies the fixed steps it lives through. Readers compare two readings, since the tally is
// already running when a test body begins.
class FixedStepCounter : public Engine::Component {
public:
    int Steps = 0;

protected:
    void FixedUpdate() override { ++Steps; }
};

class Rigidbody2DTest : public Testing::WorldFixture {
protected:
    // The object is placed before the body is added, so the body starts out at that spot and not
    // at the origin.
    Rigidbody2D* Body(const char* name, Vector3 at) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        return object->AddComponent<Rigidbody2D>();
    }
    void SetUp() override {
        WorldFixture::SetUp();
        StartCounter();
    }
    // A component that counts fixed steps; it counts from its first frame on.
    void StartCounter() {
        counter = GameObject::Create("Counter")->AddComponent<FixedStepCounter>();
        RunFrames(1);
    }
    // Runs frames until exactly the given number of fixed steps have passed.
    void RunFixedSteps(int steps) {
        // A world reset in the middle of a test takes the counter away with the other objects, so
        // a new one is started before Steps is read.
        if (!counter) StartCounter();
        const int start = counter->Steps;
        // A frame may run no fixed step at all, so frames are repeated until the tally is reached.
        // A frame that ran several could overshoot, which the assertion below catches; it ends
        // only this helper, not the calling test.
        while (counter->Steps - start < steps)
            RunFrames(1);
        ASSERT_EQ(counter->Steps - start, steps);
    }
    Engine::Ref<FixedStepCounter> counter;
};

TEST_F(Rigidbody2DTest, FallsAsHalfGTSquaredOnTheFixedClock) {
    Rigidbody2D* body = Body("Tile", {3, 10, 5});
    const int before = counter->Steps;
    RunSeconds(1.f);
    const int n = counter->Steps - before;
    const float dt = Engine::Time::FixedDeltaTime();
    const float t = n * dt;
    // One second holds 50 steps of 0.02, but rounding may drop the last one. The formulas below
    // use the counted n, so either count fits.
    ASSERT_GE(n, 49);
    const Vector3 p = body->GetTransform().Position();
    // The solver integrates velocity first, then position (v += g dt; y += v dt), which leads the
    // exact curve by g dt t / 2 at most.
    EXPECT_NEAR(p.y, 10 - G * dt * dt * n * (n + 1) / 2, 1e-3f);
    // With n = 50 the stepped fall is about 5.003 and the exact one 4.905. The gap of 0.098 is g
    // dt t / 2, which is why the tolerance includes that term.
    EXPECT_NEAR(p.y, 10 - 0.5f * G * t * t, 0.5f * G * dt * t + 1e-3f);
    EXPECT_NEAR(body->Velocity().y, -G * t, 1e-3f);
    EXPECT_FLOAT_EQ(p.x, 3) << "nothing pushes it sideways";
    EXPECT_FLOAT_EQ(p.z, 5) << "depth stays as it was";
}

TEST_F(Rigidbody2DTest, ForceActsOverOneStepAndImpulseAtOnce) {
    Physics2D::SetGravity({0, 0});
    struct Case {
        ForceMode2D mode;
        float mass;
        Vector2 push;
        // A force adds push / mass * 0.02, so 10 on mass 2 gives 0.1. An impulse adds push / mass
        // whatever the step length, so 4 on mass 2 gives 2.
        float expectedVelocityX;
    } cases[] = {
        {ForceMode2D::Force, 2.f, {10, 0}, 10.f / 2.f * 0.02f},
        {ForceMode2D::Impulse, 2.f, {4, 0}, 2.f},
        {ForceMode2D::Force, 0.5f, {10, 0}, 10.f / 0.5f * 0.02f},
    };
    for (const auto& c : cases) {
        Rigidbody2D* body = Body("Puck", {0, 0});
        body->SetMass(c.mass);
        body->AddForce(c.push, c.mode);
        RunFixedSteps(1);
        EXPECT_NEAR(body->Velocity().x, c.expectedVelocityX, 1e-4f) << "mass " << c.mass;
        // If the force were kept after its step, the first case would now read 0.2 instead of 0.1.
        RunFixedSteps(1);
        EXPECT_NEAR(body->Velocity().x, c.expectedVelocityX, 1e-4f) << "a force lasts one step only";
        Engine::DestroyImmediate(&body->GetGameObject());
    }
}

TEST_F(Rigidbody2DTest, TorqueTurnsByTheShapesInertiaAndTheObjectFollows) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* body = Body("Tile", {0, 0});
    body->SetBoxShape({1, 1});
    // Drag would slow the spin between steps, and the angle expected below assumes a constant
    // speed.
    body->SetAngularDrag(0);
    // A box has inertia m (w² + h²) / 12, so 2/12 here and 8/12 for the 2 x 2 box; the circle has
    // m r² / 2 = 0.125.
    EXPECT_NEAR(body->Inertia(), 1.f / 6.f, 1e-4f) << "mass 1 spread over a unit square";
    body->SetBoxShape({2, 2});
    EXPECT_NEAR(body->Inertia(), 8.f / 12.f, 1e-4f) << "the mass stays 1 on a bigger box";
    body->SetCircleShape(0.5f);
    EXPECT_NEAR(body->Inertia(), 0.5f * 0.25f, 1e-4f);

    body->SetBoxShape({1, 1});
    body->AddTorque(1.f);
    RunFixedSteps(1);
    const float omega = 1.f / (1.f / 6.f) * 0.02f; // radians per second after one step
    EXPECT_NEAR(body->AngularVelocity(), omega * Rad2Deg, 1e-3f);
    RunFixedSteps(10);
    // Eleven steps, not ten, because the step that applied the torque also turned the body: 0.12 *
    // 11 * 0.02 = 0.0264 radians, about 1.51 degrees.
    EXPECT_NEAR(body->GetTransform().RotationZ(), omega * 11 * 0.02f * Rad2Deg, 1e-2f);
    EXPECT_NEAR(body->GetTransform().RotationZ(), body->Rotation(), 1e-4f);
}

TEST_F(Rigidbody2DTest, OnlyDynamicBodiesFallAndKinematicOnesKeepTheirVelocity) {
    Rigidbody2D* dynamic = Body("Dynamic", {0, 0});
    Rigidbody2D* kinematic = Body("Kinematic", {5, 0});
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);
    kinematic->SetVelocity({1, 0});
    Rigidbody2D* still = Body("Static", {10, 0});
    still->SetBodyType(RigidbodyType2D::Static);
    Rigidbody2D* floating = Body("Floating", {15, 0});
    floating->SetGravityScale(0);
    // Fifty steps make one second: the falling body drops about 5 units, and the kinematic one
    // goes from x = 5 to 6 untouched by gravity.
    RunFixedSteps(50);
    EXPECT_LT(dynamic->GetTransform().Position().y, -4.f);
    EXPECT_NEAR(kinematic->GetTransform().Position().x, 6.f, 1e-3f);
    EXPECT_FLOAT_EQ(kinematic->GetTransform().Position().y, 0.f);
    EXPECT_EQ(still->GetTransform().Position(), (Vector3{10, 0, 0}));
    EXPECT_FLOAT_EQ(floating->GetTransform().Position().y, 0.f);
}

TEST_F(Rigidbody2DTest, MovingTheObjectByHandCarriesTheBody) {
    Rigidbody2D* body = Body("Tile", {0, 0});
    body->SetGravityScale(0);
    body->SetVelocity({0, 1});
    RunFixedSteps(1);
    body->GetTransform().SetPosition({4, 4, 0});
    body->GetTransform().SetRotationZ(90);
    // The step has to take over the moved transform before integrating, giving 4 + 1 * 0.02 =
    // 4.02. Writing the body's old state back would lose the move.
    RunFixedSteps(1);
    EXPECT_NEAR(body->Position().x, 4.f, 1e-4f);
    EXPECT_NEAR(body->Position().y, 4.02f, 1e-4f) << "from the new place, at the old velocity";
    EXPECT_NEAR(body->Rotation(), 90.f, 1e-3f);
}

TEST_F(Rigidbody2DTest, ChildBodyFollowsInWorldSpace) {
    GameObject* board = GameObject::Create("Board");
    board->GetTransform().SetPosition({10, 0, 0});
    GameObject* tile = GameObject::Create("Tile", board);
    tile->GetTransform().SetLocalPosition({1, 2, 0});
    auto* body = tile->AddComponent<Rigidbody2D>();
    EXPECT_NEAR(body->Position().x, 11.f, 1e-5f);
    RunFixedSteps(10);
    // The simulated place is in world space and has to be converted back through the parent at x =
    // 10; stored as it is, it would make the local x 11 instead of 1.
    EXPECT_NEAR(tile->GetTransform().Position().x, 11.f, 1e-4f);
    EXPECT_NEAR(tile->GetTransform().LocalPosition().x, 1.f, 1e-4f);
    EXPECT_LT(tile->GetTransform().LocalPosition().y, 2.f);
}

TEST_F(Rigidbody2DTest, InactiveBodiesWaitAndKeepWhatTheyWereToldBeforehand) {
    GameObject* object = GameObject::Create("Tile");
    // Deactivated before the body is added, so the gravity scale and the impulse both arrive while
    // it is outside the simulation.
    object->SetActive(false);
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->AddForce({1, 0}, ForceMode2D::Impulse);
    RunFixedSteps(5);
    EXPECT_EQ(object->GetTransform().Position(), Vector3{});
    object->SetActive(true);
    // Read before another step runs: the stored impulse of 1 on mass 1 already shows as velocity 1
    // on activation. Five steps of 0.02 then carry it 0.1.
    EXPECT_NEAR(body->Velocity().x, 1.f, 1e-5f);
    RunFixedSteps(5);
    EXPECT_NEAR(object->GetTransform().Position().x, 0.1f, 1e-4f);
    object->SetActive(false);
    RunFixedSteps(5);
    EXPECT_NEAR(object->GetTransform().Position().x, 0.1f, 1e-4f) << "a hidden body stands still";
}

TEST_F(Rigidbody2DTest, DestroyAndWorldResetRemoveBodies) {
    Rigidbody2D* a = Body("A", {0, 0});
    Body("B", {2, 0});
    EXPECT_EQ(Physics2D::BodyCount(), 2u);
    Engine::DestroyImmediate(&a->GetGameObject());
    EXPECT_EQ(Physics2D::BodyCount(), 1u);
    // Gravity is turned upwards so that the reset has something to restore; were it to stay, the
    // fresh body would rise.
    Physics2D::SetGravity({0, 5});
    Engine::World::Reset();
    EXPECT_EQ(Physics2D::BodyCount(), 0u);
    EXPECT_EQ(Physics2D::Gravity(), Physics2D::DefaultGravity);
    Rigidbody2D* fresh = Body("C", {0, 0});
    RunFixedSteps(1);
    EXPECT_LT(fresh->Velocity().y, 0.f) << "bodies made after a reset fall again";
}

TEST_F(Rigidbody2DTest, BoxesCollideAndTheUpperOneComesToRest) {
    Rigidbody2D* floor = Body("Floor", {0, 0});
    floor->SetBodyType(RigidbodyType2D::Static);
    floor->SetBoxShape({10, 1});
    Rigidbody2D* box = Body("Box", {0, 3});
    box->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    box->SetBoxShape({2, 2}); // 1 x 1 after the object's scale
    // Three seconds. The box falls 2 units in about 0.64 seconds and has the rest of the time to
    // settle at 0.5 + 0.5 = 1.
    RunFixedSteps(150);
    EXPECT_NEAR(box->GetTransform().Position().y, 1.f, 0.02f) << "half the floor plus half the box";
}

TEST_F(Rigidbody2DTest, ShapeFollowsTheObjectsBoxColliderUnlessOneIsSet) {
    GameObject* tile = GameObject::Create("Tile");
    auto* collider = tile->AddComponent<Engine::BoxCollider2D>(Vector2{2, 2});
    auto* body = tile->AddComponent<Rigidbody2D>();
    EXPECT_EQ(body->Shape(), Engine::BodyShape2D::Box);
    EXPECT_EQ(body->ShapeSize(), (Vector2{2, 2}));
    EXPECT_NEAR(body->Inertia(), 8.f / 12.f, 1e-4f);
    collider->SetSize({1, 1});
    // The new collider size is checked after a step, by which time the body must have picked it
    // up.
    RunFixedSteps(1);
    EXPECT_NEAR(body->Inertia(), 1.f / 6.f, 1e-4f) << "a resized collider reshapes the body";
    // An explicit shape wins over the collider still on the object, until UseColliderShape gives
    // the choice back to it.
    body->SetCircleShape(1);
    EXPECT_EQ(body->Shape(), Engine::BodyShape2D::Circle);
    body->UseColliderShape();
    EXPECT_EQ(body->Shape(), Engine::BodyShape2D::Box);
    Engine::DestroyImmediate(collider);
    RunFixedSteps(1);
    EXPECT_EQ(body->Shape(), Engine::BodyShape2D::None) << "a removed collider leaves a point body";
}

} // namespace
