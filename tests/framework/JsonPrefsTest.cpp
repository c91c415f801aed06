/*
 * Checks how JsonPrefs turns a stored JSON text into a record object and back, down to the exact
 * bytes left in the preference store. Tests plant text directly through PlayerPrefs, call
 * JsonPrefs::Read, then compare the record, the key, any ".corrupt" backup and the captured log.
 * Two record types are used, RateUsPrefsData and an InventoryPrefsData defined here with nested
 * shapes. WatchedStorage sits between JsonPrefs and the store to count writes and inject failures,
 * and it must be installed through Watch() before the calls it is to observe. Planting and
 * inspecting bypass it, so neither is counted nor fails.
 */
#include "framework/serialization/JsonPrefs.h"
#include "framework/serialization/KeyValueDataStorage.h"
#include "framework/ui/rateus/RateUsPrefsData.h"

#include "engine/store/PreferenceStore.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace JsonPrefsTest {

enum class Kind { Stone = 0, Wood = 1, Jelly = 2 };

} // namespace JsonPrefsTest

// Specialised at global scope because a template of Engine cannot be specialised from inside
// JsonPrefsTest, hence the namespace is closed and reopened around it. The table supplies the
// names used for dictionary keys, as in "Stock":{"Stone":3}, while an enum held as a value is
// written as its number, as in "Kind":1. A new enumerator needs a row here and a larger array
// size.
template <> struct Engine::EnumInfo<JsonPrefsTest::Kind> {
    using Kind = JsonPrefsTest::Kind;
    static constexpr std::string_view Name = "Kind";
    static constexpr std::array<Engine::EnumEntry<Kind>, 3> Table{{
        {Kind::Stone, "Stone"},
        {Kind::Wood, "Wood"},
        {Kind::Jelly, "Jelly"},
    }};
};

namespace JsonPrefsTest {

using Engine::PlayerPrefs;
using Vesk::Serialization::DataStorageError;
using Vesk::Serialization::DefaultValueAttribute;
using Vesk::Serialization::IDataStorage;
using Vesk::Serialization::JsonPrefs;
using Vesk::Serialization::KeyValueDataStorage;
using Vesk::UI::RateUsPrefsData;

struct Slot {
    int Id = 0;
    Kind Type = Kind::Stone;
    // The quoted names are the JSON keys, and the order of the calls is the order of the keys in
    // the expected texts.
    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("Kind", Type);
    }
};

// Level 0 is always unlocked, whatever an older text says.
class FirstLevelUnlocked : public DefaultValueAttribute<std::vector<int>> {
public:
    // Puts 0 in front when it is absent and reports that through isChanged, which is what makes a
    // read save the record again. {3} becomes {0,3} with isChanged true; {0,3} comes back as it is
    // with isChanged false, so a second read writes nothing.
    std::vector<int> GetDefaultValue(const std::vector<int>& value, bool& isChanged) const override {
        isChanged = std::find(value.begin(), value.end(), 0) == value.end();
        std::vector<int> kept = value;
        if (isChanged) kept.insert(kept.begin(), 0);
        return kept;
    }
};

// Read creates the record itself, so a test has no instance to put a counter on beforehand. The
// count is therefore shared by all instances, and returned by reference so that SetUp can set it
// to zero.
int& ReadedCount() {
    static int count = 0;
    return count;
}

// A record with the shapes the game's records have: a list, an enum-keyed dictionary the
// constructor fills, a nullable member and a merged default.
class InventoryPrefsData : public Vesk::Serialization::PrefsData {
public:
    // The store key is derived from this name by dropping the dots, giving
    // VeskTestsInventoryPrefsData, which the tests spell out literally.
    QUILLO_TYPE_NAME("Vesk.Tests.InventoryPrefsData")

    int Version = 1;
    std::vector<Slot> Slots;
    // Filled before any reading, to show that a stored dictionary is added to the existing
    // entries: reading {"Wood":2} gives {"Stone":1,"Wood":2}.
    std::map<Kind, int> Stock{{Kind::Stone, 1}};
    std::optional<std::string> Note;
    std::vector<int> Unlocked;

    template <class V> void Fields(V& v) {
        v("Version", Version);
        v("Slots", Slots);
        v("Stock", Stock);
        v("Note", Note);
        v("Unlocked", Unlocked, FirstLevelUnlocked());
    }

    void OnReaded() override { ++ReadedCount(); }

protected:
    // Each value that can differ from the constructor's does so (Version 2 against 1, Stone 3
    // against 1, one slot against none), so the resulting JSON tells whether a record was reset or
    // merely constructed and partly filled.
    void OnReset() override {
        Version = 2;
        Slots = {Slot{1, Kind::Wood}};
        Stock = {{Kind::Stone, 3}};
        Note.reset();
        Unlocked = {0};
    }
};

// Compared as whole strings, so key order, spacing and number format all count. Both describe a
// record after a reset, not one that was only constructed.
constexpr const char* FreshRateUs = R"({"IsAutomatic":true,"Counter":0,"IsAppRated":false,"Time":0})";
constexpr const char* FreshInventory =
    R"({"Version":2,"Slots":[{"Id":1,"Kind":1}],"Stock":{"Stone":3},"Note":null,"Unlocked":[0]})";

// Counts writes to the real store and can be told to fail.
class WatchedStorage : public KeyValueDataStorage {
public:
    int Writes = 0;
    bool FailReads = false;
    // Decides per key, so a test can refuse the backup alone while the record's own key stays
    // writable.
    std::function<bool(std::string_view)> FailWrite = [](std::string_view) { return false; };

    std::string Read(std::string_view key) override {
        if (FailReads) throw DataStorageError("disk I/O error");
        return KeyValueDataStorage::Read(key);
    }
    void Write(std::string_view key, std::string_view value) override {
        // Thrown before the counter moves, so Writes holds only writes that were passed on to the
        // real storage.
        if (FailWrite(key)) throw DataStorageError("database or disk is full");
        ++Writes;
        KeyValueDataStorage::Write(key, value);
    }
};

class JsonPrefsFixture : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Many tests provoke warnings on purpose; they are checked through _log instead of being
        // printed.
        Engine::Log::SetStderrEnabled(false);
        ReadedCount() = 0;
    }
    void TearDown() override {
        Engine::Log::SetStderrEnabled(true);
        WorldFixture::TearDown();
    }
    WatchedStorage& Watch() {
        auto storage = std::make_unique<WatchedStorage>();
        // The reference is taken before the pointer is moved away. JsonPrefs owns the storage
        // afterwards, so the reference is good only until the storage is replaced, for instance by
        // a world reset.
        WatchedStorage& watched = *storage;
        JsonPrefs::SetStorage(std::move(storage));
        return watched;
    }
    // Looks at PlayerPrefs directly, so it works even while WatchedStorage refuses reads. An
    // absent key gives nullopt, which keeps it distinct from a stored empty string.
    static std::optional<std::string> Stored(const std::string& key) {
        if (!PlayerPrefs::HasKey(key)) return std::nullopt;
        return PlayerPrefs::GetString(key);
    }

    Testing::TempPrefsStore _store;
    Testing::LogCapture _log;
};

TEST_F(JsonPrefsFixture, KeyIsTheFullTypeNameWithoutDots) {
    EXPECT_EQ(JsonPrefs::Key<RateUsPrefsData>(), "VeskUIRateUsPrefsData");
    EXPECT_EQ(JsonPrefs::KeyOf("Vesk.Quillo.LevelPrefsData"), "VeskQuilloLevelPrefsData");
}

TEST_F(JsonPrefsFixture, FreshRecordIsResetAndSavedAtOnceInDeclarationOrder) {
    auto rate = JsonPrefs::Read<RateUsPrefsData>();
    EXPECT_EQ(Stored("VeskUIRateUsPrefsData"), FreshRateUs);
    EXPECT_EQ(Engine::ToJsonText(*rate), FreshRateUs);

    auto inventory = JsonPrefs::Read<InventoryPrefsData>();
    EXPECT_EQ(Stored("VeskTestsInventoryPrefsData"), FreshInventory);
    EXPECT_EQ(Engine::ToJsonText(*inventory), FreshInventory);
    // A missing key is the normal first start and must not be logged as a failed read.
    EXPECT_TRUE(_log.Lines().empty());
}

// The first read takes the reset path and the second loads what the first saved; OnReaded runs on
// both, hence a count of 2. The change to Version stays in the first object because nothing is
// cached or shared.
TEST_F(JsonPrefsFixture, EveryReadIsANewObjectAndCallsOnReaded) {
    auto first = JsonPrefs::Read<InventoryPrefsData>();
    auto second = JsonPrefs::Read<InventoryPrefsData>();
    EXPECT_NE(first.get(), second.get());
    first->Version = 9;
    EXPECT_EQ(second->Version, 2);
    EXPECT_EQ(Engine::ToJsonText(*second), FreshInventory);
    EXPECT_EQ(ReadedCount(), 2);
}

TEST_F(JsonPrefsFixture, SaveReplacesTheTextAndReadGivesItBack) {
    RateUsPrefsData rate;
    rate.IsAutomatic = false;
    rate.Counter = 7;
    // Far beyond the 32-bit range, so the value survives only if Time is carried as a 64-bit
    // number both ways.
    rate.Time = 638400000000000000;
    EXPECT_TRUE(JsonPrefs::Save(rate));
    constexpr const char* golden =
        R"({"IsAutomatic":false,"Counter":7,"IsAppRated":false,"Time":638400000000000000})";
    EXPECT_EQ(Stored("VeskUIRateUsPrefsData"), golden);
    EXPECT_EQ(Engine::ToJsonText(*JsonPrefs::Read<RateUsPrefsData>()), golden);
}

TEST_F(JsonPrefsFixture, DefaultMergeRunsOnEveryReadAndSavesOnlyWhenItChangedSomething) {
    WatchedStorage& storage = Watch();
    // Planted behind the storage's back, so the single write counted below is the save caused by
    // the merge. That save writes the complete record, including the keys the planted text lacked.
    PlayerPrefs::SetString("VeskTestsInventoryPrefsData", R"({"Version":1,"Unlocked":[3]})");
    auto merged = JsonPrefs::Read<InventoryPrefsData>();
    EXPECT_EQ(merged->Unlocked, (std::vector<int>{0, 3}));
    EXPECT_EQ(storage.Writes, 1);
    EXPECT_EQ(Stored("VeskTestsInventoryPrefsData"),
              R"({"Version":1,"Slots":[],"Stock":{"Stone":1},"Note":null,"Unlocked":[0,3]})");
    JsonPrefs::Read<InventoryPrefsData>();
    EXPECT_EQ(storage.Writes, 1);
}

TEST_F(JsonPrefsFixture, HasDataAndDelete) {
    EXPECT_FALSE(JsonPrefs::HasData<RateUsPrefsData>());
    JsonPrefs::Read<RateUsPrefsData>();
    EXPECT_TRUE(JsonPrefs::HasData<RateUsPrefsData>());
    JsonPrefs::Delete<RateUsPrefsData>();
    EXPECT_FALSE(JsonPrefs::HasData<RateUsPrefsData>());
    // Deleting a key that is already gone must be harmless.
    JsonPrefs::Delete<RateUsPrefsData>();
}

// ---- what the store held, and what a read makes of it ----

struct StoredCase {
    const char* Name;
    std::string Text;
    bool ReadFails;       // the read-failure warning and a fresh record
    bool KeepsBackup;     // the text is kept under the key with ".corrupt" appended
    std::string Returned; // the record read, as JSON
    std::string After;    // what the key holds afterwards
};

// Runs one row against an emptied store and log, so that backups and warnings of earlier rows
// cannot satisfy or spoil the checks. ReadFails and KeepsBackup are separate because text with
// unknown keys is read successfully and still backed up.
template <class T> void CheckStoredCase(const StoredCase& c, Testing::LogCapture& log) {
    SCOPED_TRACE(c.Name);
    const std::string key = JsonPrefs::Key<T>();
    PlayerPrefs::DeleteAll();
    log.Clear();
    PlayerPrefs::SetString(key, c.Text);
    std::unique_ptr<T> record = JsonPrefs::Read<T>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Engine::ToJsonText(*record), c.Returned);
    EXPECT_EQ(PlayerPrefs::GetString(key), c.After);
    EXPECT_EQ(log.Count("JsonPrefs Error reading data. " + key), c.ReadFails ? 1u : 0u);
    if (c.KeepsBackup)
        EXPECT_EQ(PlayerPrefs::GetString(key + ".corrupt"), c.Text);
    else
        EXPECT_FALSE(PlayerPrefs::HasKey(key + ".corrupt"));
}

// Nesting this deep could exhaust the stack of a parser that recurses without a limit; the row
// using it expects an ordinary read failure and a full backup.
const std::string DeepGarbage = std::string(100000, '[');

TEST_F(JsonPrefsFixture, RateUsRecordFromEveryKindOfStoredText) {
    const std::string fresh = FreshRateUs;
    // One bad value rejects the whole text: in WrongValueType the valid Counter of 5 is dropped
    // too and a fresh record returned. 3000000000 is above the 32-bit maximum of 2147483647. A
    // text that was read successfully stays in the store byte for byte, even when keys are
    // missing, reordered or unknown; only failed reads and a bare null are replaced by the fresh
    // record.
    const StoredCase cases[] = {
        {"Garbage", "\x01not json at all{", true, true, fresh, fresh},
        {"Truncated", R"({"IsAutomatic":false,"Counter":5)", true, true, fresh, fresh},
        {"DeeplyNested", DeepGarbage, true, true, fresh, fresh},
        {"NotAnObject", "[1,2,3]", true, true, fresh, fresh},
        {"WrongValueType", R"({"IsAutomatic":"yes","Counter":5,"IsAppRated":false,"Time":0})", true, true,
         fresh, fresh},
        {"CounterOutOfRange", R"({"Counter":3000000000})", true, true, fresh, fresh},
        {"FractionalCounter", R"({"Counter":2.5})", true, true, fresh, fresh},
        {"BareNullIsNoRecord", "null", false, false, fresh, fresh},
        {"OlderVersionLackingKeys", R"({"IsAutomatic":false,"Counter":5})", false, false,
         R"({"IsAutomatic":false,"Counter":5,"IsAppRated":false,"Time":0})",
         R"({"IsAutomatic":false,"Counter":5})"},
        {"KeysInAnotherOrder", R"({"Time":4,"Counter":1,"IsAppRated":true,"IsAutomatic":false})", false,
         false, R"({"IsAutomatic":false,"Counter":1,"IsAppRated":true,"Time":4})",
         R"({"Time":4,"Counter":1,"IsAppRated":true,"IsAutomatic":false})"},
        {"ExtraKeys", R"({"IsAutomatic":false,"Counter":5,"IsAppRated":true,"Time":9,"Stars":4})", false,
         true, R"({"IsAutomatic":false,"Counter":5,"IsAppRated":true,"Time":9})",
         R"({"IsAutomatic":false,"Counter":5,"IsAppRated":true,"Time":9,"Stars":4})"},
    };
    for (const StoredCase& c : cases)
        CheckStoredCase<RateUsPrefsData>(c, _log);
}

TEST_F(JsonPrefsFixture, InventoryRecordFromEveryKindOfStoredText) {
    const std::string fresh = FreshInventory;
    // A dictionary key must name an enumerator, so "Gold" fails the read, whereas the number 7 as
    // an enum value is kept. The last two rows store "Unlocked":[0], so the merge changes nothing
    // and the stored text is not rewritten.
    const StoredCase cases[] = {
        {"Garbage", "}{", true, true, fresh, fresh},
        {"Truncated", R"({"Version":2,"Slots":[{"Id":1,)", true, true, fresh, fresh},
        {"ListGivenAsObject", R"({"Slots":{"Id":4}})", true, true, fresh, fresh},
        {"NestedWrongType", R"({"Slots":[{"Id":"4"}]})", true, true, fresh, fresh},
        {"DictionaryKeyNamingNoMember", R"({"Stock":{"Gold":2}})", true, true, fresh, fresh},
        // Missing keys keep the constructor's values (not the reset ones); the merged default
        // changes the list, so the record is saved again.
        {"OlderVersionLackingKeys", R"({"Version":1,"Slots":[{"Id":4}]})", false, false,
         R"({"Version":1,"Slots":[{"Id":4,"Kind":0}],"Stock":{"Stone":1},"Note":null,"Unlocked":[0]})",
         R"({"Version":1,"Slots":[{"Id":4,"Kind":0}],"Stock":{"Stone":1},"Note":null,"Unlocked":[0]})"},
        // Unknown keys at any depth are skipped; the constructor's dictionary entry is kept and
        // the read one added to it.
        {"ExtraKeysAtAnyDepth",
         R"({"Version":2,"Slots":[{"Id":4,"Kind":2,"Glow":true}],"Stock":{"Wood":2},"Note":"hi","Unlocked":[0]})",
         false, true,
         R"({"Version":2,"Slots":[{"Id":4,"Kind":2}],"Stock":{"Stone":1,"Wood":2},"Note":"hi","Unlocked":[0]})",
         R"({"Version":2,"Slots":[{"Id":4,"Kind":2,"Glow":true}],"Stock":{"Wood":2},"Note":"hi","Unlocked":[0]})"},
        {"EnumValueNamingNoMemberIsKept", R"({"Slots":[{"Id":1,"Kind":7}],"Unlocked":[0]})", false, false,
         R"({"Version":1,"Slots":[{"Id":1,"Kind":7}],"Stock":{"Stone":1},"Note":null,"Unlocked":[0]})",
         R"({"Slots":[{"Id":1,"Kind":7}],"Unlocked":[0]})"},
    };
    for (const StoredCase& c : cases)
        CheckStoredCase<InventoryPrefsData>(c, _log);
}

TEST_F(JsonPrefsFixture, EachUnreadableTextGetsABackupOfItsOwn) {
    const std::string key = "VeskUIRateUsPrefsData";
    PlayerPrefs::SetString(key, "first damage");
    JsonPrefs::Read<RateUsPrefsData>();
    // The first read has already replaced the key with a fresh record, so new damage is planted.
    // Its backup must take the next free name and not overwrite the first.
    PlayerPrefs::SetString(key, "second damage");
    JsonPrefs::Read<RateUsPrefsData>();
    EXPECT_EQ(Stored(key + ".corrupt"), "first damage");
    EXPECT_EQ(Stored(key + ".corrupt.2"), "second damage");
    EXPECT_EQ(Stored(key), FreshRateUs);
}

TEST_F(JsonPrefsFixture, TheSameUnreadKeysAreBackedUpOnce) {
    const std::string key = "VeskUIRateUsPrefsData";
    const std::string newer = R"({"IsAutomatic":true,"Counter":1,"IsAppRated":false,"Time":0,"Theme":2})";
    PlayerPrefs::SetString(key, newer);
    JsonPrefs::Read<RateUsPrefsData>();
    // Reading leaves the newer text in place, so the second read meets the same unknown keys
    // again. Without a comparison to the existing backup, every start would add another copy.
    JsonPrefs::Read<RateUsPrefsData>();
    EXPECT_EQ(Stored(key + ".corrupt"), newer);
    EXPECT_FALSE(Stored(key + ".corrupt.2"));
}

TEST_F(JsonPrefsFixture, UnreadableTextThatCannotBeBackedUpIsLeftInPlace) {
    WatchedStorage& storage = Watch();
    // Only the backup is refused. Writing the record's own key would succeed, so zero writes shows
    // that JsonPrefs holds back the fresh record to avoid destroying the only copy of the text.
    storage.FailWrite = [](std::string_view key) { return key.ends_with(".corrupt"); };
    PlayerPrefs::SetString("VeskUIRateUsPrefsData", "{damaged");
    auto rate = JsonPrefs::Read<RateUsPrefsData>();
    EXPECT_EQ(Engine::ToJsonText(*rate), FreshRateUs);
    EXPECT_EQ(Stored("VeskUIRateUsPrefsData"), "{damaged");
    EXPECT_EQ(storage.Writes, 0);
    EXPECT_EQ(_log.Count("JsonPrefs Error reading data. VeskUIRateUsPrefsData"), 1u);
}

TEST_F(JsonPrefsFixture, StoreFailingToReadGivesAFreshRecordAndOverwritesNothing) {
    PlayerPrefs::SetString("VeskUIRateUsPrefsData", R"({"IsAutomatic":false,"Counter":5})");
    WatchedStorage& storage = Watch();
    // Writes are still allowed here. A store that cannot be read says nothing about its content,
    // so the fresh record is only returned, with neither a save nor a backup.
    storage.FailReads = true;
    auto rate = JsonPrefs::Read<RateUsPrefsData>();
    EXPECT_EQ(Engine::ToJsonText(*rate), FreshRateUs);
    EXPECT_EQ(storage.Writes, 0);
    EXPECT_EQ(_log.Lines(Engine::LogLevel::Warning).size(), 1u);
    EXPECT_EQ(_log.Count("JsonPrefs Error reading data. VeskUIRateUsPrefsData"), 1u);
    EXPECT_EQ(Stored("VeskUIRateUsPrefsData"), R"({"IsAutomatic":false,"Counter":5})");
}

TEST_F(JsonPrefsFixture, SaveReportsAFailingStore) {
    WatchedStorage& storage = Watch();
    storage.FailWrite = [](std::string_view) { return true; };
    // The storage's exception must not reach the caller; it turns into a false result and one log
    // entry.
    EXPECT_FALSE(JsonPrefs::Save(RateUsPrefsData()));
    EXPECT_EQ(_log.Count("JsonPrefs Error saving data. VeskUIRateUsPrefsData"), 1u);
}

// Keeps a storage installed by one test from lasting beyond its world. The cast yields null when
// the current storage is no longer a WatchedStorage.
TEST_F(JsonPrefsFixture, WorldResetPutsThePreferenceStoreBack) {
    Watch();
    Engine::World::Reset();
    EXPECT_EQ(dynamic_cast<WatchedStorage*>(&JsonPrefs::Storage()), nullptr);
}

} // namespace JsonPrefsTest
