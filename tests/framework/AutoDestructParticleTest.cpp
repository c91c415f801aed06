/*
 * Checks when a finished particle effect is removed from the world. An effect object is built with
 * particle systems of known lifetimes, the component under test is added, and frames are run until
 * the reference to the object turns empty. The game time that took is compared with multiples of
 * half a second, counted from the moment the component was enabled.
 */
#include "framework/AutoDestructParticle.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Engine;
using Vesk::AutoDestructParticle;

namespace {

// One burst whose particles live `lifetime` seconds: the effect is alive that long.
ParticleSystemSettings Burst(float lifetime) {
    // The duration of 0.1 s is shorter than the lifetimes the tests pass, so the lifetime decides
    // when the effect ends.
    return {.Duration = 0.1f, .EmissionRate = 0, .Bursts = {{0, 4}}, .StartLifetime = lifetime};
}

class AutoDestructParticleTest : public Testing::WorldFixture {
protected:
    // Runs until the object is gone; the game time it went at, or nothing within the limit.
    std::optional<double> GoneAt(const Ref<GameObject>& object, float limit = 5.f) {
        const double end = Time::GameTimeDouble() + limit;
        while (Time::GameTimeDouble() < end) {
            // One frame at a time, so the returned time is exact to the frame.
            RunFrames(1);
            if (!object) return Time::GameTimeDouble();
        }
        return std::nullopt;
    }
};

TEST_F(AutoDestructParticleTest, TheEffectIsRemovedAtTheFirstHalfSecondCheckAfterItsLastParticle) {
    struct Case {
        const char* name;
        float rootLifetime;
        std::optional<float> childLifetime;
        double expectedGone;
    } cases[] = {
        {"an effect lasting 1.2 s goes at the 1.5 s check", 1.2f, std::nullopt, 1.5},
        {"a short effect goes at the first check", 0.2f, std::nullopt, 0.5},
        {"a longer child keeps it", 0.2f, 1.7f, 2.0},
        {"a shorter child changes nothing", 1.2f, 0.3f, 1.5},
    };
    for (const auto& c : cases) {
        World::Reset();
        auto* object = GameObject::Create("Effect");
        object->AddComponent<ParticleSystem>(Burst(c.rootLifetime));
        // With a child of 1.7 s the checks at 0.5, 1.0 and 1.5 s still find particles, so the
        // object goes at 2.0 s.
        if (c.childLifetime)
            GameObject::Create("Sub", object)->AddComponent<ParticleSystem>(Burst(*c.childLifetime));
        object->AddComponent<AutoDestructParticle>();
        const double enabledAt = Time::GameTimeDouble();
        auto gone = GoneAt(Ref<GameObject>(object));
        ASSERT_TRUE(gone) << c.name;
        // Removed at the end of the frame of the check.
        EXPECT_NEAR(*gone - enabledAt, c.expectedGone, 0.5 / 60) << c.name;
    }
}

TEST_F(AutoDestructParticleTest, AnObjectWithoutAParticleSystemIsLeftAlone) {
    auto* object = GameObject::Create("Plain");
    object->AddComponent<AutoDestructParticle>();
    EXPECT_FALSE(GoneAt(Ref<GameObject>(object), 2.f));
}

TEST_F(AutoDestructParticleTest, EnablingAgainStartsTheWatchAfresh) {
    auto* object = GameObject::Create("Effect");
    object->AddComponent<ParticleSystem>(Burst(0.2f));
    object->AddComponent<AutoDestructParticle>();
    Ref<GameObject> ref(object);
    // The particles live 0.2 s and are over by now, but the first check at 0.5 s hasn't come.
    RunSeconds(0.3f);
    object->SetActive(false);
    RunSeconds(1.f);
    ASSERT_TRUE(ref) << "a hidden effect is not removed";
    const double enabledAt = Time::GameTimeDouble();
    object->SetActive(true);
    auto gone = GoneAt(ref);
    ASSERT_TRUE(gone);
    // A watch that resumed from the earlier 0.3 s would remove it after 0.2 s instead.
    EXPECT_NEAR(*gone - enabledAt, 0.5, 0.5 / 60) << "the first check 0.5 s after enabling";
}

} // namespace
