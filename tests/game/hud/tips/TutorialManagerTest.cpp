// The tip manager over a real level of the level controller: which tips a board brings, in which
// order they run, what each one lifts and records, and what holds them back.
#include "game/board/kinds/DefaultItem.h"
#include "game/hud/tips/ItemTutorialAttribute.h"
#include "game/hud/tips/TutorialAttributes.h"
#include "game/play/WarningCell.h"
#include "tests/game/hud/tips/TipsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace TipTesting;

class TutorialManagerTest : public TipsFixture {};

// Rows of a 6 x 6 board from the top; the tiles stand at the bottom so the first fill keeps them.
const std::vector<std::string> TileBlockBoard{
    ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "a b ab . c",
};

struct FirstTipCase {
    const char* Name;
    std::vector<std::string> Board;
    const char* Expected; // the recorded name of the tip shown first, "" for none
};

TEST_F(TutorialManagerTest, TheBoardBringsTheTipOfItsFirstBlockOfEachKind) {
    const FirstTipCase cases[] = {
        {"a two-tile plain block", TileBlockBoard, "DefaultItem"},
        {"only single plain tiles",
         {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "a b c . d e"},
         ""},
        {"a stone followed by a plain tile",
         {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "S+a . b . c"},
         "StoneItem"},
    };
    for (const FirstTipCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Record({});
        InstallBoard(c.Board);
        BuildScene();
        StartLevel();
        EXPECT_EQ(CurrentType(), c.Expected);
        EXPECT_EQ(Bubble() != nullptr, std::string(c.Expected) != "");
        RestartProgram();
    }
}

TEST_F(TutorialManagerTest, TheTileBlockTipLiftsItsBlockAndATapPutsItBackAndRecordsIt) {
    InstallBoard(TileBlockBoard);
    BuildScene();
    StartLevel();
    ASSERT_EQ(CurrentType(), "DefaultItem");
    Item* left = TileAt(2, 5);
    Item* right = TileAt(3, 5);
    Item* other = TileAt(0, 5);
    ASSERT_TRUE(left && right && other);
    EXPECT_EQ(left->Order(), ItemTutorialAttribute::TipOrder);
    EXPECT_EQ(right->Order(), ItemTutorialAttribute::TipOrder);
    EXPECT_NE(other->Order(), ItemTutorialAttribute::TipOrder) << "only the explained block is lifted";
    // The bubble's arrow points between the block's two tiles.
    const float middle = (left->GetTransform().Position().x + right->GetTransform().Position().x) * 0.5f;
    EXPECT_NEAR(Bubble()->Arrow()->GetTransform().Position().x, middle, 1e-3f);
    EXPECT_FALSE(Recorded("DefaultItem"));
    // The overlay takes the pointer: the board cannot be played under it (and while the bubble
    // opens, a drag does not close it either).
    const std::string before = Picture();
    Drag(Vesk::Coord(2, 5), 1);
    RunFrames(2);
    EXPECT_EQ(Picture(), before);
    ASSERT_EQ(CurrentType(), "DefaultItem");

    DismissBubble();
    EXPECT_EQ(Tips->Current(), nullptr);
    EXPECT_EQ(left->Order(), other->Order());
    EXPECT_TRUE(Recorded("DefaultItem"));
    EXPECT_EQ(Ended, std::vector<std::string>{"DefaultItem"});
    EXPECT_EQ(Vesk::Serialization::JsonPrefs::Storage().Read("VeskQuilloTutorialPrefsData"),
              R"({"Names":["DefaultItem"]})");
}

// A two-tile plain block and a stone in the bottom row.
const std::vector<std::string> BlockAndStoneBoard{
    ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "ab . S . c",
};

TEST_F(TutorialManagerTest, ARecordedTipIsSkippedAtOnceAndTheNextRunsWithoutWaitingForTheBoard) {
    Record({"DefaultItem"});
    InstallBoard(BlockAndStoneBoard);
    BuildScene();
    Manager->Play();
    Follow();
    // Heard right after the manager's own handler, in the same event.
    std::string runningWhenUnlocked;
    std::vector<std::string> endedWhenUnlocked;
    Mode->InteractableChanged.Add([&](bool interactable) {
        if (!interactable || !runningWhenUnlocked.empty()) return;
        runningWhenUnlocked = CurrentType();
        endedWhenUnlocked = Ended;
    });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(endedWhenUnlocked, std::vector<std::string>{"DefaultItem"});
    EXPECT_EQ(runningWhenUnlocked, "StoneItem");
    EXPECT_NE(Bubble(), nullptr);
    EXPECT_EQ(TileAt(0, 5)->Order(), TileAt(5, 5)->Order()) << "the skipped tip lifted nothing";
}

TEST_F(TutorialManagerTest, EachTipShowsOncePerPlayerEvenAfterTheProgramStartsAgain) {
    InstallBoard(TileBlockBoard);
    BuildScene();
    StartLevel();
    ASSERT_EQ(CurrentType(), "DefaultItem");
    DismissBubble();
    ASSERT_TRUE(Recorded("DefaultItem"));

    // A new run over the same store: new descriptors, the same record.
    RestartProgram();
    InstallBoard(TileBlockBoard);
    BuildScene();
    StartLevel();
    EXPECT_EQ(Tips->Current(), nullptr);
    EXPECT_EQ(Ended, std::vector<std::string>{"DefaultItem"});
    EXPECT_EQ(Names(), std::vector<std::string>{"DefaultItem"}) << "recorded once";
    EXPECT_EQ(TileAt(2, 5)->Order(), TileAt(0, 5)->Order());
}

TEST_F(TutorialManagerTest, ASpecialItemPlacedAtTheFinalStepHoldsBackEveryTipUntilTheLevelEnds) {
    SetPool({ItemType::HorizontalRocket});
    Record({"DefaultItem"});
    InstallBoard(TileBlockBoard);
    BuildScene();
    StartLevel();
    ASSERT_EQ(Tips->Current(), nullptr);
    Ended.clear();
    // The last step of the level: its step goal is reached.
    for (const auto& goal : Mode->Goals())
        if (auto* steps = dynamic_cast<StepEndedGoal*>(goal.get())) steps->NumberOfSteps = Mode->Step();
    BoosterItem* rocket = Mode->Boosters()->CreateItem(CellPosition(Vesk::Coord(0, 2)));
    ASSERT_NE(rocket, nullptr);
    LockAndUnlock();
    EXPECT_EQ(CurrentType(), "HorizontalRocketItem") << "taken out of the queue";
    EXPECT_EQ(Bubble(), nullptr) << "but not shown";
    EXPECT_TRUE(Ended.empty());

    // The warning tip queued behind it waits as long as the level lasts.
    WarningCell* light = Lights->Cells().front().second.Get();
    light->Play(0.3f);
    Lights->Warning.Raise(std::vector<WarningCell*>{light});
    LockAndUnlock();
    LockAndUnlock();
    EXPECT_EQ(CurrentType(), "HorizontalRocketItem");
    ASSERT_EQ(Tips->Queued().size(), 1u);
    EXPECT_EQ(Tips->Queued().front()->Type(), "WarningCell");
    EXPECT_FALSE(Recorded("HorizontalRocketItem"));

    // The level's end drops it; the queued warning tip carries over, and the rocket's tip comes
    // again when a rocket is met before the last step.
    Manager->LevelCompleted().Raise(LevelCompletedEventArgs{});
    EXPECT_EQ(Tips->Current(), nullptr);
    EXPECT_EQ(Tips->Queued().size(), 1u);
    for (const auto& goal : Mode->Goals())
        if (auto* steps = dynamic_cast<StepEndedGoal*>(goal.get())) steps->NumberOfSteps = LevelSetup{}.Steps;
    Manager->Restart();
    Follow();
    ASSERT_TRUE(Settle());
    RunFrames(1);
    ASSERT_FALSE(Ended.empty());
    EXPECT_EQ(Ended.front(), "WarningCell") << "its lights went with the old level";
    EXPECT_EQ(Tips->Current(), nullptr);
    // Meeting the horizontal rocket brought the vertical one into the pool; place a horizontal one.
    SetPool({ItemType::HorizontalRocket});
    ASSERT_NE(Mode->Boosters()->CreateItem(CellPosition(Vesk::Coord(0, 2))), nullptr);
    LockAndUnlock();
    EXPECT_EQ(CurrentType(), "HorizontalRocketItem");
    EXPECT_NE(Bubble(), nullptr);
}

struct PoolCase {
    const char* Name;
    std::vector<std::string> Board;
    std::vector<ItemType> Expected;
};

TEST_F(TutorialManagerTest, TheSpecialItemPoolFillsWhenAKindIsFirstMetWhetherOrNotItsTipShows) {
    const PoolCase cases[] = {
        {"no special item", TileBlockBoard, {}},
        {"a horizontal rocket brings both rockets",
         {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "a R . . . b"},
         {ItemType::HorizontalRocket, ItemType::VerticalRocket}},
        {"a vertical rocket brings nothing",
         {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "a V . . . b"},
         {}},
        {"a rainbow and a dynamite",
         {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "* a . D . b"},
         {ItemType::Rainbow, ItemType::Dynamite}},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Seen before: the pool fills all the same.
        Record({"HorizontalRocketItem", "RainbowItem", "DynamiteItem", "DefaultItem"});
        InstallBoard(c.Board);
        BuildScene();
        EXPECT_TRUE(Vesk::Serialization::JsonPrefs::Read<BoosterItemListPrefsData>()->Datas.empty());
        StartLevel();
        std::vector<ItemType> pool;
        const auto stored = Vesk::Serialization::JsonPrefs::Read<BoosterItemListPrefsData>();
        for (const auto& record : stored->Datas)
            pool.push_back(record->Type());
        EXPECT_EQ(pool, c.Expected);
        RestartProgram();
        Vesk::Serialization::JsonPrefs::Delete<BoosterItemListPrefsData>();
    }
}

TEST_F(TutorialManagerTest, AWarningTipWhoseLightsWentOffEndsUnshownWithTheLightsBackInPlace) {
    InstallBoard(TileBlockBoard);
    BuildScene();
    StartLevel();
    ASSERT_EQ(CurrentType(), "DefaultItem");
    // The lights flash while the tile-block tip shows, and go off again before its turn.
    WarningCell* light = Lights->Cells().front().second.Get();
    light->Play(0.3f);
    Lights->Warning.Raise(std::vector<WarningCell*>{light});
    light->Stop();
    DismissBubble();
    EXPECT_EQ(Ended, (std::vector<std::string>{"DefaultItem", "WarningCell"}));
    EXPECT_EQ(Tips->Current(), nullptr);
    EXPECT_FALSE(Recorded("WarningCell"));
    for (const auto& [cell, lamp] : Lights->Cells()) {
        EXPECT_EQ(lamp->LampRenderer()->SortingOrder(), WarningCell::LampOrder);
        EXPECT_EQ(lamp->LightRenderer()->SortingOrder(), WarningCell::LightOrder);
    }
}

TEST_F(TutorialManagerTest, AQueuedTipWhoseTargetsAreGoneEndsUnshown) {
    struct Case {
        const char* Name;
        const char* Expected;
        bool Lights; // the warning lights' tip, else the stone's
        std::vector<std::string> Board;
    };
    const Case cases[] = {
        {"a block cleared meanwhile", "StoneItem", false, BlockAndStoneBoard},
        {"lights of a level that has gone", "WarningCell", true, TileBlockBoard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InstallBoard(c.Board);
        BuildScene();
        StartLevel();
        ASSERT_EQ(CurrentType(), "DefaultItem");
        if (c.Lights) {
            WarningCell* light = Lights->Cells().front().second.Get();
            light->Play(0.3f);
            Lights->Warning.Raise(std::vector<WarningCell*>{light});
            Engine::DestroyImmediate(&Lights->GetGameObject());
        } else {
            Engine::DestroyImmediate(&TileAt(3, 5)->GetGameObject());
        }
        DismissBubble();
        EXPECT_EQ(Tips->Current(), nullptr);
        ASSERT_GE(Ended.size(), 2u);
        EXPECT_EQ(Ended[1], c.Expected);
        EXPECT_FALSE(Recorded(c.Expected));
        RestartProgram();
        Vesk::Serialization::JsonPrefs::Delete<TutorialPrefsData>();
    }
}

} // namespace
