/*
 * Checks the takeover of purchases kept under separate old preference keys into the single
 * purchase record. Reading the record when none is stored looks at the old keys, saves what they
 * say and removes the ones it used. Once a record exists the old keys are ignored, and if the save
 * fails they stay for a later read. The tests plant old keys directly in the preferences, read the
 * record and then look at both the record and the keys left.
 */
#include "game/data/progress/PurchasePrefsData.h"

#include "tests/game/data/RecordStoreFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Vesk::Quillo;
using Vesk::Serialization::JsonPrefs;

class PurchaseLegacyKeysTest : public Testing::RecordStoreFixture {};

struct LegacyCase {
    const char* Name;
    std::map<std::string, std::string> OldKeys;
    SubscriptionType Plan;
    bool RemoveAds;
    Date Daily;
    // Compared as a list, so the names must stand in the order of oldKeys in the test.
    std::vector<std::string> KeysLeft;
};

TEST_F(PurchaseLegacyKeysTest, AFirstRecordTakesOverTheOldKeysAndRemovesThem) {
    // A plan key is used up just when its text is "Subscribe"; with another text it stays and
    // gives no plan. Weekly is preferred, and then the monthly key is left alone. The ads and
    // reward-time keys are removed even when their text cannot be read, which leaves the default
    // value. The reward time 7:05:09 PM has to come out as hour 19.
    const std::vector<LegacyCase> cases{
        {"none", {}, SubscriptionType::None, false, Date(), {}},
        {"monthly with ads removed",
         {{"SubscribeMonthly", "Subscribe"}, {"PrefKeyIsRemoveAdPurchased", "1"}},
         SubscriptionType::Monthly,
         true,
         Date(),
         {}},
        {"weekly wins over monthly",
         {{"SubscribeWeekly", "Subscribe"}, {"SubscribeMonthly", "Subscribe"}},
         SubscriptionType::Weekly,
         false,
         Date(),
         {"SubscribeMonthly"}},
        {"other texts stay",
         {{"SubscribeWeekly", "Cancelled"}},
         SubscriptionType::None,
         false,
         Date(),
         {"SubscribeWeekly"}},
        {"weekly cancelled, monthly on",
         {{"SubscribeWeekly", "Cancelled"}, {"SubscribeMonthly", "Subscribe"}},
         SubscriptionType::Monthly,
         false,
         Date(),
         {"SubscribeWeekly"}},
        {"ads bought as 0", {{"PrefKeyIsRemoveAdPurchased", "0"}}, SubscriptionType::None, false, Date(), {}},
        {"ads flag unreadable",
         {{"PrefKeyIsRemoveAdPurchased", "yes"}},
         SubscriptionType::None,
         false,
         Date(),
         {}},
        {"last reward time",
         {{"PrefKeyLastRewardTime", "12/24/2026 7:05:09 PM"}},
         SubscriptionType::None,
         false,
         Date(Engine::CalendarTime{2026, 12, 24, 19, 5, 9, 0}),
         {}},
        {"last reward time unreadable",
         {{"PrefKeyLastRewardTime", "yesterday"}},
         SubscriptionType::None,
         false,
         Date(),
         {}},
    };
    const std::vector<std::string> oldKeys{"SubscribeWeekly", "SubscribeMonthly",
                                           "PrefKeyIsRemoveAdPurchased", "PrefKeyLastRewardTime"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // This also removes the purchase record saved by the previous case. With that record in
        // place the read would not look at the old keys at all.
        Engine::PlayerPrefs::DeleteAll();
        for (const auto& [key, value] : c.OldKeys)
            Store(key, value);

        auto purchase = JsonPrefs::Read<PurchasePrefsData>();
        EXPECT_EQ(purchase->SubscriptionType(), c.Plan);
        EXPECT_EQ(purchase->IsRemoveAds(), c.RemoveAds);
        EXPECT_EQ(*purchase->DailyDate(), c.Daily);
        // None of the old keys carries a subscription start, so this date stays at its default
        // even when a plan is taken over.
        EXPECT_EQ(*purchase->SubscriptionDate(), Date());
        std::vector<std::string> left;
        for (const auto& key : oldKeys)
            if (Engine::PlayerPrefs::HasKey(key)) left.push_back(key);
        EXPECT_EQ(left, c.KeysLeft);
        // The stored record holds what was taken over.
        auto again = JsonPrefs::Read<PurchasePrefsData>();
        // By now the used keys are gone, so these values have to come from the saved record. In
        // the case with both plans the monthly key is still there and must not replace Weekly.
        EXPECT_EQ(again->SubscriptionType(), c.Plan);
        EXPECT_EQ(again->IsRemoveAds(), c.RemoveAds);
    }
}

TEST_F(PurchaseLegacyKeysTest, ASecondRunDoesNotLookAtOldKeysAgain) {
    // With nothing stored, this read saves a default record, and that record is what makes the
    // later read pass over the old keys.
    JsonPrefs::Read<PurchasePrefsData>();
    Store("SubscribeWeekly", "Subscribe");
    Store("PrefKeyIsRemoveAdPurchased", "1");
    auto purchase = JsonPrefs::Read<PurchasePrefsData>();
    EXPECT_EQ(purchase->SubscriptionType(), SubscriptionType::None);
    EXPECT_FALSE(purchase->IsRemoveAds());
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("SubscribeWeekly"));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("PrefKeyIsRemoveAdPurchased"));
}

TEST_F(PurchaseLegacyKeysTest, OldKeysStayWhenTheNewRecordCannotBeSaved) {
    Store("SubscribeMonthly", "Subscribe");
    Store("PrefKeyIsRemoveAdPurchased", "1");
    Store("PrefKeyLastRewardTime", "2026-12-20 08:00:00");
    // Makes the storage throw when the record is written. The old keys were planted through
    // PlayerPrefs, which does not go through this switch.
    Storage().FailWrites = true;
    auto purchase = JsonPrefs::Read<PurchasePrefsData>();
    // The failed save must not escape from Read: the caller still gets the values taken from the
    // old keys for this run.
    EXPECT_EQ(purchase->SubscriptionType(), SubscriptionType::Monthly);
    EXPECT_TRUE(purchase->IsRemoveAds());
    // Removing the keys before a successful save would lose the purchase, as neither the record
    // nor the keys would then hold it.
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("SubscribeMonthly"));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("PrefKeyIsRemoveAdPurchased"));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("PrefKeyLastRewardTime"));
    // The next run, with a working store, takes them over.
    Storage().FailWrites = false;
    // No record was stored by the failed attempt, so this read counts as a first one again.
    auto next = JsonPrefs::Read<PurchasePrefsData>();
    EXPECT_EQ(next->SubscriptionType(), SubscriptionType::Monthly);
    // The date here is written year first with a 24-hour clock, unlike the month-first text in the
    // table above, and both forms must be understood.
    EXPECT_EQ(*next->DailyDate(), Date(Engine::CalendarTime{2026, 12, 20, 8, 0, 0, 0}));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("SubscribeMonthly"));
}

} // namespace
