// The game mode's events, in order and on the simulated clock, for the moves of a level: a plain
// match, a cascade with neighbour hits on layered wood, a match that earns a special item and a
// move without a match that costs a step and a rise, in both modes.
#include "game/board/kinds/WoodenItem.h"
#include "tests/game/play/PlayFixture.h"

namespace PlayTesting {
namespace {

// Rising rows that never line three equal pictures up, across or down.
std::vector<std::string> QuietRows(int count) {
    // Even rows read c to h and odd rows b to g, so neighbours in a row differ by one letter and
    // so do the tiles above and below each other. Rows stacked in this order can't form a group on
    // their own, and any match in a test comes from its board and its drop.
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(i % 2 ? "b c d e f g" : "c d e f g h");
    return rows;
}

class MoveEventOrder : public PlayFixture {};

// A board that holds no match still runs one fall and one empty scan, noted as
// MatchedItemChanged(0), before Started and the unlock.
constexpr const char* SavedBegin =
    "Locked, Began, DownStarted, DownCompleted, MatchedItemChanged(0), Started, Unlocked";

TEST_F(MoveEventOrder, ASavedBoardShowsItsTilesSettlesOnceAndStartsThePlay) {
    Start({.Board = {". . . . . .", ". . . . . .", ". . . . . .", "a a . . a c"}, .Rows = QuietRows(10)});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Order(), SavedBegin);
    // The tolerance of 0.02 s is a little more than one frame of 1/60 s, since events can only
    // land on frame boundaries.
    EXPECT_NEAR(TimeOf("DownStarted") - TimeOf("Began"), Creator::ShowItemsWait, 0.02)
        << "the tiles appear first";
    EXPECT_EQ(Mode->Step(), 0);
}

// The same board and drop run in each mode; only the expected events differ, with the AlwaysUp
// order adding a step, a rise and a second fall after the match.
struct PlainMoveCase {
    GameModeType Mode;
    std::string Order;
};

class PlainMove : public PlayFixture, public ::testing::WithParamInterface<PlainMoveCase> {};

TEST_P(PlainMove, AMatchThatLeavesTheStackHighEndsTheMoveOrCostsAStepByMode) {
    // The drop takes the tile at column 4 to column 2, giving "a a a" at columns 0 to 2 and
    // leaving only the c at column 5. In AlwaysUp the first quiet row then rises under it, so the
    // bottom row reads "cdefgh".
    Start({.Board = {". . . . . .", ". . . . . .", ". . . . . .", "a a . . a c"},
           .Rows = QuietRows(10),
           .Mode = GetParam().Mode});
    ASSERT_TRUE(Settle());
    // The begin sequence has already noted its own Locked, DownStarted and DownCompleted, so
    // searches for this move's events must start from this mark.
    const size_t begun = Events.size();
    const double dropped = Engine::Time::GameTimeDouble();
    Drag(Coord(4, 3), -2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Order(begun), GetParam().Order);
    EXPECT_EQ(Picture().substr(Picture().rfind('/') + 1),
              GetParam().Mode == GameModeType::Default ? ".....c" : "cdefgh");
    // The lock is taken in the frame of the drop.
    EXPECT_NEAR(TimeOf("Locked", begun), TimeOf("Dropped(moved)", begun), 1e-9);
    // The time was read before the drag, which runs frames while the pointer is still held, so the
    // lock must come later than the press.
    EXPECT_GT(TimeOf("Locked", begun), dropped);
    // The match waits 0.3 s before the board falls again.
    EXPECT_GE(TimeOf("DownStarted", IndexOf("Matched(3)", begun)) - TimeOf("Matched(3)", begun), 0.3 - 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlainMove,
    ::testing::Values(
        PlainMoveCase{
            GameModeType::Default,
            "Dropped(moved), Locked, DownStarted, DownCompleted, MatchedItemChanged(3), ItemDestructed*3, "
            "Matched(3), DownStarted, DownCompleted, MatchedItemChanged(0), Unlocked"},
        PlainMoveCase{
            GameModeType::AlwaysUp,
            "Dropped(moved), Locked, DownStarted, DownCompleted, MatchedItemChanged(3), ItemDestructed*3, "
            "Matched(3), DownStarted, DownCompleted, MatchedItemChanged(0), StepCompleted(1), UpStarted, "
            "UpCompleted, DownStarted, DownCompleted, MatchedItemChanged(0), Unlocked"}),
    [](const auto& info) { return std::string(Engine::EnumName(info.param.Mode)); });

// An offset of 0 still presses, moves and releases the pointer. The single event shows that no
// lock, fall or scan follows, so a few frames are enough here.
TEST_F(MoveEventOrder, ADropBackIntoItsCellCostsNothing) {
    Start({.Board = {". . . . . .", ". . . . . .", ". . . . . .", "a a . . a c"}, .Rows = QuietRows(10)});
    ASSERT_TRUE(Settle());
    const size_t begun = Events.size();
    Drag(Coord(4, 3), 0);
    RunFrames(3);
    EXPECT_EQ(Order(begun), "Dropped(same)");
    EXPECT_TRUE(Mode->Interactable());
}

TEST_F(MoveEventOrder, ACascadeHitsTheLayeredWoodOncePerPassAndFallsIntoASecondMatch) {
    // The a from (6,2) lands at (3,2) on top of the a at (3,3) and joins the one at (2,2), a group
    // of three. With those gone, the b at (2,1) falls to (2,2) beside the two b tiles at columns 0
    // and 1, which makes the second match.
    Start({.Board = {". . . . . . .", ". . b . . . .", "b b a . . . a", "c d W2 a . . e", "d c e f g . f"},
           .Rows = QuietRows(10)});
    ASSERT_TRUE(Settle());
    auto* wood = dynamic_cast<WoodenItem*>(Board->FindItem(2, 3));
    ASSERT_TRUE(wood);
    ASSERT_EQ(wood->Health(), 2);
    std::vector<int32_t> woodAtMatch;
    // The wood is destroyed during the second pass, so the handler tests the reference before
    // reading the health and notes 0 when the item is gone.
    Engine::Ref<WoodenItem> woodRef(wood);
    Mode->Matched().Add(
        [&](const MatchedEventArgs&) { woodAtMatch.push_back(woodRef ? woodRef->Health() : 0); });

    // The second pass destroys four items but matches three: the wood loses its last layer along
    // with the three b tiles, and Matched counts only the tiles of the group.
    const size_t begun = Events.size();
    Drag(Coord(6, 2), -3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(
        Order(begun),
        "Dropped(moved), Locked, DownStarted, DownCompleted, MatchedItemChanged(3), ItemDestructed*3, "
        "Matched(3), DownStarted, Fell, DownCompleted, MatchedItemChanged(3), ItemDestructed*4, Matched(3), "
        "DownStarted, DownCompleted, MatchedItemChanged(0), Unlocked");
    // Touching two tiles of the first group, the wood lost one layer in that pass and its last
    // in the next.
    EXPECT_EQ(woodAtMatch, (std::vector<int32_t>{1, 0}));
    const size_t first = IndexOf("Matched(3)", begun);
    // Both matches are noted with the same text, so the second search has to begin one past the
    // first.
    const size_t second = IndexOf("Matched(3)", first + 1);
    EXPECT_GE(Events[second].Time - Events[first].Time, GameMode::DefaultMatchWait + GameMode::FallDuration);
    EXPECT_EQ(Mode->Step(), 0);
    EXPECT_EQ(Picture(), "......./......./......./cd....e/dcefg.f");
}

TEST_F(MoveEventOrder, ARainbowJoinsTheFirstGroupThatReachesItAndIsNotCountedAmongTheDying) {
    Start({.Board = {". . . . . .", ". . . . . .", "a a * b b c"}, .Rows = QuietRows(10)});
    // The match is on the board from the start and happens without a drop. The rainbow touches
    // both pairs but goes with the a tiles: three items are lit, two are counted as matched, and
    // the b pair is left one short.
    ASSERT_TRUE(Settle());
    EXPECT_NE(Order().find("MatchedItemChanged(3)"), std::string::npos) << Order();
    EXPECT_NE(Order().find("Matched(2)"), std::string::npos) << Order();
    EXPECT_EQ(Picture().substr(Picture().rfind('/') + 1), "...bbc") << "the second pair keeps its tiles";
}

struct AwardCase {
    std::string Name;
    // The number of dying tiles must exceed this value: four tiles earn an item at 3 and none at
    // 4.
    int32_t Threshold;
    std::vector<ItemType> Pool;
    bool Earned;
};

class SpecialItemAward : public PlayFixture, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(SpecialItemAward, FourDyingTilesEarnASpecialItemOnlyAboveTheThresholdAndFromThePool) {
    // The pool and the threshold are both set before Start builds the game mode.
    SetPool(GetParam().Pool);
    PlayerData::Level().SetNumberOfMatchesForBooster(GetParam().Threshold);
    // The a at (5,3) is dropped over the gap at column 2 and falls one row, which fills columns 1
    // to 4 of the bottom row with four a tiles.
    Start({.Board = {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . a", "b a . a a c"},
           .Rows = QuietRows(10)});
    ASSERT_TRUE(Settle());
    const size_t begun = Events.size();
    Drag(Coord(5, 3), -3);
    ASSERT_TRUE(Settle());
    // An empty string drops the event from the expected order, so one comparison serves the earned
    // and unearned cases.
    const std::string earned = GetParam().Earned ? "BoosterItemCreated(HorizontalRocketItem), " : "";
    EXPECT_EQ(Order(begun),
              "Dropped(moved), Locked, DownStarted, Fell, DownCompleted, MatchedItemChanged(4), "
              "ItemDestructed*4, Matched(4), " +
                  earned + "DownStarted, DownCompleted, MatchedItemChanged(0), Unlocked");
    const std::string bottom = Picture().substr(Picture().rfind('/') + 1);
    // Picture writes picture tiles in lower case, so a capital H can only come from a class name
    // such as HorizontalRocketItem.
    EXPECT_EQ(std::count(bottom.begin(), bottom.end(), 'H'), GetParam().Earned ? 1 : 0) << bottom;
    if (GetParam().Earned) {
        const size_t h = bottom.find('H');
        EXPECT_TRUE(h >= 1 && h <= 4) << "in the cell of one of the dying tiles: " << bottom;
    }
}

// A pool of one kind leaves the draw no choice, which lets the expected text name the rocket. The
// Name of a case becomes part of the test's name, so it holds letters only.
INSTANTIATE_TEST_SUITE_P(
    Awards, SpecialItemAward,
    ::testing::Values(AwardCase{"AboveTheThreshold", 3, {ItemType::HorizontalRocket}, true},
                      AwardCase{"AtTheThreshold", 4, {ItemType::HorizontalRocket}, false},
                      AwardCase{"EmptyPool", 3, {}, false}),
    [](const auto& info) { return info.param.Name; });

TEST_F(MoveEventOrder, AMoveWithoutAMatchCostsAStepARiseAndANewPreviewRow) {
    Start({.Board = {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "a b . . c d"},
           .Rows = QuietRows(10)});
    ASSERT_TRUE(Settle());
    const size_t previewBefore = Board->GetNextItems().size();
    const size_t begun = Events.size();
    Drag(Coord(1, 4), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Order(begun), "Dropped(moved), Locked, DownStarted, DownCompleted, MatchedItemChanged(0), "
                            "StepCompleted(1), UpStarted, UpCompleted, DownStarted, DownCompleted, "
                            "MatchedItemChanged(0), Unlocked");
    EXPECT_EQ(Mode->Step(), 1);
    EXPECT_NEAR(TimeOf("UpCompleted", begun) - TimeOf("UpStarted", begun), GameMode::RiseDuration, 0.02);
    // Five rows of six cells with slashes between them put the third slash at index 20, so the
    // text compared is the last two rows: the old bottom row, now one higher, and the row that
    // rose.
    EXPECT_EQ(Picture().substr(Picture().find("/", 14) + 1), "a.b.cd/cdefgh") << Picture();
    EXPECT_EQ(Board->GetNextItems().size(), previewBefore)
        << "one row entered the board, one joined the queue";
}

} // namespace
} // namespace PlayTesting
