// Jelly spreading: which neighbours a jelly may swallow, one spread per rise on the whole board,
// no spread from a preview row, the wait asked after a spread, and the executer's binding to the
// level's game mode.
#include "engine/core/Ref.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/board/kinds/JellyExecuter.h"
#include "game/board/kinds/JellyItem.h"
#include "game/board/items/NeighborDamaging.h"
#include "tests/game/board/BlockBoardFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace BoardTesting;

class JellySpreadTest : public BlockBoardFixture {
protected:
    static size_t Jellies(const Creator& creator) { return creator.GetItems<JellyItem>().size(); }

    // Plays one rise the way the mode announces it: the start, half a second of running for
    // whatever the start set off, then the completion. Checks placed after it see the board with
    // the rise over.
    void Rise() {
        Mode->RaiseUpStarted();
        RunSeconds(0.5f);
        Mode->RaiseUpCompleted();
    }
};

TEST_F(JellySpreadTest, AJellyAmongFrozenTilesSpecialItemsAndJelliesDoesNotSpread) {
    // The jelly at (1, 1) is closed in on all four sides: frozen tiles left and below, a jelly on
    // the right and, once added, the dynamite above. The jelly at (2, 1) has only empty cells
    // besides its fellow, so neither has a tile to swallow.
    Creator* creator = Build({"XXX", "XXX", "XXX"}, {{BlockType::FrozenSingle, 0, 1, 1},
                                                     {BlockType::Jelly, 1, 1},
                                                     {BlockType::Jelly, 2, 1},
                                                     {BlockType::FrozenSingle, 1, 2, 1}});
    auto dynamite = ItemData::Create(ItemType::Dynamite);
    // The position is set before AddItem, which gets the whole record. The item is then bound to
    // the mode by hand, since it joins after Build.
    dynamite->Position = Coord(1, 0);
    creator->AddItem(*dynamite)->Initialize(Mode);
    EXPECT_FALSE(JellyExecuter::Instance().GetExecuteItem().has_value());
    Rise();
    EXPECT_EQ(Jellies(*creator), 2u);
    EXPECT_TRUE(Mode->Destroyed.empty());
    EXPECT_FLOAT_EQ(At<JellyItem>(*creator, 1, 1)->Duration(), 0);
}

TEST_F(JellySpreadTest, APlainTileOfHealthTwoIsNotSwallowed) {
    Creator* creator = Build({"XX"}, {{BlockType::Jelly, 0, 0}, {BlockType::DefaultSingle, 1, 0, 1}});
    // The raised health is what sets this tile apart from the plain neighbour that the next test
    // sees swallowed.
    dynamic_cast<IDamageable*>(At(*creator, 1, 0))->SetHealth(2);
    Rise();
    EXPECT_EQ(Jellies(*creator), 1u);
}

TEST_F(JellySpreadTest, AJellyBesideAPlainTileTakesItsCellUncollectedAndAsksForAWaitOnce) {
    Creator* creator = Build({"XXX"}, {{BlockType::Jelly, 0, 0}, {BlockType::DefaultSingle, 1, 0, 1}});
    // A Ref reads null once its item is destroyed, so it can still be asked after the rise, when a
    // raw pointer would dangle.
    Engine::Ref<Item> tile(At(*creator, 1, 0));
    auto* jelly = At<JellyItem>(*creator, 0, 0);
    int destructed = 0;
    creator->ItemDestructed.Add([&](Item*, const CreatorItemEventArgs&) { ++destructed; });
    // Opened after the board is built, so only sounds of the rise itself are counted.
    Testing::LogCapture log;
    Rise();
    EXPECT_EQ(tile.Get(), nullptr);
    EXPECT_EQ(destructed, 0);
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 32."), 1u);
    auto* grown = At<JellyItem>(*creator, 1, 0);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->Behaviour(), Mode);
    EXPECT_FLOAT_EQ(grown->GetTransform().LocalScale().x, 1);
    // Reading Duration() also uses it up: the first read gives the wait for the spread, the next
    // gives 0. The two checks on this jelly therefore cannot change places.
    EXPECT_FLOAT_EQ(jelly->Duration(), JellyItem::SpreadUpDuration);
    EXPECT_FLOAT_EQ(jelly->Duration(), 0);
    EXPECT_FLOAT_EQ(grown->Duration(), 0);
}

TEST_F(JellySpreadTest, OnlyOneJellyOnTheBoardSpreadsPerRise) {
    // Both jellies have plain neighbours, so two spreads per rise would be possible. One per rise
    // takes the count from 2 to 3 to 4, and whichever tile goes first, each one left still touches
    // a jelly for the second rise.
    Creator* creator = Build({"XXXXX"}, {{BlockType::DefaultSingle, 0, 0, 1},
                                         {BlockType::Jelly, 1, 0},
                                         {BlockType::DefaultSingle, 2, 0, 2},
                                         {BlockType::Jelly, 3, 0},
                                         {BlockType::DefaultSingle, 4, 0, 3}});
    Rise();
    EXPECT_EQ(Jellies(*creator), 3u);
    EXPECT_EQ(Mode->Destroyed.size(), 1u);
    Rise();
    EXPECT_EQ(Jellies(*creator), 4u);
}

TEST_F(JellySpreadTest, TheChoiceStaysForTheWholeRiseAndIsMadeAgainAfterIt) {
    Build({"XXX"}, {{BlockType::Jelly, 0, 0}, {BlockType::DefaultSingle, 1, 0, 1}});
    auto first = JellyExecuter::Instance().GetExecuteItem();
    ASSERT_TRUE(first.has_value());
    auto again = JellyExecuter::Instance().GetExecuteItem();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->Target.Get(), first->Target.Get());
    // Completing the rise lets go of the kept choice. The only tile that could be swallowed is
    // then destroyed, so the empty answer below comes from a new search.
    Mode->RaiseUpCompleted();
    Mode->DestroyItem(first->Target.Get());
    EXPECT_FALSE(JellyExecuter::Instance().GetExecuteItem().has_value());
}

TEST_F(JellySpreadTest, AJellyInAPreviewRowIsNeverChosen) {
    // One segment of two single blocks, a jelly beside a plain tile. On the board this pair would
    // spread; here only its place in the preview differs, as the board itself is left empty.
    Creator::NextRow row{
        {BlockData(Block({BlockType::Jelly, 0, 0})), BlockData(Block({BlockType::DefaultSingle, 1, 0, 1}))}};
    Creator* creator = Build({"XX"}, {}, {row});
    ASSERT_EQ(creator->GetNextItems().size(), 2u);
    EXPECT_FALSE(JellyExecuter::Instance().GetExecuteItem().has_value());
    Rise();
    EXPECT_TRUE(Mode->Destroyed.empty());
    EXPECT_EQ(creator->GetNextItems().size(), 2u);
}

TEST_F(JellySpreadTest, TheExecuterFollowsTheFirstGameModeUntilItEnds) {
    Creator* creator = Build({"XX"}, {{BlockType::Jelly, 0, 0}});
    JellyExecuter& executer = JellyExecuter::Instance();
    EXPECT_EQ(executer.Behaviour(), Mode);
    auto* other = Engine::GameObject::Create("Other")->AddComponent<FakeGameMode>();
    // Build has already tied the executer to Mode through this jelly. Initializing the jelly with
    // a second mode does not move the executer while the first mode is still running.
    At(*creator, 0, 0)->Initialize(other);
    EXPECT_EQ(executer.Behaviour(), Mode);
    // The end of the mode unbinds the executer but does not pick a successor; that takes the next
    // jelly to be initialized.
    Mode->RaiseEnded();
    EXPECT_EQ(executer.Behaviour(), nullptr);
    At(*creator, 0, 0)->Initialize(other);
    EXPECT_EQ(executer.Behaviour(), other);
}

TEST_F(JellySpreadTest, ADestroyedJellyLeavesTheExecuter) {
    Creator* creator = Build({"XX"}, {{BlockType::Jelly, 0, 0}, {BlockType::Jelly, 1, 0}});
    EXPECT_EQ(JellyExecuter::Instance().Count(), 2u);
    Testing::LogCapture log;
    At<JellyItem>(*creator, 1, 0)->TakeDamage(NeighborDamaging::Make());
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 31."), 1u);
    EXPECT_EQ(Effects()["JellyDestruct"], 1);
    // The sound and the effect are checked right after the damage, but the count only two frames
    // later, once the destruction has gone through.
    RunFrames(2);
    EXPECT_EQ(JellyExecuter::Instance().Count(), 1u);
}

// Each jelly sound has its own index in these tests: 30 for a click, 31 for destruction and 32 for
// a spread.
TEST_F(JellySpreadTest, AClickPlaysTheJellySound) {
    Creator* creator = Build({"X"}, {{BlockType::Jelly, 0, 0}});
    Testing::LogCapture log;
    Click(At(*creator, 0, 0)->GetGameObject());
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 30."), 1u);
}

} // namespace
