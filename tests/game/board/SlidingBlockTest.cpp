// The sliding block: the picture moves between the two ends of its frame at every rise, an empty
// cell never matches, a frozen block thaws whole and dies whole, and no cell outlives the others.
#include "engine/core/Ref.h"
#include "game/board/kinds/BaseSlidingItem.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/kinds/SlidingFrozenItem.h"
#include "tests/game/board/BlockBoardFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace BoardTesting;

class SlidingBlockTest : public BlockBoardFixture {
protected:
    // Which cells of columns from..to hold the picture: "X.." and so on.
    std::string Pictures(const Creator& creator, int32_t from, int32_t to, int32_t y = 0) {
        std::string cells;
        for (int32_t x = from; x <= to; ++x) {
            auto* cell = At<BaseSlidingItem>(creator, x, y);
            // "?" marks a cell that holds no sliding item, so a missing block fails the comparison
            // instead of passing for an empty cell.
            cells += !cell ? '?' : cell->IsOn() ? 'X' : '.';
        }
        return cells;
    }

    // Plays one whole rise. The wait is 0.1 s longer than the slide, so the picture has arrived
    // before the rise is reported complete.
    void Rise() {
        Mode->RaiseUpStarted();
        RunSeconds(BaseSlidingItem::SlideDuration + 0.1f);
        Mode->RaiseUpCompleted();
    }
};

TEST_F(SlidingBlockTest, ThePictureJumpsBetweenTheEndsOfATripleAtEachRise) {
    // The block starts at column 2 with picture 3 and covers columns 2 to 4; the picture begins in
    // the leftmost cell.
    Creator* creator = Build({"XXXXXX"}, {{BlockType::SlidingTriple, 2, 0, 3}});
    EXPECT_EQ(Pictures(*creator, 2, 4), "X..");
    Rise();
    EXPECT_EQ(Pictures(*creator, 2, 4), "..X");
    EXPECT_EQ(At<BaseSlidingItem>(*creator, 4, 0)->MatchKey(), 3);
    // The key moves with the picture: the cell it left now has a negative one, while pictures are
    // numbered from 0 up.
    EXPECT_LT(At<BaseSlidingItem>(*creator, 2, 0)->MatchKey(), 0);
    Rise();
    EXPECT_EQ(Pictures(*creator, 2, 4), "X..");
    EXPECT_EQ(At<BaseSlidingItem>(*creator, 2, 0)->MatchKey(), 3);
}

TEST_F(SlidingBlockTest, TheMovedBackgroundReturnsToItsCellAndTheSlideIsHeard) {
    Creator* creator = Build({"XXX"}, {{BlockType::SlidingDouble, 0, 0, 1}});
    auto* left = At<BaseSlidingItem>(*creator, 0, 0);
    auto* right = At<BaseSlidingItem>(*creator, 1, 0);
    EXPECT_GT(left->Distance(), 0);
    // The two ends slide by the same amount in opposite directions, so the sign of Distance tells
    // which way a cell's background goes.
    EXPECT_FLOAT_EQ(right->Distance(), -left->Distance());
    Testing::LogCapture log;
    Rise();
    // The block has two cells but the slide is heard once, not once per cell.
    EXPECT_EQ(log.Count("DummyAudioService Play index = 28."), 1u);
    Engine::GameObject* background = ItemLook::FindChild(left->GetGameObject(), "Background");
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->GetTransform().LocalPosition().x, 0);
}

TEST_F(SlidingBlockTest, ABlockInAPreviewRowDoesNotSlide) {
    // The block goes into the rows still to come, not onto the board, so it is reached through
    // GetNextItems and not by its cell.
    Creator* creator = Build({"XXX"}, {}, {{{BlockData(Block({BlockType::SlidingDouble, 0, 0, 2}))}}});
    std::vector<Item*> preview = creator->GetNextItems();
    ASSERT_EQ(preview.size(), 2u);
    Rise();
    // Had the preview block slid, the picture would be in the second cell after this rise.
    EXPECT_TRUE(dynamic_cast<BaseSlidingItem*>(preview[0])->IsOn());
    EXPECT_FALSE(dynamic_cast<BaseSlidingItem*>(preview[1])->IsOn());
}

TEST_F(SlidingBlockTest, AnEmptyCellBesideTilesOfThePictureDoesNotMatchThem) {
    Creator* creator = Build({"XXXX"}, {{BlockType::SlidingDouble, 0, 0, 5},
                                        {BlockType::DefaultSingle, 2, 0, 5},
                                        {BlockType::DefaultSingle, 3, 0, 5}});
    auto* picture = At<BaseSlidingItem>(*creator, 0, 0);
    auto* empty = At<BaseSlidingItem>(*creator, 1, 0);
    auto* tile = At<ISpriteItem>(*creator, 2, 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(picture->MatchKey(), 5);
    EXPECT_LT(empty->MatchKey(), 0);
    // The comparison is checked from both sides, since either the empty cell or the tile may be
    // the one that asks.
    EXPECT_FALSE(empty->IsSame(At(*creator, 2, 0)));
    EXPECT_FALSE(tile->IsSame(empty));
    EXPECT_TRUE(empty->IsSame(empty)); // an empty cell equals only itself
    Rise();                            // now the left cell is the empty one, with a negative key of its own
    // The variable names tell the roles at the start; after the rise the cell called picture is
    // the empty one and the cell called empty carries key 5.
    EXPECT_LT(picture->MatchKey(), 0);
    EXPECT_EQ(empty->MatchKey(), 5);
    EXPECT_FALSE(tile->IsSame(picture));
}

TEST_F(SlidingBlockTest, AFrozenBlockHitOnceShowsNoIceAndSlidesOnThenDiesWhole) {
    Creator* creator = Build({"XXX"}, {{BlockType::SlidingFrozenTriple, 0, 0, 2}});
    std::vector<Engine::Ref<Item>> cells;
    // Refs, because the cells are destroyed during the test and a raw pointer could not tell.
    for (int32_t x = 0; x < 3; ++x)
        cells.emplace_back(At(*creator, x, 0));
    Testing::LogCapture log;
    // Only the first cell is hit, but the ice must go from all three, with one sound and one
    // effect for the block.
    dynamic_cast<IDamageable*>(cells[0].Get())->TakeDamage(BoosterDamaging::Make());
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 4."), 1u); // the ice breaks once
    EXPECT_EQ(Effects()["FreezeDestruct"], 1);
    for (const auto& cell : cells) {
        Engine::SpriteRenderer* ice = ItemLook::FindSprite(cell->GetGameObject(), "Freeze");
        ASSERT_NE(ice, nullptr);
        // Ice counts as gone if its renderer is off or if it has faded to alpha 0; either will do.
        EXPECT_FALSE(ice->Enabled() && ice->GetColor().a > 0) << cell->GetGameObject().Name();
    }
    Rise();
    EXPECT_EQ(Pictures(*creator, 0, 2), "..X");
    // After the rise the picture is in cell 2, so the match strikes there, and the two empty cells
    // must die with it.
    dynamic_cast<IDamageable*>(cells[2].Get())->TakeDamage(MatchedDamaging::Make());
    RunFrames(2);
    for (const auto& cell : cells)
        EXPECT_EQ(cell.Get(), nullptr);
    // Unlike the thaw, which makes one effect for the block, the death makes one for each of the
    // three cells.
    EXPECT_EQ(Effects()["SlidingDestruct"], 3);
}

TEST_F(SlidingBlockTest, DestroyingOneCellDestroysTheWholeBlock) {
    Creator* creator = Build({"XXXX"}, {{BlockType::SlidingTriple, 1, 0, 0}});
    std::vector<Engine::Ref<Item>> cells;
    for (int32_t x = 1; x < 4; ++x)
        cells.emplace_back(At(*creator, x, 0));
    // The middle cell is destroyed directly, without damage, so the block has to pass its end on
    // to the neighbours on both sides.
    Engine::Destroy(&cells[1]->GetGameObject());
    RunFrames(2);
    for (const auto& cell : cells)
        EXPECT_EQ(cell.Get(), nullptr);
}

TEST_F(SlidingBlockTest, AClickPlaysTheBlop) {
    Creator* creator = Build({"XXX"}, {{BlockType::SlidingDouble, 0, 0, 0}});
    Testing::LogCapture log;
    // The picture starts at column 0, so this clicks the empty cell: it answers like the one with
    // the picture, and the sound comes once.
    Click(At(*creator, 1, 0)->GetGameObject());
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 11."), 1u);
}

} // namespace
