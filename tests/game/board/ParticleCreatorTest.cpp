// Placing named particle effects: alone at a world position or under a parent at a local one,
// tinted on request, removed once their particles are gone; the board's effects there on first
// use, a packaged effect of the same name kept, and nothing for a name that nobody has.
#include "game/board/effects/ParticleCreator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleTemplates.h"
#include "framework/AutoDestructParticle.h"
#include "game/board/effects/BoardParticles.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace BoardTesting;

class ParticleCreatorTest : public BoardFixture {
protected:
    // The particle templates are shared by the whole process, so they are cleared after each test.
    // Otherwise the "Smash" registered by one test would still answer for that name in the next.
    void TearDown() override {
        Engine::ParticleTemplates::Clear();
        BoardFixture::TearDown();
    }
};

TEST_F(ParticleCreatorTest, WithoutAParentTheEffectStandsAtTheWorldPosition) {
    Engine::ParticleSystem* system = ParticleCreator::Create(BoardParticles::Destruct, {1, -2, 0});
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetGameObject().Name(), "Destruct");
    EXPECT_EQ(system->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(system->GetTransform().Position(), Engine::Vector3(1, -2, 0));
}

TEST_F(ParticleCreatorTest, WithAParentTheEffectIsItsChildAtTheLocalPosition) {
    Engine::GameObject* parent = Engine::GameObject::Create("Tile");
    parent->GetTransform().SetPosition({3, 1, 0});
    Engine::ParticleSystem* system = ParticleCreator::Create(BoardParticles::Smash, {0.5f, 0, 0}, parent);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetGameObject().Parent(), parent);
    EXPECT_EQ(system->GetTransform().LocalPosition(), Engine::Vector3(0.5f, 0, 0));
    // The parent stands at (3, 1, 0) with no turn or scale, so the local (0.5, 0, 0) comes out as
    // (3.5, 1, 0) in the world.
    EXPECT_EQ(system->GetTransform().Position(), Engine::Vector3(3.5f, 1, 0));
}

TEST_F(ParticleCreatorTest, AColourBecomesTheStartColour) {
    const Engine::Color tint(0.2f, 0.4f, 0.6f, 1);
    Engine::ParticleSystem* system = ParticleCreator::Create(BoardParticles::Destruct, {0, 0, 0}, tint);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->StartColor(), tint);
}

TEST_F(ParticleCreatorTest, TheEffectRemovesItselfOnceItsParticlesAreGone) {
    Engine::ParticleSystem* system = ParticleCreator::Create(BoardParticles::JellyDestruct, {0, 0, 0});
    ASSERT_NE(system, nullptr);
    EXPECT_NE(system->GetGameObject().GetComponent<Vesk::AutoDestructParticle>(), nullptr);
    // The reference reads as null once its object is destroyed. The plain system pointer can't
    // tell that and must not be used after the long wait below.
    const Engine::Ref<Engine::GameObject> effect(&system->GetGameObject());
    RunSeconds(0.2f);
    EXPECT_NE(effect.Get(), nullptr);
    RunSeconds(2);
    EXPECT_EQ(effect.Get(), nullptr);
}

// Each lookup starts from a name alone, as the test registers no template itself. The count after
// the loop matters too: with an empty name list the loop would pass without checking anything.
TEST_F(ParticleCreatorTest, EveryBoardEffectIsThereOnFirstUse) {
    for (std::string_view name : BoardParticles::Names()) {
        SCOPED_TRACE(std::string(name));
        Engine::ParticleSystem* system = ParticleCreator::Create(name, {0, 0, 0});
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->GetGameObject().Name(), name);
    }
    EXPECT_EQ(BoardParticles::Names().size(), 19u);
}

TEST_F(ParticleCreatorTest, APackagedEffectOfTheSameNameIsKept) {
    // Registered before the first Create, so the board's own "Smash" finds the name taken. The
    // duration of 2 shows which of the two was used.
    Engine::ParticleTemplates::Register("Smash", {.Duration = 2, .StartColor = Engine::Color(1, 0, 0, 1)});
    Engine::ParticleSystem* system = ParticleCreator::Create(BoardParticles::Smash, {0, 0, 0});
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Settings().Duration, 2);
}

TEST_F(ParticleCreatorTest, ANameWithoutATemplateGivesNothing) {
    const size_t before = Engine::World::ObjectCount();
    EXPECT_EQ(ParticleCreator::Create("NoSuchEffect", {0, 0, 0}), nullptr);
    // This template exists but makes an object with no particle system. Create must return null
    // and also leave no such object behind, which the object count shows after one frame has let
    // pending removals finish.
    Engine::Templates::Register("NotAnEffect", [](Engine::GameObject* parent) {
        return Engine::GameObject::Create("NotAnEffect", parent);
    });
    EXPECT_EQ(ParticleCreator::Create("NotAnEffect", {0, 0, 0}), nullptr);
    // TearDown clears only the particle templates, so this plain one is taken out by hand.
    Engine::Templates::Unregister("NotAnEffect");
    RunFrames(1);
    EXPECT_EQ(Engine::World::ObjectCount(), before);
}

} // namespace
