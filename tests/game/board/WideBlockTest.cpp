// The wide block: its empty cells die with its picture, a frozen picture thaws first, and each
// cell dies with the wide effect and the tile's removal sound.
#include "engine/core/Ref.h"
#include "game/board/kinds/BaseWideItem.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/kinds/WideEmptyItem.h"
#include "tests/game/board/BlockBoardFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace BoardTesting;

class WideBlockTest : public BlockBoardFixture {};

// The neighbour hit comes first, so the cells still being there afterwards proves the matched hit
// is what removes them.
TEST_F(WideBlockTest, AMatchedTripleGoesWholeWithItsEffectsAndANeighbourRemovalLeavesIt) {
    Creator* creator = Build({"XXX"}, {{BlockType::WideTriple, 0, 0, 2}});
    // Refs are held because they read null once their object is destroyed. Plain pointers would
    // dangle by the last loop.
    std::vector<Engine::Ref<Item>> cells;
    for (int32_t x = 0; x < 3; ++x)
        cells.emplace_back(At(*creator, x, 0));
    auto* picture = At<BaseWideItem>(*creator, 1, 0);
    picture->TakeDamage(NeighborDamaging::Make());
    // Two frames give a wrongly started removal time to finish before the cells are checked.
    RunFrames(2);
    for (const auto& cell : cells)
        EXPECT_NE(cell.Get(), nullptr);

    int healthEvents = 0;
    // The listener is added after the neighbour hit, so the count of 1 belongs to the matched hit
    // alone.
    picture->HealthChanged().Add([&](Item*, const DamagingPtr&) { ++healthEvents; });
    Testing::LogCapture log;
    picture->TakeDamage(MatchedDamaging::Make());
    EXPECT_EQ(healthEvents, 1);
    // One hit on the middle cell is answered once per cell: three sounds and three effects for a
    // block three wide.
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 23."), 3u);
    EXPECT_EQ(Effects()["WideDestruct"], 3);
    RunFrames(2);
    for (const auto& cell : cells)
        EXPECT_EQ(cell.Get(), nullptr);
}

TEST_F(WideBlockTest, AFrozenPictureLosesItsIceAtTheFirstHit) {
    Creator* creator = Build({"XX"}, {{BlockType::WideFrozenDoubleLeft, 0, 0, 1}});
    auto* picture = At<BaseWideItem>(*creator, 0, 0);
    Engine::SpriteRenderer* ice = ItemLook::FindSprite(picture->GetGameObject(), "Freeze");
    ASSERT_NE(ice, nullptr);
    EXPECT_TRUE(ice->Enabled());
    Testing::LogCapture log;
    picture->TakeDamage(MatchedDamaging::Make());
    EXPECT_FALSE(ice->Enabled());
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 4."), 1u);
    EXPECT_EQ(Effects()["FreezeDestruct"], 1);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(picture->GetTransform().LocalRotationZ(), 0); // the shake is over and undone
    // The first hit costs the ice and no health: the other cell still stands at 1.
    EXPECT_EQ(HealthOf(At(*creator, 1, 0)), 1);
}

TEST_F(WideBlockTest, AClickOnAnyCellPlaysTheBlop) {
    Creator* creator = Build({"XX"}, {{BlockType::WideDoubleRight, 0, 0, 1}});
    Testing::LogCapture log;
    // The two clicks go to different cells, so a count of 2 shows that both halves take presses.
    Click(At(*creator, 0, 0)->GetGameObject());
    Click(At(*creator, 1, 0)->GetGameObject());
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 11."), 2u);
}

} // namespace
