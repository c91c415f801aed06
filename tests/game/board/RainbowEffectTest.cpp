// The rainbow: a match that sets it off reaches every other tile of the matched picture with the
// match's own cause 1.4 s later, after lines and shakes; a special item's hit, or a match with no
// other tile of that picture, sets it off with nothing to reach; a click only wiggles it.
#include "engine/anim/LineRenderer.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/boosteritems/RainbowItem.h"
#include "tests/game/board/BoosterItemFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace BoardTesting;

constexpr int32_t Red = 0;
constexpr int32_t Blue = 1;

class RainbowEffectTest : public SpecialItemFixture {
protected:
    void SetUp() override {
        SpecialItemFixture::SetUp();
        ASSERT_GT(ItemPictures::Count(), Blue) << "the packaged picture set is needed";
        Board = MakeBoard({"XXXX", "XXXX", "XXXX"});
        Rainbow = Place<RainbowItem>(Board, ItemType::Rainbow, Coord(3, 0));
        ASSERT_NE(Rainbow, nullptr);
        Follow(Rainbow);
        // Row 0: three reds and the rainbow, the match. Row 1: reds at 0, 2 and 3. Row 2: a red at
        // 1 and 3, blues elsewhere.
        for (int32_t x = 0; x < 3; ++x)
            Matched.push_back(Probe(Board, Coord(x, 0), Red));
        for (Coord cell : {Coord(0, 1), Coord(2, 1), Coord(3, 1), Coord(1, 2), Coord(3, 2)})
            Others.push_back(Probe(Board, cell, Red));
        for (Coord cell : {Coord(1, 1), Coord(0, 2), Coord(2, 2)})
            Blues.push_back(Probe(Board, cell, Blue));
    }

    // What the game mode does with a match: it reports the group, then hits each of its tiles.
    void Match(const DamagingPtr& cause) {
        std::vector<Item*> group(Matched.begin(), Matched.end());
        group.push_back(Rainbow);
        GameMode->MatchedItemChanged().Raise(group);
        for (Item* item : group)
            dynamic_cast<IDamageable*>(item)->TakeDamage(cause);
        Hits->clear(); // the match's own hits
    }

    Creator* Board = nullptr;
    RainbowItem* Rainbow = nullptr;
    std::vector<ProbeTile*> Matched, Others, Blues;
};

TEST_F(RainbowEffectTest, AMatchReachesEveryOtherTileOfThePictureWithTheMatchsCause) {
    Testing::LogCapture log;
    Match(std::make_shared<MatchedDamaging>());
    EXPECT_TRUE(Rainbow->IsExecuted());
    EXPECT_EQ(Events, (std::vector<std::string>{"Executed 1.5"}));
    EXPECT_FLOAT_EQ(Rainbow->Duration(), 1.5f);
    EXPECT_TRUE(log.Contains("DummyAudioService Play index = 16.")) << "played as is, not pitched";

    const std::vector<Engine::GameObject*> lines = Rainbow->Lines();
    ASSERT_EQ(lines.size(), Others.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        auto* line = lines[i]->GetComponent<Engine::LineRenderer>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetPosition(0), Rainbow->GetTransform().Position());
        EXPECT_EQ(line->GetPosition(1), Others[i]->GetTransform().Position());
    }
    EXPECT_EQ(Rainbow->ShakeCount(), 1 + Others.size());

    RunSeconds(1.35f);
    EXPECT_TRUE(Hits->empty()) << "hit before 1.4 s";
    RunSeconds(0.07f);
    EXPECT_EQ(HitText(), "(0,1) (2,1) (3,1) (1,2) (3,2)");
    for (const Hit& hit : *Hits)
        EXPECT_EQ(hit.Cause, "Matched");
    EXPECT_TRUE(Rainbow->Lines().empty());
    EXPECT_EQ(Rainbow->ShakeCount(), 0u);
    EXPECT_EQ(Events.size(), 1u);
    RunSeconds(0.12f);
    EXPECT_EQ(Events, (std::vector<std::string>{"Executed 1.5", "Completed 1.5"}));
    for (ProbeTile* blue : Blues)
        EXPECT_EQ(blue->Hits, 0);
    for (ProbeTile* red : Others)
        EXPECT_EQ(red->Hits, 1);
}

TEST_F(RainbowEffectTest, ASpecialItemsHitLeavesItNothingToReach) {
    GameMode->MatchedItemChanged().Raise(std::vector<Item*>(Matched.begin(), Matched.end()));
    Rainbow->TakeDamage(BoosterDamaging::Make());
    EXPECT_EQ(Events, (std::vector<std::string>{"Executed 0"}));
    EXPECT_TRUE(Rainbow->Lines().empty());
    RunFrames(3);
    EXPECT_EQ(Events, (std::vector<std::string>{"Executed 0", "Completed 0"}));
    EXPECT_TRUE(Hits->empty());
}

TEST_F(RainbowEffectTest, AMatchWithNoOtherTileOfThePictureReachesNothing) {
    for (ProbeTile* red : Others)
        Engine::DestroyImmediate(&red->GetGameObject());
    Others.clear();
    Testing::LogCapture log;
    Match(std::make_shared<MatchedDamaging>());
    EXPECT_EQ(Events, (std::vector<std::string>{"Executed 0"}));
    EXPECT_FALSE(log.Contains("DummyAudioService Play index = 16."));
    RunSeconds(0.2f);
    EXPECT_EQ(Events, (std::vector<std::string>{"Executed 0", "Completed 0"}));
    EXPECT_TRUE(Hits->empty());
}

TEST_F(RainbowEffectTest, AClickOnlyWigglesIt) {
    RunSeconds(0.3f);
    Engine::GameObject* body = ItemLook::FindChild(Rainbow->GetGameObject(), "Body");
    ASSERT_NE(body, nullptr);
    Testing::LogCapture log;
    Click(Rainbow->GetGameObject());
    EXPECT_TRUE(log.Contains("DummyAudioService PlaySfx index = 11."));
    RunFrames(2);
    EXPECT_LT(body->GetTransform().LocalScale().y, 0.99f) << "no wiggle";
    EXPECT_FALSE(Rainbow->IsExecuted());
    EXPECT_TRUE(Events.empty());
    EXPECT_TRUE(Hits->empty());
}

TEST_F(RainbowEffectTest, JoinsAGroupOfAnyPicture) {
    EXPECT_EQ(Rainbow->MatchKey(), 999);
    EXPECT_TRUE(Rainbow->IsSame(Matched[0]));
    EXPECT_TRUE(Rainbow->IsSame(Blues[0]));
    EXPECT_FALSE(Rainbow->IsSame(Rainbow));
}

} // namespace
