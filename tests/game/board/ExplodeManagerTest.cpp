// The explode manager and its explosions: one per place, of the level's kind, each showing its
// kind's effect at its centre and gone once the particles have stopped; the kind made without
// its template.
#include "game/board/effects/ExplodeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/board/effects/StarExplode.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace BoardTesting;

class ExplodeManagerTest : public BoardFixture {
protected:
    // Counts in the whole world rather than in a returned list, so an explosion that Explode made
    // without handing it back would still show.
    static size_t LiveExplosions() { return Engine::World::FindObjectsOfType<BaseExplode>().size(); }

    ExplodeManager Manager;
};

struct KindCase {
    const char* Name;
    ExplodeType Type;
    bool SetType;       // false: the manager's own default
    const char* Object; // the explosion's object and class
    const char* Effect; // its particle effect
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.Name;
}

// Both rows carry the same Type, so SetType alone tells them apart: a manager never given a kind
// makes an "Explode" with an "Explosion" effect, while one explicitly given Default makes a
// "StarExplode" with a "PickupStar".
const KindCase KindCases[] = {
    {"UntilTheLevelSetsItsKind", ExplodeType::Default, false, "Explode", "Explosion"},
    {"TheLevelsDefaultKind", ExplodeType::Default, true, "StarExplode", "PickupStar"},
};

class ExplodeKindTest : public ExplodeManagerTest, public testing::WithParamInterface<KindCase> {};

TEST_P(ExplodeKindTest, OneExplosionAtEachPlaceShowingItsEffectThenGone) {
    const KindCase& c = GetParam();
    if (c.SetType) Manager.SetExplodeType(c.Type);
    const std::vector<Engine::Vector3> places{{-1, 0, 0}, {2, 1, 0}};
    const std::vector<BaseExplode*> made = Manager.Explode(places);
    ASSERT_EQ(made.size(), 2u);
    // The refs are taken before time runs. The explosions destroy themselves later, which would
    // leave the raw pointers in made dangling, whereas a Ref reads as null once its object is
    // gone.
    std::vector<Engine::Ref<BaseExplode>> refs(made.begin(), made.end());
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(made[i]->GetGameObject().Name(), c.Object);
        EXPECT_EQ(made[i]->GetTransform().Position(), places[i]);
        ASSERT_NE(made[i]->Effect(), nullptr);
        Engine::GameObject& effect = made[i]->Effect()->GetGameObject();
        EXPECT_EQ(effect.Name(), c.Effect);
        EXPECT_EQ(effect.Parent(), &made[i]->GetGameObject());
        // A zero local position puts the effect at the explosion's own place, whichever of the two
        // places that is.
        EXPECT_EQ(effect.GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));
    }
    // This stops early enough that the particles are still alive. The later run of 3 seconds takes
    // the total to 3.3, by which time both explosions must have gone.
    RunSeconds(0.3f);
    for (const auto& ref : refs) {
        ASSERT_NE(ref.Get(), nullptr);
        EXPECT_GT(ref.Get()->Effect()->ParticleCount(), 0u) << "the effect plays";
    }
    RunSeconds(3);
    for (const auto& ref : refs)
        EXPECT_EQ(ref.Get(), nullptr) << "an explosion outlived its particles";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExplodeKindTest, testing::ValuesIn(KindCases),
                         [](const testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(ExplodeManagerTest, NoPlacesShowNothing) {
    EXPECT_TRUE(Manager.Explode({}).empty());
    EXPECT_EQ(LiveExplosions(), 0u);
}

TEST_F(ExplodeManagerTest, WithoutItsTemplateTheKindIsAddedToAnEmptyObject) {
    Manager.SetExplodeType(ExplodeType::Default);
    // With the template gone, Explode has to build the object itself. The class, the object's name
    // and the effect must still come out as they do with the template.
    Engine::Templates::Unregister("StarExplode");
    const std::vector<BaseExplode*> made = Manager.Explode({{0, 0, 0}});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NE(dynamic_cast<StarExplode*>(made[0]), nullptr);
    EXPECT_EQ(made[0]->GetGameObject().Name(), "StarExplode");
    ASSERT_NE(made[0]->Effect(), nullptr);
    EXPECT_EQ(made[0]->Effect()->GetGameObject().Name(), "PickupStar");
}

} // namespace
