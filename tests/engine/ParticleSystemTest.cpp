/*
 * Checks how particle systems emit, age, stop and draw by running them for set times and comparing
 * counts, state flags, bounds or pixels. Effects come either from settings registered by name in
 * ParticleTemplates or from a ParticleSystem added straight to an object. Most checks need no
 * rendering and use a plain world fixture; the drawing test at the end uses the headless one. The
 * registry outlives a test, so both fixtures clear it in TearDown.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleTemplates.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::ParticleBurst;
using Engine::ParticleEffectPart;
using Engine::ParticleStopBehavior;
using Engine::ParticleSystem;
using Engine::ParticleSystemSettings;
using Engine::ParticleTemplates;

// With an emission rate of 0, the burst at time 0 is the only source of particles, so the expected
// count is exactly the one passed in. Emission is over after 0.1 s, and from then on the lifetime
// decides how long the system stays alive.
ParticleSystemSettings Pop(float lifetime, int count = 12) {
    return {.Duration = 0.1f, .EmissionRate = 0, .Bursts = {{0, count}}, .StartLifetime = lifetime};
}

class ParticleSystemTest : public Testing::WorldFixture {
protected:
    void TearDown() override {
        ParticleTemplates::Clear();
        WorldFixture::TearDown();
    }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenTheSystemIsDead) {
    ParticleTemplates::Register("TestPop", Pop(0.5f));
    ParticleSystem* system = ParticleTemplates::Instantiate("TestPop");
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->IsPlaying()) << "plays on waking";
    RunFrames(1);
    EXPECT_EQ(system->ParticleCount(), 12u);
    EXPECT_TRUE(system->IsAlive());
    // This brings the clock to about 0.42 s, past the 0.1 s of emission but short of the 0.5 s
    // lifetime. The next 0.15 s lead to about 0.57 s, when the particles have expired.
    RunSeconds(0.4f);
    EXPECT_TRUE(system->IsAlive()) << "done emitting, particles still showing";
    EXPECT_FALSE(system->IsEmitting());
    RunSeconds(0.15f);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, AliveWithChildrenWaitsForTheLongestChild) {
    ParticleTemplates::Register("TestSparkle", Pop(0.2f),
                                {ParticleEffectPart{"Glow", Pop(1.f, 3), {0, 1, 0}}});
    ParticleSystem* root = ParticleTemplates::Instantiate("TestSparkle");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetGameObject().ChildCount(), 1u);
    EXPECT_EQ(root->GetGameObject().Child(0)->Name(), "Glow");
    // At 0.5 s the root's 0.2 s particles are gone while the child's last until 1 s, so the answer
    // depends on whether children are counted.
    RunSeconds(0.5f);
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive(true)) << "the glow lasts a second";
    root->GetGameObject().Child(0)->SetActive(false);
    EXPECT_FALSE(root->IsAlive(true)) << "a hidden child is not running";
    root->GetGameObject().Child(0)->SetActive(true);
    // No frame ran while the child was hidden, so it has lived 0.5 + 0.6 = 1.1 s, just past its
    // lifetime. Had reactivation restarted it, it would still be alive here.
    RunSeconds(0.6f);
    EXPECT_FALSE(root->IsAlive(true));
}

TEST_F(ParticleSystemTest, RateEmitsOverTheDurationAndLoopsWhenAsked) {
    // The lifetime of 10 s outlasts the run, so nothing expires and the count equals everything
    // emitted: 50 a second for one second, or for two when looping. The tolerance of 1 allows for
    // a particle falling on a frame boundary.
    struct Case {
        bool looping;
        float runFor;
        size_t expected;
    } cases[] = {
        {false, 2.f, 50}, // 50 a second for one second, then nothing
        {true, 2.f, 100},
    };
    for (const auto& c : cases) {
        auto* system = Engine::GameObject::Create("Fountain")
                           ->AddComponent<ParticleSystem>(ParticleSystemSettings{
                               .Duration = 1, .Looping = c.looping, .EmissionRate = 50, .StartLifetime = 10});
        RunSeconds(c.runFor);
        EXPECT_NEAR(static_cast<double>(system->ParticleCount()), static_cast<double>(c.expected), 1.0)
            << (c.looping ? "looping" : "once");
        EXPECT_EQ(system->IsEmitting(), c.looping);
        Engine::DestroyImmediate(&system->GetGameObject());
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearRemovesWhatIsShowing) {
    auto* system = Engine::GameObject::Create("Fuse")->AddComponent<ParticleSystem>(
        ParticleSystemSettings{.Looping = true, .EmissionRate = 30, .StartLifetime = 0.5f});
    RunSeconds(0.5f);
    const size_t showing = system->ParticleCount();
    // At 30 a second, half a second gives about 15 particles, and the oldest are only just
    // reaching their 0.5 s lifetime.
    EXPECT_GT(showing, 10u);
    // A plain Stop ends emission but leaves existing particles to age, so the system is no longer
    // playing yet still alive. After another 0.2 s only those younger than 0.3 s at the stop
    // remain, about 9.
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
    RunSeconds(0.2f);
    EXPECT_LT(system->ParticleCount(), showing) << "no new ones while stopped";
    // Playing again provides fresh particles, so that the clearing stop has something to remove.
    system->Play();
    RunSeconds(0.2f);
    system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, StartDelayAndTemplatesByName) {
    ParticleSystemSettings late = Pop(1.f, 5);
    late.StartDelay = 0.25f;
    ParticleTemplates::Register("TestLate", late);
    ASSERT_TRUE(Engine::Templates::Has("TestLate")) << "an object template of the same name";
    auto* system = Engine::Templates::Instantiate<ParticleSystem>("TestLate");
    ASSERT_NE(system, nullptr);
    // The burst is due at 0.25 s. At 0.2 s there are no particles, yet the system must count as
    // alive, or code that removes finished effects would drop it before it began. At 0.3 s all
    // five are out.
    RunSeconds(0.2f);
    EXPECT_EQ(system->ParticleCount(), 0u);
    EXPECT_TRUE(system->IsAlive()) << "waiting out its delay";
    RunSeconds(0.1f);
    EXPECT_EQ(system->ParticleCount(), 5u);
    EXPECT_EQ(ParticleTemplates::Instantiate("NoSuchEffect"), nullptr);
    // Unregistering also has to remove the object template that Register created under the same
    // name.
    ParticleTemplates::Unregister("TestLate");
    EXPECT_FALSE(Engine::Templates::Has("TestLate"));
}

TEST_F(ParticleSystemTest, GravityPullsAndSizeShrinksOverLife) {
    // With no start speed, gravity alone moves the particles and they stay together, so the width
    // of the bounds is the size of one particle.
    auto* system = Engine::GameObject::Create("Rain")->AddComponent<ParticleSystem>(ParticleSystemSettings{
        .Duration = 0.1f,
        .EmissionRate = 0,
        .Bursts = {{0, 20}},
        .StartLifetime = 2,
        .StartSpeed = 0,
        .StartSize = 0.5f,
        .Gravity = {0, -10},
        .SizeOverLifetimeEnd = 0,
    });
    // One frame lets the burst come out, so the second that follows is close to the particles'
    // age. They fall 0.5 * 10 * 1 = 5, and at 1 s of 2 their size is halfway from 0.5 to 0.
    RunFrames(1);
    RunSeconds(1.f);
    const Engine::Bounds bounds = system->GetBounds();
    EXPECT_NEAR(bounds.center.y, -5.f, 0.3f) << "half g t squared after a second";
    EXPECT_NEAR(bounds.size.x, 0.25f, 0.03f) << "halfway through life, half the size";
}

TEST_F(ParticleSystemTest, SameSeedSameEffect) {
    // Speed is drawn from the range 1 to 4, so two systems match only if the seed fixes every
    // random draw and neither takes draws from the other.
    auto make = [] {
        return Engine::GameObject::Create("Spray")->AddComponent<ParticleSystem>(
            ParticleSystemSettings{.Duration = 0.1f,
                                   .EmissionRate = 0,
                                   .Bursts = {{0, 10}},
                                   .StartLifetime = 5,
                                   .StartSpeed = {1, 4},
                                   .Seed = 42});
    };
    auto* a = make();
    auto* b = make();
    RunSeconds(0.5f);
    EXPECT_EQ(a->GetBounds(), b->GetBounds());
    // Guards the comparison above, which two systems without any spread would pass as well.
    EXPECT_GT(a->GetBounds().size.x, 0.5f) << "spread out every way";
}

class ParticleDrawing : public Testing::HeadlessFixture {
protected:
    void TearDown() override {
        ParticleTemplates::Clear();
        HeadlessFixture::TearDown();
    }
};

TEST_F(ParticleDrawing, ParticlesShowInTheirStartColourAndVanishAfterTheirLifetime) {
    // A single motionless particle of size 2 reaches 1 from the origin. The probe at (1.5, 1.5) is
    // about 2.1 away and stays black.
    ParticleTemplates::Register("TestGlow", {.Duration = 0.1f,
                                             .EmissionRate = 0,
                                             .Bursts = {{0, 1}},
                                             .StartLifetime = 0.5f,
                                             .StartSpeed = 0,
                                             .StartSize = 2});
    ParticleSystem* system = ParticleTemplates::Instantiate("TestGlow");
    // The colour is set after the system has woken but before any frame runs, so the burst at time
    // 0 has to show it.
    system->SetStartColor(Engine::Color(1, 0, 0));
    RunFrames(2);
    EXPECT_TRUE(Testing::ColorNear(PixelAt({0, 0, 0}), {255, 0, 0, 255}, 8)) << "the dot's solid middle";
    EXPECT_TRUE(Testing::ColorNear(PixelAt({1.5f, 1.5f, 0}), {0, 0, 0, 255})) << "outside the dot";
    SaveScreenshot("ParticleGlow");
    // Together with the two frames before, this makes about 0.53 s, just past the 0.5 s lifetime.
    RunSeconds(0.5f);
    EXPECT_TRUE(Testing::ColorNear(PixelAt({0, 0, 0}), {0, 0, 0, 255}));
}

} // namespace
