/*
 * Checks the player records that save themselves: game, settings, purchase and shown modes.
 * Reading a record that is not stored yet writes a default one, and after that each tested setter
 * raises a change event and saves without a separate call. Bad stored values are replaced by
 * defaults during the read, logged once and saved in corrected form. The tests compare the exact
 * stored text, so the order of the JSON keys counts as well.
 */
#include "game/data/progress/GamePrefsData.h"
#include "game/data/progress/PurchasePrefsData.h"
#include "game/data/progress/SettingsPrefsData.h"
#include "game/data/progress/ShownGameModePrefsData.h"

#include "tests/game/data/RecordStoreFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Vesk::Quillo;
using Vesk::Serialization::JsonPrefs;

class SelfSavingRecordsTest : public Testing::RecordStoreFixture {};

TEST_F(SelfSavingRecordsTest, FreshRecordsAreStoredWithTheirKeysInOrder) {
    JsonPrefs::Read<GamePrefsData>();
    JsonPrefs::Read<SettingsPrefsData>();
    JsonPrefs::Read<PurchasePrefsData>();
    JsonPrefs::Read<ShownGameModePrefsData>();
    EXPECT_EQ(Stored("VeskQuilloGamePrefsData"), R"({"KeyCount":0})");
    EXPECT_EQ(Stored("VeskQuilloSettingsPrefsData"),
              R"({"MuteSfx":false,"MuteMaster":false,"Vibration":false,"AdminMode":false})");
    // An unset date is written as the first day of year 1 at midnight and not as null, so both
    // dates have their full set of fields.
    constexpr const char* purchase =
        R"({"SubscriptionType":0,"IsRemoveAds":false,)"
        R"("DailyDate":{"Year":1,"Month":1,"Day":1,"Hour":0,"Minute":0,"Second":0},)"
        R"("SubscriptionDate":{"Year":1,"Month":1,"Day":1,"Hour":0,"Minute":0,"Second":0}})";
    EXPECT_EQ(Stored("VeskQuilloPurchasePrefsData"), purchase);
    EXPECT_EQ(Stored("VeskQuilloShownGameModePrefsData"), R"({"Modes":[]})");
    // Creating a record that was simply absent is normal and must not be logged as a problem.
    EXPECT_TRUE(_log.Lines(Engine::LogLevel::Warning).empty());
}

TEST_F(SelfSavingRecordsTest, PurchaseRecordWithAPlanIsWrittenWithoutIsVIP) {
    auto purchase = JsonPrefs::Read<PurchasePrefsData>();
    // IsVIP is worked out from the record and does not appear in the stored text. It is false here
    // with no plan and turns true below once Monthly is set.
    EXPECT_FALSE(purchase->IsVIP());
    purchase->SetSubscriptionType(SubscriptionType::Monthly);
    purchase->SetIsRemoveAds(true);
    // The last number, 120, is a part below one second. The stored date ends at Second, so it is
    // lost on saving, and the date read back is compared with 0 in that place.
    purchase->SetDailyDate(std::make_shared<Date>(Engine::CalendarTime{2026, 12, 25, 9, 30, 15, 120}));
    EXPECT_TRUE(purchase->IsVIP());
    constexpr const char* golden =
        R"({"SubscriptionType":2,"IsRemoveAds":true,)"
        R"("DailyDate":{"Year":2026,"Month":12,"Day":25,"Hour":9,"Minute":30,"Second":15},)"
        R"("SubscriptionDate":{"Year":1,"Month":1,"Day":1,"Hour":0,"Minute":0,"Second":0}})";
    // No save was asked for: the three setters above have each written the record, and this text
    // is the state after the last of them.
    EXPECT_EQ(Stored("VeskQuilloPurchasePrefsData"), golden);
    auto again = JsonPrefs::Read<PurchasePrefsData>();
    EXPECT_EQ(again->SubscriptionType(), SubscriptionType::Monthly);
    EXPECT_TRUE(again->IsVIP());
    EXPECT_EQ(*again->DailyDate(), (Date(Engine::CalendarTime{2026, 12, 25, 9, 30, 15, 0})));
}

// One property of one record: how to set it to a new value, to its current value, its change name
// and its record's key.
struct PropertyCase {
    const char* Name;
    const char* Key;
    // A function returning a reference, because the event belongs to one of three different
    // records and the handler has to be added to that very object, not to a copy.
    std::function<PropertyChangedEvent&()> Event;
    std::function<void()> SetNew;
    // Must run after SetNew, since it repeats the value that SetNew put in place.
    std::function<void()> SetSame;
};

TEST_F(SelfSavingRecordsTest, EachSetterRaisesItsNameAndSavesOnlyOnANewValue) {
    auto game = JsonPrefs::Read<GamePrefsData>();
    auto settings = JsonPrefs::Read<SettingsPrefsData>();
    auto purchase = JsonPrefs::Read<PurchasePrefsData>();
    // The two date variables are captured by reference below. SetNew points them at the new object
    // and SetSame passes that same object again, which is how the date cases get an unchanged
    // value.
    std::shared_ptr<Date> sameDaily = purchase->DailyDate();
    std::shared_ptr<Date> sameSubscription = purchase->SubscriptionDate();
    const std::vector<PropertyCase> cases{
        {"KeyCount", "VeskQuilloGamePrefsData", [&]() -> auto& {return game->PropertyChanged;
}
, [&] { game->SetKeyCount(3); }, [&] { game->SetKeyCount(3); }
} // namespace
, {"MuteSfx", "VeskQuilloSettingsPrefsData", [&]() -> auto& {return settings->PropertyChanged;
}
, [&] { settings->SetMuteSfx(true); }, [&] { settings->SetMuteSfx(true); }
}
, {"MuteMaster", "VeskQuilloSettingsPrefsData", [&]() -> auto& {return settings->PropertyChanged;
}
, [&] { settings->SetMuteMaster(true); }, [&] { settings->SetMuteMaster(true); }
}
, {"Vibration", "VeskQuilloSettingsPrefsData", [&]() -> auto& {return settings->PropertyChanged;
}
, [&] { settings->SetVibration(true); }, [&] { settings->SetVibration(true); }
}
, {"AdminMode", "VeskQuilloSettingsPrefsData", [&]() -> auto& {return settings->PropertyChanged;
}
, [&] { settings->SetAdminMode(true); }, [&] { settings->SetAdminMode(true); }
}
, {"SubscriptionType", "VeskQuilloPurchasePrefsData", [&]() -> auto& {return purchase->PropertyChanged;
}
, [&] { purchase->SetSubscriptionType(SubscriptionType::Weekly); },
    [&] { purchase->SetSubscriptionType(SubscriptionType::Weekly); }
}
, {"IsRemoveAds", "VeskQuilloPurchasePrefsData", [&]() -> auto& {return purchase->PropertyChanged;
}
, [&] { purchase->SetIsRemoveAds(true); }, [&] { purchase->SetIsRemoveAds(true); }
}
,
    // Another object holding the same date still counts as a change; the same object does not.
    {"DailyDate", "VeskQuilloPurchasePrefsData", [&]() -> auto& {return purchase->PropertyChanged;
}
,
    [&] {
        // A copy with an equal value at a new address. The date setter is expected to go by the
        // object and not by its contents, so this alone must raise and save.
        sameDaily = std::make_shared<Date>(*purchase->DailyDate());
        purchase->SetDailyDate(sameDaily);
    },
    [&] { purchase->SetDailyDate(sameDaily); }
}
, {"SubscriptionDate", "VeskQuilloPurchasePrefsData", [&]() -> auto& {return purchase->PropertyChanged;
}
,
    [&] {
        // The same pattern as for the daily date: the new pointer is kept so that SetSame can hand
        // over the identical object.
        sameSubscription = std::make_shared<Date>(*purchase->SubscriptionDate());
        purchase->SetSubscriptionDate(sameSubscription);
    },
    [&] { purchase->SetSubscriptionDate(sameSubscription); }
}
,
}
;
for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> raised;
    // -1 cannot be a write count, so a handler that did not run cannot pass the check on this
    // value.
    int writesAtRaise = -1;
    auto token = c.Event().Add([&](const PropertyChangedEventArgs& e) {
        raised.push_back(e.PropertyName);
        // Notes how many writes had been made at the moment of the event. Equality with the count
        // before the setter shows that listeners are told first and the record is saved
        // afterwards.
        writesAtRaise = Storage().Writes[c.Key];
    });
    // Taken afresh for each case because several properties share one record key. The four
    // settings cases, for example, all add to the same count.
    int before = Storage().Writes[c.Key];
    c.SetNew();
    // Comparing the whole list checks the name and also that the event came exactly once.
    EXPECT_EQ(raised, std::vector<std::string>{c.Name});
    EXPECT_EQ(writesAtRaise, before) << "raised before the save";
    EXPECT_EQ(Storage().Writes[c.Key], before + 1);
    c.SetSame();
    // Setting the current value again must neither raise nor write, so both numbers stay where
    // SetNew left them.
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_EQ(Storage().Writes[c.Key], before + 1);
    // The handler refers to variables of this loop pass, and the next case may use the same
    // record's event. Left in place, it would be called after those variables are gone.
    c.Event().Remove(token);
}
// The settings cases changed one object in turn, so the final text shows all four flags on: a save
// writes the whole record, not just the property that changed.
EXPECT_EQ(Stored("VeskQuilloSettingsPrefsData"),
          R"({"MuteSfx":true,"MuteMaster":true,"Vibration":true,"AdminMode":true})");
EXPECT_EQ(Stored("VeskQuilloGamePrefsData"), R"({"KeyCount":3})");
}

TEST_F(SelfSavingRecordsTest, SettingsAreReachableThroughTheirInterface) {
    auto settings = JsonPrefs::Read<SettingsPrefsData>();
    ISettings& view = *settings;
    std::vector<std::string> raised;
    settings->PropertyChanged.Add(
        [&](const PropertyChangedEventArgs& e) { raised.push_back(e.PropertyName); });
    // The change goes through the interface while the handler sits on the record itself, so the
    // call has to reach the same setter behaviour, with both the event and the save.
    view.SetVibration(true);
    EXPECT_TRUE(view.Vibration());
    EXPECT_TRUE(JsonPrefs::Read<SettingsPrefsData>()->Vibration());
    EXPECT_EQ(raised, std::vector<std::string>{"Vibration"});
}

// Values no version writes are logged and read as the fresh record's.
struct BadStoredCase {
    const char* Name;
    const char* Key;
    const char* Stored;
    // Runs twice for each case, first on the bad text and then on the corrected record, so it may
    // read and compare but must not change the record.
    std::function<void()> Check;
};

TEST_F(SelfSavingRecordsTest, BadStoredValuesAreLoggedAndReplaced) {
    // Just the bad value falls back to its default: the unknown plan 9 becomes None while
    // IsRemoveAds stays true, and the null date leaves plan 1, Weekly, as it was. The largest
    // 32-bit count is a readable number but still refused. Several texts lack fields, and those
    // must not add warnings, because exactly one is expected per case.
    const std::vector<BadStoredCase> cases{
        {"negative keys", "VeskQuilloGamePrefsData", R"({"KeyCount":-4})",
         [] { EXPECT_EQ(JsonPrefs::Read<GamePrefsData>()->KeyCount(), 0); }},
        {"keys beyond any count", "VeskQuilloGamePrefsData", R"({"KeyCount":2147483647})",
         [] { EXPECT_EQ(JsonPrefs::Read<GamePrefsData>()->KeyCount(), 0); }},
        {"unknown plan", "VeskQuilloPurchasePrefsData", R"({"SubscriptionType":9,"IsRemoveAds":true})",
         [] {
             auto p = JsonPrefs::Read<PurchasePrefsData>();
             EXPECT_EQ(p->SubscriptionType(), SubscriptionType::None);
             // With ads removed but no plan the player is not a VIP, so the status does not follow
             // from IsRemoveAds.
             EXPECT_FALSE(p->IsVIP());
             EXPECT_TRUE(p->IsRemoveAds());
         }},
        {"null date", "VeskQuilloPurchasePrefsData", R"({"SubscriptionType":1,"DailyDate":null})",
         [] {
             auto p = JsonPrefs::Read<PurchasePrefsData>();
             // Guards the dereference below. Inside this lambda a failed ASSERT leaves the lambda
             // alone, and the loop goes on with its checks.
             ASSERT_TRUE(p->DailyDate());
             EXPECT_EQ(*p->DailyDate(), Date());
             EXPECT_EQ(p->SubscriptionType(), SubscriptionType::Weekly);
         }},
        {"impossible date", "VeskQuilloPurchasePrefsData",
         R"({"SubscriptionDate":{"Year":2026,"Month":2,"Day":30}})",
         [] { EXPECT_EQ(*JsonPrefs::Read<PurchasePrefsData>()->SubscriptionDate(), Date()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        _log.Clear();
        // Replaces the corrected record that the previous case left under the same key.
        Store(c.Key, c.Stored);
        c.Check();
        EXPECT_EQ(_log.Lines(Engine::LogLevel::Warning).size(), 1u);
        // The corrected record was saved, so the next read is quiet.
        _log.Clear();
        // The same values are expected as before, now from the corrected record, which shows that
        // the defaults were saved and not just returned.
        c.Check();
        EXPECT_TRUE(_log.Lines(Engine::LogLevel::Warning).empty());
    }
}

} // namespace
