// The player's booster stock: seeding on first read, the floor at 0, the kind with the least stock,
// the class checks, and the level rewards that add to it.
#include "game/data/progress/PlayerData.h"
#include "game/data/rewards/BoosterLevelCompletedReward.h"
#include "game/play/boosters/HammerBooster.h"
#include "game/play/boosters/RemoveSameItemsBooster.h"
#include "game/play/boosters/ShuffleBooster.h"
#include "tests/game/play/BoosterFixture.h"

namespace PlayTesting {
namespace {

// These tests work on the stock that the base fixture installs and never call Begin, so no level
// is built.
class BoosterStock : public BoosterFixture {};

TEST_F(BoosterStock, AFirstReadSeedsTheStartingAmountAndSavesIt) {
    EXPECT_EQ(BoosterData::GetBoosterCount<ShuffleBooster>(), 1) << "no configured row: 1";
    using Vesk::Serialization::JsonPrefs;
    // The read alone has written the seeded stock, stored under the kind's name and not the class
    // name.
    EXPECT_EQ(JsonPrefs::Storage().Read(JsonPrefs::Key<BoosterPrefsData>()), R"({"Boosters":{"Shuffle":1}})");
    BoosterData::ResetForTests();
    EXPECT_EQ(BoosterData::GetBoosterCount(BoosterType::Shuffle), 1);
}

TEST_F(BoosterStock, AVipPlayersFirstReadSeedsTheDailyAmount) {
    // The subscription has to be set before the first read, because that read fixes the starting
    // amount.
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Weekly);
    EXPECT_EQ(BoosterData::GetBoosterCount<HammerBooster>(), 15);
}

// 3 - 5 would be -2, so the stock stops at 0. Listeners get the new count, not the change, and get
// it once.
TEST_F(BoosterStock, TakingMoreThanTheStockLeavesZeroAndReportsIt) {
    SetStock<HammerBooster>(3);
    std::vector<int32_t> reported;
    const Engine::EventToken token =
        BoosterData::BoosterChanged().Add([&](std::type_index type, int32_t count) {
            EXPECT_EQ(type, std::type_index(typeid(HammerBooster)));
            reported.push_back(count);
        });
    BoosterData::AddBoosterCount<HammerBooster>(-5);
    EXPECT_EQ(BoosterData::GetBoosterCount<HammerBooster>(), 0);
    // The listener writes to a local vector, so it must be removed before the test returns.
    BoosterData::BoosterChanged().Remove(token);
    EXPECT_EQ(reported, std::vector<int32_t>{0});
}

// With stocks of 2, 1 and 1 the hammer and the same-items booster tie, and the later one is
// chosen.
TEST_F(BoosterStock, TheLeastStockedKindWinsTiesForTheLaterEntry) {
    SetStock<ShuffleBooster>(2);
    SetStock<HammerBooster>(1);
    SetStock<RemoveSameItemsBooster>(1);
    EXPECT_EQ(BoosterData::GetLeastBoosterType(), BoosterType::RemoveSameItems);
    EXPECT_EQ(BoosterData::GetUsedBoosterTypes().size(), 3u);
}

// The two lookups fail with different messages, each giving the bare class name although the
// struct is local to the test.
TEST_F(BoosterStock, AClassOfNoBoosterKindIsAProgrammingError) {
    struct NotABooster {};
    try {
        BoosterData::GetBoosterCount<NotABooster>();
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "NotABooster must be Booster Type.");
    }
    try {
        BoosterData::GetBoosterType(typeid(NotABooster));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Not found enum. NotABooster");
    }
}

TEST_F(BoosterStock, ALevelRewardAddsToTheInstalledStock) {
    SetStock<HammerBooster>(1);
    BoosterLevelCompletedReward reward(BoosterType::Hammer);
    EXPECT_EQ(reward.BoosterClass(), std::type_index(typeid(HammerBooster)));
    // Receive returns 1 while the stock goes from 1 to 2, so its result is not the new count.
    EXPECT_EQ(reward.Receive(), 1);
    EXPECT_EQ(BoosterData::GetBoosterCount<HammerBooster>(), 2);
}

} // namespace
} // namespace PlayTesting
