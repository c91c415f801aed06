// How the level controller ends a level: the status and payload, the maximum score, the rewards
// paid by the collected share in single precision, the treasure and the daily gift.
#include "framework/messaging/PurchaseAggregator.h"
#include "game/board/records/HorizontalRocketItemData.h"
#include "game/data/pictures/AssetType.h"
#include "game/data/progress/SubscriptionType.h"
#include "game/play/boosters/BoosterType.h"
#include "tests/game/play/GameManagerFixture.h"

namespace PlayTesting {
namespace {

using Rewards = std::map<LevelRewardType, int32_t>;
// The kinds are the keys of the fixture's Stock map, which is filled under the BoosterType cast to
// int32_t, so these numbers must stay equal to that enum's values. The tests pair them with
// LevelRewardType, a separate enum.
constexpr int32_t ShuffleKind = 0;
constexpr int32_t HammerKind = 1;
constexpr int32_t RemoveSameKind = 2;
constexpr int32_t ChangeImagesKind = 3;

struct UnitsCase {
    int32_t Collected;
    int32_t MaxScore;
    int32_t UnitCount;
    int32_t Units;
};

class ProgressUnits : public ::testing::TestWithParam<UnitsCase> {};

// The function is static, so the cases need no controller or level. An exact share of 4.5 units
// (45 of 90 in 9) floors to 4. The result is not capped at UnitCount: 100 of 90 gives 10.
TEST_P(ProgressUnits, AreTheCollectedShareInUnitsFlooredInSinglePrecision) {
    const UnitsCase& c = GetParam();
    EXPECT_EQ(GameManager::ProgressUnits(c.Collected, c.MaxScore, c.UnitCount), c.Units);
}

// The rounding rows fix results that differ from exact arithmetic: 1 of 1 in 7 units is exactly 7
// but expects 6, and 5 of 3 in 3 units is exactly 5 but expects 4. Computing in double or in
// integers would change what players are paid.
INSTANTIATE_TEST_SUITE_P(Shares, ProgressUnits,
                         ::testing::Values(UnitsCase{90, 90, 9, 9}, UnitsCase{50, 90, 9, 5},
                                           UnitsCase{45, 90, 9, 4}, UnitsCase{100, 90, 9, 10},
                                           UnitsCase{0, 90, 9, 0},
                                           // Single precision rounds these below (or above) the
                                           // exact share; the reward table follows it.
                                           UnitsCase{1, 1, 7, 6}, UnitsCase{5, 3, 3, 4},
                                           UnitsCase{3, 5, 10, 6}, UnitsCase{7, 11, 11, 6},
                                           // Nothing to score against pays nothing.
                                           UnitsCase{0, 0, 9, 0}, UnitsCase{12, 0, 9, 0},
                                           UnitsCase{12, 30, 0, 0}));

class LevelRewardsPaid : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        // The order of the list is part of the test, since a unit pays the entry at its position,
        // and Key stands twice so that repeated entries have to add up. No level is played here:
        // the rewards come from the installed definition.
        Install({.Rewards = std::vector<LevelRewardType>{LevelRewardType::Key, LevelRewardType::Hammer,
                                                         LevelRewardType::Key, LevelRewardType::Shuffle,
                                                         LevelRewardType::ChangeImages,
                                                         LevelRewardType::RemoveSameItems}});
        MakeManager();
    }
};

struct PaidCase {
    int32_t Collected;
    int32_t MaxScore;
    Rewards Paid;
};

class RewardTable : public LevelRewardsPaid, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(RewardTable, PaysTheListedRewardsFromTheFifthUnitOn) {
    // Keys go to the player's own record and not to the test's stock, so the test compares against
    // the count before the call.
    const int32_t keys = PlayerData::GameData().KeyCount();
    const Rewards paid = Manager->ReceiveRewardsType(GetParam().Collected, GetParam().MaxScore);
    // The whole map is compared, so a type that was not paid has to be absent and may not stand
    // there with a count of 0.
    EXPECT_EQ(paid, GetParam().Paid);
    const auto count = [&](LevelRewardType type) {
        auto found = GetParam().Paid.find(type);
        return found == GetParam().Paid.end() ? 0 : found->second;
    };
    EXPECT_EQ(PlayerData::GameData().KeyCount(), keys + count(LevelRewardType::Key));
    // Indexing the map creates a missing kind with 0, which lets the same lines check the boosters
    // that were not paid.
    EXPECT_EQ(Stock[HammerKind], count(LevelRewardType::Hammer));
    EXPECT_EQ(Stock[ShuffleKind], count(LevelRewardType::Shuffle));
    EXPECT_EQ(Stock[ChangeImagesKind], count(LevelRewardType::ChangeImages));
    EXPECT_EQ(Stock[RemoveSameKind], count(LevelRewardType::RemoveSameItems));
}

// With 9 units, unit 5 pays the first entry. 60 of 90 is 6 units and pays entries 1 and 2, Key and
// Hammer; 90 of 90 is 9 units and pays entries 1 to 5, so Key counts twice; 100 of 90 is 10 units
// and reaches the sixth entry, RemoveSameItems. 45 of 90 stops at 4 units and pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Shares, RewardTable,
    ::testing::Values(PaidCase{90,
                               90,
                               {{LevelRewardType::Key, 2},
                                {LevelRewardType::Hammer, 1},
                                {LevelRewardType::Shuffle, 1},
                                {LevelRewardType::ChangeImages, 1}}},
                      PaidCase{50, 90, {{LevelRewardType::Key, 1}}}, PaidCase{45, 90, {}},
                      PaidCase{60, 90, {{LevelRewardType::Key, 1}, {LevelRewardType::Hammer, 1}}},
                      // Beyond the maximum a further position pays.
                      PaidCase{100,
                               90,
                               {{LevelRewardType::Key, 2},
                                {LevelRewardType::Hammer, 1},
                                {LevelRewardType::Shuffle, 1},
                                {LevelRewardType::ChangeImages, 1},
                                {LevelRewardType::RemoveSameItems, 1}}},
                      PaidCase{0, 0, {}}, PaidCase{30, 0, {}}));

TEST_F(LevelRewardsPaid, AVIPGetsTwoBoostersAReward) {
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    // 60 of 90 is 6 units, which reaches one Hammer entry; the subscription turns that one entry
    // into two boosters, both in the returned map and in the stock.
    const Rewards paid = Manager->ReceiveRewardsType(60, 90);
    EXPECT_EQ(paid.at(LevelRewardType::Hammer), 2);
    EXPECT_EQ(Stock[HammerKind], 2);
}

TEST_F(LevelRewardsPaid, ARewardThatCannotBeGrantedIsLoggedAndTheOthersArePaid) {
    BoosterLevelCompletedReward::SetInventory(nullptr);
    Testing::LogCapture log;
    const Rewards paid = Manager->ReceiveRewardsType(90, 90);
    EXPECT_EQ(paid, (Rewards{{LevelRewardType::Key, 2}}));
    // Five entries are due, two keys and three boosters. Each booster fails by itself with its own
    // line, and the second key, which stands after the failed Hammer, is still paid.
    EXPECT_EQ(log.Count("could not be granted"), 3u) << ::testing::PrintToString(log.Lines());
}

TEST_F(LevelRewardsPaid, TheTutorialLevelPaysNothing) {
    // This replaces the level after the controller was made, so the controller has to read the
    // current level at the call. With another ID, 9 units would pay the Key.
    Install({.ID = 0, .Rewards = std::vector<LevelRewardType>{LevelRewardType::Key}});
    EXPECT_TRUE(Manager->ReceiveRewardsType(90, 90).empty());
}

class LevelEnding : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        Install({.Rewards = std::vector<LevelRewardType>{LevelRewardType::Key, LevelRewardType::Hammer}});
        MakeManager();
        PlayAndSettle();
    }

    // Rows whose pictures make a known maximum score: four of picture 0 (one triple), three of
    // picture 1, two of picture 2, a rocket, a picture the set lacks three times: 3 + 3 + 2.
    void PlanRows() {
        // A default item with a chosen picture. The cast to a reference throws if the created item
        // holds no sprite, so a wrong item type ends the test instead of giving a false score.
        auto picture = [](int32_t index) {
            auto record = ItemData::Create(ItemType::Default);
            dynamic_cast<SpriteItemData&>(*record).Asset = ItemAsset(index);
            return BlockData{record};
        };
        // These rows replace the ones planned by the build. The fourth picture 0 and the two of
        // picture 2 fill no triple and add nothing, nor do the two forms of an empty block.
        // Counting the unknown picture 9999 as well would give 11.
        Board->NextDatas = {
            {{picture(0), picture(0), BlockData{}, picture(1)}},
            {{picture(0), picture(1), BlockData{ItemData::Create(ItemType::HorizontalRocket)}, picture(2)}},
            {{picture(0), picture(1), picture(2), BlockData{nullptr}}},
            {{picture(9999), picture(9999), picture(9999)}},
        };
    }
};

TEST_F(LevelEnding, TheMaximumScoreCountsWholeTriplesOfEveryPlannedPictureAndTwoPerSpecialItem) {
    PlanRows();
    EXPECT_EQ(Manager->GetMaxScore(), 8);
}

TEST_F(LevelEnding, AWonLevelIsStoredSucceededAndReportsItsPayloadWithItsRewards) {
    PlanRows();
    PlayerData::Level().SetCollectedItemCount(8); // the whole maximum: 9 units
    bool lockedDuringReport = false;
    // The lock has to be read inside the handler, because it is released by the time Raise
    // returns.
    Manager->LevelCompleted().Add(
        [&](const LevelCompletedEventArgs&) { lockedDuringReport = Manager->GetBoosterManager().Locked; });
    // The mode reports an ending in two phases. Boosters are locked from Completing until
    // LevelCompleted has been reported, so none can change the board in between.
    Mode->Completing.Raise(GameCompletingEventArgs{true, 3});
    EXPECT_TRUE(Manager->GetBoosterManager().Locked) << "no booster while the level completes";
    RunFrames(90); // 1.5 s of play time
    Mode->Completed.Raise(GameCompletedEventArgs{true, 4, 17, 3});

    ASSERT_EQ(Completed.size(), 1u);
    const LevelCompletedEventArgs& a = Completed.front();
    EXPECT_TRUE(a.IsSucceed);
    EXPECT_EQ(a.LevelID, 7);
    EXPECT_EQ(a.CollectItemCount, 8);
    EXPECT_EQ(a.MaxScore, 8);
    // 9 units make five entries due, but this level lists two; positions beyond the list pay
    // nothing.
    EXPECT_EQ(a.EarnedRewards, (Rewards{{LevelRewardType::Key, 1}, {LevelRewardType::Hammer, 1}}));
    // The cast drops the fraction. The comparison holds after the event because the timer was
    // stopped with the level.
    EXPECT_EQ(a.ElapsedTime, static_cast<int32_t>(Manager->Timer()->Value())) << "whole seconds";
    EXPECT_EQ(a.MatchCount, 4);
    EXPECT_EQ(a.TileLeft, 17);
    EXPECT_EQ(a.StepsLeft, 3);
    EXPECT_TRUE(lockedDuringReport);
    EXPECT_FALSE(Manager->GetBoosterManager().Locked);
    EXPECT_FALSE(Manager->Timer()->IsStarted());
    // The two events must be neighbours in the noted order, so another level event between them
    // would fail here as well.
    EXPECT_NE(Order().find("LevelCompleting(won,3), LevelCompleted(won)"), std::string::npos) << Order();

    // Dropping the loaded records makes the next access read the store. Level 8 appears there
    // because level 7 was stored as succeeded.
    PlayerData::ResetForTests(); // what the next start finds: the next level
    EXPECT_EQ(PlayerData::Level().Data()->ID, 8);
}

TEST_F(LevelEnding, ALostLevelIsStoredFailedAndPaysNothing) {
    PlanRows();
    PlayerData::Level().SetCollectedItemCount(8);
    // The collected count is again the whole maximum, so the missing rewards can come from the
    // lost result alone. Completed is raised without Completing, and the controller has to cope
    // with that.
    Mode->Completed.Raise(GameCompletedEventArgs{false, 1, 30, 0});
    ASSERT_EQ(Completed.size(), 1u);
    EXPECT_FALSE(Completed.front().IsSucceed);
    EXPECT_TRUE(Completed.front().EarnedRewards.empty());
    EXPECT_EQ(Completed.front().EarnedImageSet, nullptr);
    EXPECT_EQ(PlayerData::Level().Status(), LevelStatus::Failed);
    EXPECT_EQ(Order().find("LevelCompleting"), std::string::npos) << "no completing phase was reported";
    // An empty map, not zero counts, shows that the inventory function was not called.
    EXPECT_TRUE(Stock.empty());
}

TEST_F(LevelEnding, AWonLevelWithAMaximumScoreOfZeroEndsWithoutRewards) {
    // Without planned rows the maximum is 0, and 5 collected items would be divided by it.
    // ProgressUnits gives 0 units for that, and the win is stored all the same.
    Board->NextDatas.clear();
    PlayerData::Level().SetCollectedItemCount(5);
    Mode->Completed.Raise(GameCompletedEventArgs{true, 0, 0, 0});
    ASSERT_EQ(Completed.size(), 1u);
    EXPECT_EQ(Completed.front().MaxScore, 0);
    EXPECT_TRUE(Completed.front().EarnedRewards.empty());
    EXPECT_EQ(PlayerData::Level().Status(), LevelStatus::Succeed);
}

// The fixed seed and move choice do not promise a win, so the test accepts both endings. After a
// win NextLevelLoad moves the record on and Play builds level 8; after a loss Restart builds level
// 7 again by itself.
TEST_F(LevelEnding, APlayedLevelEndsOnceAndTheNextLevelFollowsOrTheSameOneAgain) {
    ASSERT_TRUE(PlayToTheEnd()) << Picture();
    ASSERT_EQ(Completed.size(), 1u);
    const bool won = Completed.front().IsSucceed;
    EXPECT_EQ(PlayerData::Level().Status(), won ? LevelStatus::Succeed : LevelStatus::Failed);
    EXPECT_EQ(Completed.front().CollectItemCount, PlayerData::Level().CollectedItemCount());
    if (won) {
        Manager->NextLevelLoad();
        Manager->Play();
        EXPECT_EQ(PlayerData::Level().Data()->ID, 8);
    } else {
        Manager->Restart();
        EXPECT_EQ(PlayerData::Level().Data()->ID, 7);
    }
    // The fixture's pointers still refer to the level that was torn down; Settle needs those of
    // the new one.
    Follow();
    EXPECT_EQ(PlayerData::Level().Status(), LevelStatus::None);
    ASSERT_TRUE(Settle());
}

class Treasure : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        Install({});
        MakeManager();
        // Every picture set won by reward is already won: the chest pays boosters.
        while (ChooseImageManager::UnlockRandomRewarded()) {
        }
        PlayerData::GameData().SetKeyCount(3);
    }
};

struct TreasureCase {
    std::string Name;
    // The order of the entries decides ties, so it must not be sorted.
    std::vector<std::pair<BoosterType, int32_t>> Stocks; // in record order
    LevelRewardType Paid;
    int32_t Kind;
};

class TreasureBoosters : public Treasure, public ::testing::WithParamInterface<TreasureCase> {};

TEST_P(TreasureBoosters, PayThreeOfTheLeastStockedBoosterAndTakeTheKeys) {
    // Two stocks are in use: the least stocked booster is sought in BoosterData, while the payment
    // lands in the test's Stock. The payment therefore does not disturb the counts that were
    // compared.
    for (const auto& [kind, count] : GetParam().Stocks)
        BoosterData::AddBoosterCount(kind, count);
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly); // 3 even for a VIP
    const auto [type, value] = Manager->GetTreasure();
    EXPECT_EQ(type, GetParam().Paid);
    EXPECT_EQ(value, std::optional<int32_t>(3));
    EXPECT_EQ(Stock[GetParam().Kind], 3);
    EXPECT_EQ(PlayerData::GameData().KeyCount(), 0);
}

// In the first case 1 is the least of 5, 1 and 4. In the tie both Hammer and ChangeImages have 2
// and the later one wins. RemoveTopItems is least with 0 but has no matching reward, so Shuffle is
// paid, as it is when nothing was stocked.
INSTANTIATE_TEST_SUITE_P(
    Stocks, TreasureBoosters,
    ::testing::Values(
        TreasureCase{"Hammer",
                     {{BoosterType::Shuffle, 5}, {BoosterType::Hammer, 1}, {BoosterType::ChangeImages, 4}},
                     LevelRewardType::Hammer,
                     HammerKind},
        TreasureCase{"TieGoesToTheLaterEntry",
                     {{BoosterType::Shuffle, 5}, {BoosterType::Hammer, 2}, {BoosterType::ChangeImages, 2}},
                     LevelRewardType::ChangeImages,
                     ChangeImagesKind},
        // No reward is named like the top-row booster.
        TreasureCase{"RemoveTopItems",
                     {{BoosterType::Shuffle, 5}, {BoosterType::RemoveTopItems, 0}},
                     LevelRewardType::Shuffle,
                     ShuffleKind},
        TreasureCase{"EmptyStock", {}, LevelRewardType::Shuffle, ShuffleKind}),
    [](const auto& info) { return info.param.Name; });

// The chosen type is still returned and the keys are still taken; the missing value is what tells
// the caller that no booster was paid.
TEST_F(Treasure, ABoosterThatCannotBeGrantedGivesNoValue) {
    BoosterLevelCompletedReward::SetInventory(nullptr);
    Testing::LogCapture log;
    const auto [type, value] = Manager->GetTreasure();
    EXPECT_EQ(type, LevelRewardType::Shuffle);
    EXPECT_EQ(value, std::nullopt);
    EXPECT_EQ(PlayerData::GameData().KeyCount(), 0);
    EXPECT_EQ(log.Count("could not be granted"), 1u);
}

// The rule and the event have separate counters, so a gift that is applied twice or not announced
// shows up. Their order is not checked.
TEST_F(Treasure, TheDailyGiftRunsItsRuleAndIsAnnounced) {
    int applied = 0, announced = 0;
    GameManager::SetDailyRule([&] { ++applied; });
    Manager->DailyRewardReceived.Add([&] { ++announced; });
    Manager->ReceiveDailyReward();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(announced, 1);
}

} // namespace
} // namespace PlayTesting
