// How a level fills, rises and ends: the first fill of a fresh level, the preview rows over a
// whole level, a win that sets the special items off one at a time, and a loss that throws the
// top tiles off, in both modes.
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/Random.h"
#include "game/board/boosteritems/RainbowItem.h"
#include "tests/game/play/PlayFixture.h"

#include <set>

namespace PlayTesting {
namespace {

// Rows that give no match by themselves: the two patterns are shifted by one letter, so no tile
// has the same letter beside, above or below it. All six columns are filled, so nothing can slide
// or fall either. Row 0 is "c d e f g h", row 1 "b c d e f g", and so on in turn.
std::vector<std::string> QuietRows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(i % 2 ? "b c d e f g" : "c d e f g h");
    return rows;
}

// The same with a gap at the right: every row has a tile that can slide.
std::vector<std::string> OpenRows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(i % 2 ? "b c d e f ." : "c d e f g .");
    return rows;
}

// The count must not be negative, as the cast would turn it into a huge size.
std::vector<std::string> EmptyBoard(int rows) {
    return std::vector<std::string>(static_cast<size_t>(rows), ". . . . . .");
}

// Uses empty boards, so that every tile seen has come in through the rising rows.
class LevelEnd : public PlayFixture {
protected:
    // The preview rows queued now, from the cells recorded on their tiles.
    int32_t QueuedRows() const {
        // The set keeps each row number once, however many tiles the row has, and an empty queue
        // gives 0.
        std::set<int32_t> rows;
        for (Item* tile : Board->GetNextItems())
            rows.insert(Board->Grid().GetCoord(tile->GetTransform().Position()).y);
        return static_cast<int32_t>(rows.size());
    }
};

// Three rises for a mandatory height of 3, each followed by its own settling. The lock is taken
// once and held through the whole fill; Started and Unlocked come only after the last settling.
TEST_F(LevelEnd, AFreshLevelRisesOneStepPerRowUntilTheStackReachesTheMandatoryHeight) {
    Start({.Board = EmptyBoard(6), .Rows = OpenRows(10), .MandatoryHeight = 3});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Mode->Step(), 3);
    // The first settling starts within Begin, before Began.
    EXPECT_EQ(
        Order(),
        "Locked, DownStarted, Began, DownCompleted, MatchedItemChanged(0), StepCompleted(1), UpStarted, "
        "UpCompleted, DownStarted, DownCompleted, MatchedItemChanged(0), StepCompleted(2), UpStarted, "
        "UpCompleted, DownStarted, DownCompleted, MatchedItemChanged(0), StepCompleted(3), UpStarted, "
        "UpCompleted, DownStarted, DownCompleted, MatchedItemChanged(0), Started, Unlocked");
}

// A mandatory height of 9 is more than the 8 steps can build, so the fill itself uses up the goal
// and wins without a move. Exactly 8 rows are supplied, one per step.
TEST_F(LevelEnd, PreviewRowsAreAddedOnlyWhileTheStepGoalStillNeedsThemAndTheLevelIsWonAtItsLastStep) {
    Testing::LogCapture log;
    std::vector<int32_t> queued;
    Start({.Board = EmptyBoard(10), .Rows = QuietRows(8), .Steps = 8, .MandatoryHeight = 9});
    // Subscribing after Start is early enough, since the first settling is still under way when
    // Start returns and no step has been completed yet.
    Mode->StepCompleted().Add([&](const StepCompletedEventArgs&) { queued.push_back(QueuedRows()); });
    ASSERT_TRUE(Settle());
    // At each step, before its rise: four rows while rows are still added, then the queue runs out.
    EXPECT_EQ(queued, (std::vector<int32_t>{4, 4, 4, 4, 4, 3, 2, 1}));
    // With n steps done before it, a step finds 8 - n rows left, but no more than 4 queued: 4 up
    // to the fifth step, then 3, 2, 1, and nothing once the last has risen.
    EXPECT_EQ(QueuedRows(), 0);
    EXPECT_EQ(log.Count("The rising row"), 0u) << "no row beyond the level's steps was asked for";
    EXPECT_EQ(Mode->Step(), 8);
    EXPECT_TRUE(Mode->IsGameCompleted());
    // Eight full rows of six tiles make the 48 in the Completed event.
    const std::string order = Order();
    EXPECT_NE(
        order.find("StepCompleted(8), UpStarted, UpCompleted, DownStarted, DownCompleted, "
                   "MatchedItemChanged(0), Completing(won,0), Completed(won,0,48,0), Started, Unlocked"),
        std::string::npos)
        << order;
    // With no special items on the board nothing happens between the two events, so they are apart
    // by just the two waits.
    EXPECT_NEAR(TimeOf("Completed(won,0,48,0)") - TimeOf("Completing(won,0)"),
                GameMode::CompletingWait + GameMode::CompletedWait, 0.05);
}

// Each test starts one step short of the goal, so that a single drag brings on the win and
// everything noted after it belongs to the ending.
class LevelWin : public PlayFixture {
protected:
    // Rockets over the board and a rainbow; the move costs the last step.
    void StartWon(GameModeType mode) {
        Start({.Board = {". . . . . .", ". . . . . .", ". . R . . .", ". . a * . V", "a . b c d e"},
               .Rows = QuietRows(10),
               .Mode = mode,
               .StartStep = 9});
        ASSERT_TRUE(Settle());
        // The handlers are added after settling, so only items set off from here on are noted. The
        // rainbow gets one too, which is how a test can show that it never fires.
        for (BoosterItem* item : Board->GetItems<BoosterItem>()) {
            Specials.emplace_back(item);
            item->Executed.Add([this](BoosterItem* sender, const BoosterItemEventArgs&) {
                Note(Engine::Format("Fired({0})", sender->ClassName()));
            });
        }
    }
    // Kept as references that can be asked whether the item still lives, because items vanish when
    // they go off.
    std::vector<Engine::Ref<BoosterItem>> Specials;
};

// The win is followed by a completing phase, after which each rocket fires and the board settles
// before the next. The checks go by the index and time of the noted events.
TEST_F(LevelWin, TheSpecialItemsGoOffOneAtATimeEachFollowedByASettlingAndTheRainbowStays) {
    StartWon(GameModeType::Default);
    const size_t begun = Events.size();
    Drag(Coord(0, 4), 1);
    ASSERT_TRUE(Settle(30));
    const std::string order = Order(begun);
    const size_t completing = IndexOf("Completing(won,0)", begun);
    const size_t first = IndexOf("Fired(HorizontalRocketItem)", begun);
    const size_t second = IndexOf("Fired(VerticalRocketItem)", begun);
    // An index equal to Events.size() means not found. These have to be ASSERTs, since the indexes
    // are used to read Events below.
    ASSERT_LT(completing, Events.size()) << order;
    ASSERT_LT(first, Events.size()) << order;
    ASSERT_LT(second, Events.size()) << order;
    EXPECT_LT(completing, first);
    EXPECT_LT(first, second) << "the upper-left one first";
    // The small allowance is for rounding in the time values.
    EXPECT_GE(Events[first].Time - Events[completing].Time, GameMode::CompletingWait - 1e-6);
    // The search starts at the first shot, so an earlier settling, such as the one after the drag,
    // cannot satisfy it.
    EXPECT_LT(IndexOf("DownStarted", first), second) << "a settling between the two";
    EXPECT_EQ(IndexOf("Completing(won,0)", completing + 1), Events.size()) << "one completing phase";
    EXPECT_EQ(std::count_if(Events.begin(), Events.end(),
                            [](const Noted& n) { return n.Text.rfind("Completed(", 0) == 0; }),
              1);
    EXPECT_EQ(Events.back().Text, "Unlocked");
    // Completed is the last event but one, with only the release after it, so no shot or settling
    // can follow the completion.
    EXPECT_EQ(Events[Events.size() - 2].Text.rfind("Completed(won,", 0), 0u) << order;
    // Measured from the settling after the second rocket, because the final wait begins only once
    // the board is at rest; hence at least, not exactly, the wait.
    EXPECT_GE(Events[Events.size() - 2].Time - TimeOf("DownStarted", second), GameMode::CompletedWait);
    EXPECT_EQ(std::count_if(Events.begin(), Events.end(),
                            [](const Noted& n) { return n.Text.rfind("Fired(", 0) == 0; }),
              2)
        << "the rainbow is not set off";
    ASSERT_EQ(Board->GetItems<RainbowItem>().size(), 1u);
    EXPECT_TRUE(Mode->IsGameCompleted());
}

TEST_F(LevelWin, SpecialItemsAlreadyGoneOffAreNotWaitedForAndTheLevelCompletes) {
    StartWon(GameModeType::Default);
    // Sets the rockets off from inside the Completing event, before the mode gets to them. One
    // rocket may destroy another, so each reference is asked anew for a live item. The rainbow is
    // left out, as in the normal ending.
    Mode->Completing.Add([this](const GameCompletingEventArgs&) {
        for (const auto& item : Specials)
            if (BoosterItem* live = item.Get(); live && !dynamic_cast<RainbowItem*>(live)) live->Execute();
    });
    Drag(Coord(0, 4), 1);
    ASSERT_TRUE(Settle(30)) << Order();
    EXPECT_EQ(std::count_if(Events.begin(), Events.end(),
                            [](const Noted& n) { return n.Text.rfind("Completed(won", 0) == 0; }),
              1)
        << Order();
    // Two shots in all: had the mode fired the rockets again, there would be more.
    EXPECT_EQ(std::count_if(Events.begin(), Events.end(),
                            [](const Noted& n) { return n.Text.rfind("Fired(", 0) == 0; }),
              2)
        << "each went off once";
}

// Covers two ways to the same goal. First the drag leads to a rise that completes the last step,
// and the ending has its full course with the rockets. Then a move is made with the goal already
// met, and the level completes without a further step or completing phase.
TEST_F(LevelWin, AnAlwaysUpLevelGoesTheFullWayWhenItsRiseWinsAndEndsAtOnceWhenTheMoveItselfWins) {
    StartWon(GameModeType::AlwaysUp);
    Drag(Coord(0, 4), 1);
    ASSERT_TRUE(Settle(30));
    // Completing must be the event directly before the first shot. If neither were noted, both
    // searches would give Events.size() and the check would still fail.
    EXPECT_EQ(IndexOf("Completing(won,0)"), IndexOf("Fired(HorizontalRocketItem)") - 1) << Order();
    // Played on after the win (as the same-picture booster lets it), the next move finds the goal
    // met at once.
    Mode->Continue();
    // The board after the ending depends on what the rockets cleared, so the next move is looked
    // up rather than written down.
    const auto moves = LegalMoves();
    ASSERT_FALSE(moves.empty()) << Picture();
    const size_t begun = Events.size();
    Drag(moves.front().first, moves.front().second);
    ASSERT_TRUE(Settle(30));
    const std::string order = Order(begun);
    EXPECT_EQ(order.find("Completing"), std::string::npos) << order;
    EXPECT_EQ(order.find("StepCompleted"), std::string::npos) << order;
    EXPECT_NE(order.find("Completed(won,"), std::string::npos) << order;
}

// What one mode makes of the same lost position. Bodies is the number of tiles thrown; 0 means
// that the mode throws none, and the test then skips its checks on flying tiles.
struct LossCase {
    GameModeType Mode;
    std::string Order;
    size_t Bodies;
};

// The parameter comes in through the interface, so the same fixture also serves the plain tests
// below. Those must not call GetParam, which is valid only inside a TEST_P.
class LevelLoss : public PlayFixture, public ::testing::WithParamInterface<LossCase> {};

// A column reaches the top; under the hole in its middle a second warning range starts, which
// shares a cell with the first.
const std::vector<std::string> TallColumn = {"a . . . . .", "# . . . . .", "b . . . . .", "c . . . . .",
                                             "d e b . f g"};

TEST_P(LevelLoss, AMoveWithoutAMatchWithATileOnAWarningCellLosesTheLevel) {
    // Fixed so that random numbers drawn during the test repeat from run to run.
    Engine::Random::SeedForTests(11);
    Start({.Board = TallColumn, .Rows = QuietRows(10), .Mode = GetParam().Mode});
    ASSERT_TRUE(Settle());
    std::vector<Engine::Vector3> before;
    for (Item* tile : Board->GetItems())
        before.push_back(tile->GetTransform().Position());
    const size_t begun = Events.size();
    // Slides the b from column 2 into the gap at column 3. It meets no other b there, so nothing
    // matches and the tall column at the left decides the outcome.
    Drag(Coord(2, 4), 1);
    ASSERT_TRUE(Settle(10));
    EXPECT_EQ(Order(begun), GetParam().Order);
    EXPECT_EQ(Engine::Physics2D::BodyCount(), GetParam().Bodies) << "one body per thrown tile";
    if (GetParam().Bodies == 0) return;
    // A loss has just the one wait here, where a win without special items has two.
    EXPECT_NEAR(TimeOf("Completed(lost,0,8,10)", begun) - TimeOf("Completing(lost,10)", begun),
                GameMode::CompletingWait, 0.05);
    const std::vector<Item*> tiles = Board->GetItems();
    ASSERT_EQ(tiles.size(), 8u) << "thrown tiles keep their cells";
    for (Item* tile : tiles) {
        const Coord cell = Board->GetCoord(tile);
        // Column 0 holds tiles in rows 0, 2, 3 and 4, with the hole in row 1: the four bodies
        // expected. The other four tiles of the eight stand in the bottom row and must have no
        // body.
        const bool thrown = cell.x == 0;
        EXPECT_EQ(tile->GetGameObject().GetComponent<Engine::Rigidbody2D>() != nullptr, thrown)
            << cell.x << "," << cell.y;
        // The distance between where the tile is and where the board says it belongs; thrown tiles
        // differ because their cell is not updated in flight.
        const float moved = Engine::Vector3::Distance(tile->GetTransform().Position(), CellPosition(cell));
        if (thrown) {
            // A tile thrown upwards may be back at its height by now, but not at rest.
            const auto* body = tile->GetGameObject().GetComponent<Engine::Rigidbody2D>();
            EXPECT_TRUE(moved > 0.5f || (body && body->Velocity().Magnitude() > 1.f)) << "flying";
        } else
            EXPECT_LT(moved, 1e-3f) << "the board's other tiles are not hit by the thrown ones";
    }
}

// The default mode goes through Completing and throws the tiles; the always-up mode goes straight
// to Completed, with no body made.
INSTANTIATE_TEST_SUITE_P(
    Modes, LevelLoss,
    ::testing::Values(LossCase{GameModeType::Default,
                               "Dropped(moved), Locked, DownStarted, DownCompleted, MatchedItemChanged(0), "
                               "Completing(lost,10), Completed(lost,0,8,10), Unlocked",
                               4},
                      LossCase{GameModeType::AlwaysUp,
                               "Dropped(moved), Locked, DownStarted, DownCompleted, MatchedItemChanged(0), "
                               "Completed(lost,0,8,10), Unlocked",
                               0}),
    [](const auto& info) { return std::string(Engine::EnumName(info.param.Mode)); });

TEST_F(LevelLoss, ATileOfTwoWarningRangesIsThrownOnce) {
    Start({.Board = TallColumn, .Rows = QuietRows(10)});
    ASSERT_TRUE(Settle());
    // Row 2 is the first below the hole, the cell where the two ranges meet. Throwing it once for
    // each range would leave two bodies on it.
    Item* shared = Board->FindItem(0, 2);
    ASSERT_TRUE(shared);
    Drag(Coord(2, 4), 1);
    ASSERT_TRUE(Settle(10));
    EXPECT_EQ(shared->GetGameObject().GetComponents<Engine::Rigidbody2D>().size(), 1u);
}

// During flight a tile's position and its board cell disagree. Destroying it has to go by the
// cell.
TEST_F(LevelLoss, DestroyingAThrownTileEmptiesItsOwnCellNotTheOneItFliesOver) {
    Start({.Board = TallColumn, .Rows = QuietRows(10)});
    ASSERT_TRUE(Settle());
    Drag(Coord(2, 4), 1);
    ASSERT_TRUE(Settle(10));
    Item* thrown = Board->FindItem(0, 3);
    Item* standing = Board->FindItem(1, 4);
    ASSERT_TRUE(thrown && standing);
    // Caught right over the standing tile's cell.
    thrown->GetGameObject().GetComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Static);
    // The thrown tile now hovers at (1,4) while the board still has it at (0,3). A lookup by
    // position would clear the wrong cell and lose the standing tile, which the last check would
    // catch.
    thrown->GetTransform().SetPosition(CellPosition(Coord(1, 4)));
    Mode->DestroyItem(thrown);
    EXPECT_EQ(Board->FindItem(0, 3), nullptr);
    EXPECT_EQ(Board->FindItem(1, 4), standing);
}

} // namespace
} // namespace PlayTesting
