// The booster manager's rules and each booster's effect on a small saved board, on the simulated
// clock: refusals, the count taken only from a booster that acted, the targets and timings of the
// five effects, a drop during the same-picture booster's wait and a level torn down under a
// running booster.
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/play/boosters/BoosterKeys.h"
#include "game/play/boosters/ChangeImagesBooster.h"
#include "game/play/boosters/HammerBooster.h"
#include "game/play/boosters/RemoveSameItemsBooster.h"
#include "game/play/boosters/RemoveTopItemsBooster.h"
#include "game/play/boosters/ShuffleBooster.h"
#include "tests/game/play/BoosterFixture.h"

#include <functional>

namespace PlayTesting {
namespace {

// Gives the rows that follow the board, alternating two sequences shifted by one letter, so no
// letter stands directly over itself: column 0 reads c, b, c, b. The letter a is left out, which
// lets a test look for leftover a tiles even after new rows have come in.
std::vector<std::string> QuietRows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(i % 2 ? "b c d e f g" : "c d e f g h");
    return rows;
}

// Two groups of four, a first in board order, none of them lined up.
const std::vector<std::string> TwoGroups = {". . . . . .", ". . . . . .", "a b a b c .", "b a b a d c"};

// Adds a known picture set and a log capture to the booster level, so a test can tell tiles apart
// by picture index and see whether the player was alerted.
class BoosterEffects : public BoosterFixture {
protected:
    void SetUp() override {
        BoosterFixture::SetUp();
        // One picture set of eight pictures, so every tile's picture is one of the current set.
        AssetData sets;
        Asset asset;
        asset.AssetName = static_cast<AssetName>(0);
        // Eight entries cover the letters a to h used on these boards, with a at index 0.
        asset.SetSprites(Asset::SpriteList(8));
        sets.Assets.push_back(std::move(asset));
        AssetDataManager::SetForTests(std::move(sets));
        ChooseImageManager::ResetForTests();
    }
    // The level is taken down first, while the picture data its tiles were built with is still in
    // place.
    void TearDown() override {
        BoosterFixture::TearDown();
        ChooseImageManager::ResetForTests();
        AssetDataManager::ResetForTests();
    }

    // Captures from the construction of the fixture on, so a search covers the setup as well as
    // the test body.
    Testing::LogCapture Log;
};

// ---- the manager's rules ----

struct RefusalCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    std::string Name;
    int32_t Stock;
    // Runs after the level has been built and stocked, and brings about the one condition that
    // must cause the refusal.
    std::function<void(BoosterEffects&, BoosterManager&, GameMode&)> Arrange;
    // Both the count reported with the refusal and the stock left afterwards. It differs from
    // Stock only for AnotherRunning, where the first booster has already taken one: 3 becomes 2.
    int32_t Count;
};

class BoosterRefusal : public BoosterEffects, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BoosterRefusal, IsReportedWithTheStockAndTakesNothing) {
    Begin<RemoveSameItemsBooster>({.Board = TwoGroups, .Rows = QuietRows(10)}, GetParam().Stock);
    GetParam().Arrange(*this, *Manager, *Mode);
    // Taken after Arrange, so the events of a booster started there are not mixed with those of
    // the refused call. The comparison below covers all later events, so the refusal must be the
    // only one.
    const size_t from = Events.size();
    const auto [count, executed] = Manager->ExecuteBooster<RemoveSameItemsBooster>();
    EXPECT_FALSE(executed);
    EXPECT_EQ(count, GetParam().Count);
    EXPECT_EQ(Order(from), Engine::Format("BoosterExecuted({0},refused)", GetParam().Count));
    EXPECT_EQ(BoosterData::GetBoosterCount<RemoveSameItemsBooster>(), GetParam().Count);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoosterRefusal,
    ::testing::Values(
        RefusalCase{"OutOfStock", 0, [](BoosterEffects&, BoosterManager&, GameMode&) {}, 0},
        RefusalCase{"Locked", 2, [](BoosterEffects&, BoosterManager& m, GameMode&) { m.Locked = true; }, 2},
        RefusalCase{"BoardBusy", 2,
                    [](BoosterEffects&, BoosterManager&, GameMode& g) { g.SetInteractable(false); }, 2},
        RefusalCase{"AnotherRunning", 3,
                    [](BoosterEffects&, BoosterManager& m, GameMode&) {
                        // A fatal assertion in a lambda leaves only the lambda; the test body
                        // still goes on.
                        ASSERT_TRUE(m.ExecuteBooster<RemoveSameItemsBooster>().second);
                    },
                    2}),
    [](const auto& info) { return info.param.Name; });

// The returned count is the stock after the call: 2 becomes 1 for the booster that acted and stays
// 2 for the hammer. Finish has to come between them, or the hammer would be refused because
// another booster is running.
TEST_F(BoosterEffects, OneThatActedCostsOneAndOneThatDidNotCostsNothing) {
    Begin<RemoveSameItemsBooster>({.Board = TwoGroups, .Rows = QuietRows(10)}, 2);
    EXPECT_EQ(Manager->ExecuteBooster<RemoveSameItemsBooster>(), std::make_pair(1, true));
    ASSERT_TRUE(Finish());
    SetStock<HammerBooster>(2);
    // No block of two or more tiles: the hammer tells the player and is not counted.
    EXPECT_EQ(Manager->ExecuteBooster<HammerBooster>(), std::make_pair(2, false));
    EXPECT_TRUE(Log.Contains("Dummy Alert Show."));
    // No frame has run since the call, so a booster that finds nothing to do is released within
    // it.
    EXPECT_EQ(Manager->Running(), nullptr);
}

TEST_F(BoosterEffects, AKeyRunsItsBoosterThroughTheManager) {
    Begin<RemoveSameItemsBooster>({.Board = TwoGroups, .Rows = QuietRows(10)}, 2);
    auto* keys = Engine::GameObject::Create("Keys")->AddComponent<BoosterKeys>();
    // The keys hold a function that yields the manager, not the manager itself.
    keys->Manager = [this] { return Manager.get(); };
    const size_t from = Events.size();
    // Press and release each get a frame of their own. The exact event list then shows that one
    // key stroke runs one booster, and that the board is locked before the run is reported.
    Engine::Input::InjectKeyDown(SDLK_3);
    RunFrames(1);
    Engine::Input::InjectKeyUp(SDLK_3);
    RunFrames(1);
    EXPECT_EQ(Order(from), "Locked, BoosterExecuted(1,ran)");
    EXPECT_NE(BoosterKeys::Help().find("3                      RemoveSameItems booster"), std::string::npos);
}

// ---- the five effects ----

TEST_F(BoosterEffects, TheHammerSplitsEveryBlockOfOneKindAfterItsShake) {
    // Letters written together form one block, so the bottom row holds two blocks of two around a
    // single c. Both pairs must be split.
    Begin<HammerBooster>(
        {.Board = {". . . . . .", ". . . . . .", ". . . . . .", "ab c . ab"}, .Rows = QuietRows(10)});
    const double executed = Engine::Time::GameTimeDouble();
    ASSERT_TRUE(Manager->ExecuteBooster<HammerBooster>().second);
    EXPECT_FALSE(Mode->Interactable()) << "the board is held during the shake";
    RunFrames(20); // 0.33 s
    for (const auto& block : Board->GetBlocks())
        if (block.size() == 2) SUCCEED();
    ASSERT_TRUE(Finish());
    for (const auto& block : Board->GetBlocks())
        EXPECT_EQ(block.size(), 1u);
    // The small allowance is for rounding in the difference of two times.
    EXPECT_GE(TimeOf("BoosterCompleted") - executed, HammerBooster::SmashDelay - 1e-6);
    for (Item* item : Board->GetItems())
        EXPECT_EQ(item->GetTransform().LocalRotationZ(), 0) << "every tile stands upright again";
}

// On TwoGroups both a and b have four tiles, so size alone does not decide; a wins because it
// comes first in board order.
TEST_F(BoosterEffects, TheSamePictureBoosterStrikesTheFirstOfTwoEqualGroupsAfterOneSecond) {
    Begin<RemoveSameItemsBooster>({.Board = TwoGroups, .Rows = QuietRows(10)});
    // A second booster on the same game mode, used only to ask for its targets; it is never
    // executed.
    RemoveSameItemsBooster probe(Mode);
    const std::vector<Item*> group = probe.Targets();
    ASSERT_EQ(group.size(), 4u);
    for (Item* item : group)
        EXPECT_EQ(dynamic_cast<ISpriteItem*>(item)->Asset().SpriteIndex, 0) << "picture a comes first";

    const size_t from = Events.size();
    const double executed = Engine::Time::GameTimeDouble();
    ASSERT_TRUE(Manager->ExecuteBooster<RemoveSameItemsBooster>().second);
    ASSERT_TRUE(Finish());
    // The strike may be off by 0.05 seconds, which is three frames at 60 a second.
    EXPECT_NEAR(TimeOf("ItemDestructed", from) - executed, RemoveSameItemsBooster::StrikeDelay, 0.05);
    EXPECT_GE(TimeOf("DownStarted", from) - TimeOf("ItemDestructed", from),
              RemoveSameItemsBooster::FallDelay - 1e-6);
    // The rows coming in from below contain no a, so any a found here would be a tile the booster
    // missed.
    EXPECT_EQ(Picture().find('a'), std::string::npos);
    EXPECT_LT(IndexOf("BoosterCompleted", from), Events.size());
}

TEST_F(BoosterEffects, TheSamePictureBoosterCompletesWhenADropLandsInItsWait) {
    Begin<RemoveSameItemsBooster>({.Board = TwoGroups, .Rows = QuietRows(10)});
    const size_t from = Events.size();
    ASSERT_TRUE(Manager->ExecuteBooster<RemoveSameItemsBooster>().second);
    // IndexOf gives the size of the list when nothing is found, so this steps frame by frame until
    // the first tile is destroyed, which is where the wait begins.
    while (IndexOf("ItemDestructed", from) == Events.size())
        RunFrames(1);
    ASSERT_TRUE(Mode->Interactable()) << "the board takes input during the wait";
    const auto moves = LegalMoves();
    ASSERT_FALSE(moves.empty());
    Drag(moves.front().first, moves.front().second);
    EXPECT_LT(IndexOf("Dropped(moved)", from), Events.size()) << "the drop began a move inside the wait";
    ASSERT_TRUE(Finish());
    // The first and the last occurrence being the same means at most one completion. Both are also
    // equal when there is none, so the next check is needed to make it exactly one.
    EXPECT_EQ(Order(from).find("BoosterCompleted"), Order(from).rfind("BoosterCompleted"));
    EXPECT_NE(Order(from).find("BoosterCompleted"), std::string::npos);
    // The next booster may run.
    EXPECT_TRUE(Manager->ExecuteBooster<RemoveSameItemsBooster>().second ||
                Picture().find_first_not_of("./") == std::string::npos);
}

// The tiles fill only the two lowest of six rows, so there is nothing to take. The completion is
// noted before the refusal, both within the call, and the stock stays at 2.
TEST_F(BoosterEffects, TheTopRowBoosterOnEmptyWarningRowsCompletesAtOnceUncounted) {
    Begin<RemoveTopItemsBooster>(
        {.Board = {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "a b c d e .", "b c d e f g"},
         .Rows = QuietRows(10)});
    const size_t from = Events.size();
    EXPECT_EQ(Manager->ExecuteBooster<RemoveTopItemsBooster>(), std::make_pair(2, false));
    EXPECT_EQ(Order(from), "BoosterCompleted, BoosterExecuted(2,refused)");
    EXPECT_EQ(Manager->Running(), nullptr);
}

TEST_F(BoosterEffects, TheTopRowBoosterTakesEachTileOnceWhereWarningRangesOverlap) {
    // A hole in column 0 gives it two warning cells, rows 0 and 2, whose ranges share row 2.
    Begin<RemoveTopItemsBooster>(
        {.Board = {". . . . . .", "# . . . . .", "a . . . . .", "b . . . . .", "c . . . . .", "d e f g h ."},
         .Rows = QuietRows(10)});
    RemoveTopItemsBooster probe(Mode);
    // Column 0 holds a, b and c in rows 2 to 4, above d in row 5. The a lies in both ranges, so
    // adding the ranges up would give 4 where 3 tiles are meant.
    EXPECT_EQ(probe.Targets().size(), 3u);
    EXPECT_EQ(Manager->ExecuteBooster<RemoveTopItemsBooster>(), std::make_pair(1, true));
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Picture(), "....../#...../....../....../....../defgh.");
}

TEST_F(BoosterEffects, ThePictureBoosterRedrawsTheTilesAndEndsAfterTheRedraw) {
    Begin<ChangeImagesBooster>({.Board = TwoGroups, .Rows = QuietRows(10)});
    const size_t from = Events.size();
    const double executed = Engine::Time::GameTimeDouble();
    EXPECT_EQ(Manager->ExecuteBooster<ChangeImagesBooster>(), std::make_pair(1, true));
    ASSERT_TRUE(Finish());
    EXPECT_LT(IndexOf("ImagesChanged", from), Events.size());
    // Completion may not come before the redraw's waiting time is over; it may come later.
    EXPECT_GE(TimeOf("BoosterCompleted", from) - executed, GameMode::ChangeImagesWait - 1e-6);
}

// With one a and one b as the only candidates there is a single possible swap, so the resulting
// picture can be compared exactly.
TEST_F(BoosterEffects, TheShuffleSwapsTilesOfOneFamily) {
    Begin<ShuffleBooster>(
        {.Board = {". . . . . .", ". . . . . .", ". . . . . .", "a . . . . b"}, .Rows = QuietRows(10)});
    ASSERT_EQ(ShuffleBooster(Mode).Candidates().size(), 2u);
    EXPECT_EQ(Manager->ExecuteBooster<ShuffleBooster>(), std::make_pair(1, true));
    ASSERT_TRUE(Finish());
    EXPECT_EQ(Picture(), "....../....../....../b....a");
}

// A lone tile has nothing to change places with. The stock stays at 2, and unlike the hammer
// without a block, the shuffle shows no alert.
TEST_F(BoosterEffects, TheShuffleWithoutPartnersDoesNothingAndSaysNothing) {
    Begin<ShuffleBooster>(
        {.Board = {". . . . . .", ". . . . . .", ". . . . . .", "a . . . . ."}, .Rows = QuietRows(10)});
    EXPECT_EQ(Manager->ExecuteBooster<ShuffleBooster>(), std::make_pair(2, false));
    EXPECT_FALSE(Log.Contains("Dummy Alert Show."));
}

// ---- a level torn down under a running booster ----

struct TornDownCase {
    std::string Name;
    std::vector<std::string> Board;
    std::function<bool(BoosterManager&)> Execute;
    // Game seconds between the start of the booster and the end of the level. At 60 frames a
    // second 0.2 gives 12 frames, 0.5 gives 30 and 1.1 gives 66, the last being just past the
    // strike at about one second.
    float After;
};

class BoosterTornDown : public BoosterEffects, public ::testing::WithParamInterface<TornDownCase> {};

TEST_P(BoosterTornDown, ItsRoutineLeavesTheGoneGameModeAloneAndEnds) {
    Begin<HammerBooster>({.Board = GetParam().Board, .Rows = QuietRows(10)});
    // Begin stocks only the hammer, while two of the cases run the same-picture booster.
    SetStock<RemoveSameItemsBooster>(2);
    ASSERT_TRUE(GetParam().Execute(*Manager));
    RunFrames(static_cast<int>(GetParam().After * 60));
    // The menu or a restart: the level's game mode goes.
    GameMode* mode = Mode;
    mode->End();
    Engine::Destroy(&mode->GetGameObject());
    // The fixture's pointer is cleared so that nothing run afterwards reaches the destroyed game
    // mode through it.
    Mode = nullptr;
    // Three seconds of frames let the booster's routine pass its remaining waits with the game
    // mode gone; it must still end and free the manager.
    RunFrames(180);
    EXPECT_EQ(Manager->Running(), nullptr) << "the booster ended";
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterTornDown,
    ::testing::Values(
        TornDownCase{"HammerDuringItsShake",
                     {". . . . . .", ". . . . . .", ". . . . . .", "ab c . ab"},
                     [](BoosterManager& m) { return m.ExecuteBooster<HammerBooster>().second; },
                     0.2f},
        TornDownCase{"SamePictureBeforeItsStrike", TwoGroups,
                     [](BoosterManager& m) { return m.ExecuteBooster<RemoveSameItemsBooster>().second; },
                     0.5f},
        TornDownCase{"SamePictureInItsWait", TwoGroups,
                     [](BoosterManager& m) { return m.ExecuteBooster<RemoveSameItemsBooster>().second; },
                     1.1f}),
    [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace PlayTesting
