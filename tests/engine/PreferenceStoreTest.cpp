/*
 * Runs the preference store, and the static PlayerPrefs front built on it, against real SQLite
 * files in temporary folders. Damaged files, and tables of the wrong shape, must be moved aside
 * under a ".damaged" name and replaced by a fresh store, while a store that is merely read-only,
 * full or busy must keep its data. Problems reach the caller as a PreferenceStoreError, a log
 * entry and notices that are handed out once; PlayerPrefs turns the errors into defaults and
 * false. Tests close a store, often by ending a scope, before they touch its file or open it
 * again.
 */
#include "engine/store/PreferenceStore.h"
#include "tests/engine/AsReader.h"
#include "tests/engine/EnvironmentValue.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/StoreProbe.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;
using Engine::PreferenceStore;

// Reads raw bytes, zero bytes included. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PreferenceStore, StoresReplacesAndDeletesStrings) {
    TempFolder folder;
    // The "nested" folder has not been made, so the store has to create it.
    PreferenceStore store(folder.Path() / "nested" / "prefs.sqlite");
    ASSERT_TRUE(store.IsOpen());
    EXPECT_FALSE(store.Get("a"));
    EXPECT_FALSE(store.Has("a"));

    store.Set("a", "1");
    store.Set("a", "2");
    store.Set("b", "");
    EXPECT_EQ(store.Get("a"), "2");
    EXPECT_TRUE(store.Has("b"));
    EXPECT_EQ(store.Get("b"), "");

    store.Delete("a");
    // Deleting a key that is not there must pass without an exception.
    store.Delete("never there");
    EXPECT_FALSE(store.Has("a"));
    EXPECT_TRUE(store.Has("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.Has("b"));
}

TEST(PreferenceStore, KeysAndValuesAreDataNeverSql) {
    TempFolder folder;
    PreferenceStore store(folder.Path() / "prefs.sqlite");
    // Each string serves as both key and value. The one with an embedded zero byte passes its
    // length, 12, because a string built from a bare pointer would end at that byte.
    const std::string values[] = {
        "x'); DROP TABLE prefs; --",      "\"quoted\" and 'single'",
        std::string("embedded\0nul", 12), "caf\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97",
        std::string(1 << 20, 'q'),        "",
    };
    for (const auto& value : values) {
        store.Set(value, value);
        EXPECT_EQ(store.Get(value), value) << value.substr(0, 40);
    }
    // One row for each value shows that the DROP TABLE text stayed data and that no two keys were
    // merged, for instance by being cut at the zero byte.
    EXPECT_EQ(AskStore(store.Path(), "SELECT count(*) FROM prefs"), std::to_string(std::size(values)));
}

TEST(PreferenceStore, ValuesOutliveTheConnectionAndTheFileIsInWalMode) {
    TempFolder folder;
    fs::path path = folder.Path() / "prefs.sqlite";
    {
        PreferenceStore store(path);
        store.Set("VeskUIRateUsPrefsData", R"({"IsAutomatic":true,"Counter":0,"IsAppRated":false,"Time":0})");
    }
    // The first store closed with its scope, so the value must come from the file. WAL mode is
    // recorded in the file too, which is why a later query can still see it.
    PreferenceStore reopened(path);
    EXPECT_EQ(reopened.Get("VeskUIRateUsPrefsData"),
              R"({"IsAutomatic":true,"Counter":0,"IsAppRated":false,"Time":0})");
    EXPECT_EQ(AskStore(path, "PRAGMA journal_mode"), "wal");
}

// A valid store file with a few keys, then spoiled by spoil.
std::string SpoiledStore(const fs::path& path, void (*spoil)(std::string&)) {
    {
        // Closing the only connection moves the write-ahead log into the main file. Without this
        // scope, ReadFile could miss rows that were still in the log.
        PreferenceStore store(path);
        // 200 values of 500 bytes make about 100,000 bytes, enough pages for the spoilers to hit
        // data well past the header.
        for (int i = 0; i < 200; ++i)
            store.Set("key" + std::to_string(i), std::string(500, char('a' + i % 26)));
    }
    std::string bytes = ReadFile(path);
    spoil(bytes);
    WriteFile(path, bytes);
    return bytes;
}

TEST(PreferenceStore, DamagedFileIsMovedAsideAndAFreshStoreBegins) {
    struct Case {
        const char* name;
        void (*spoil)(std::string&);
    } cases[] = {
        {"text", [](std::string& b) { b = "VeskQuilloLevelPrefsData={\"Level\":3}\n"; }},
        {"zeros", [](std::string& b) { b.assign(8192, '\0'); }},
        {"scribbled header", [](std::string& b) { b.replace(0, 16, "SQLite format 4"); }},
        {"scribbled pages",
         [](std::string& b) {
             // Starts beyond the first 4096 bytes, so the file header stays intact and only later
             // pages are hit, one byte in every 97.
             for (size_t i = 4096 + 8; i < b.size(); i += 97)
                 b[i] = char(0xA5);
         }},
        {"truncated", [](std::string& b) { b.resize(b.size() / 2 + 1000); }},
        // One key's bytes changed: the rows are out of order and look-ups would miss the row, so
        // a save would add a second row under the same key. The quick check passes this file.
        {"key out of order",
         [](std::string& b) {
             // Turns every "key100" into "kex100", wherever the file holds a copy. The length
             // stays the same, so the page layout is untouched, but the key now sorts before its
             // neighbours.
             for (size_t at = b.find("key100"); at != std::string::npos; at = b.find("key100", at + 1))
                 b[at + 2] = 'x';
         }},
        // A header asking for a later file format opens read-only: every save would fail.
        {"header for a later version", [](std::string& b) { b[18] = 3; }},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the ".damaged" name free.
        TempFolder folder;
        fs::path path = folder.Path() / "prefs.sqlite";
        std::string spoiled = SpoiledStore(path, c.spoil);
        // Starts after the file has been prepared, so only messages from opening the spoiled store
        // are counted.
        LogCapture log;

        PreferenceStore store(path);
        ASSERT_TRUE(store.IsOpen()) << c.name;
        // The old file must survive byte for byte, so that nothing in it is lost for good.
        EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.damaged"), spoiled) << c.name;
        // The new store starts empty: even rows that could still be read are not carried over.
        EXPECT_FALSE(store.Has("key1")) << c.name;
        store.Set("after", "fresh");
        EXPECT_EQ(store.Get("after"), "fresh") << c.name;
        EXPECT_TRUE(store.IsWritable()) << c.name;
        // Counts rows because Get would return a value even if a save had added a second row under
        // the same key.
        EXPECT_EQ(AskStore(path, "SELECT count(*) FROM prefs WHERE key = 'after'"), "1") << c.name;
        ASSERT_FALSE(log.Errors.empty()) << c.name;
        EXPECT_NE(log.Errors.back().find("prefs.sqlite.damaged"), std::string::npos) << c.name;
        EXPECT_EQ(store.TakeNotices(), std::vector<std::string>{std::string(PreferenceStore::DamagedNotice)})
            << c.name;
        // Taking the notices empties the list, so the player is told once.
        EXPECT_TRUE(store.TakeNotices().empty()) << c.name;
    }
}

// A store file made by hand with sql.
void MakeStore(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // The ASSERT macros return from the function they stand in, which therefore has to return
    // void; a failure here does not stop the calling test by itself.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// These files are sound SQLite databases, so an integrity check alone would accept them; what
// gives them away is the columns, their types, the missing uniqueness of the key, or the view in
// place of a table.
TEST(PreferenceStore, TableOfAnotherShapeIsDamageNamedAfterTheFile) {
    struct Case {
        const char* name;
        const char* sql;
    } cases[] = {
        {"other columns", "CREATE TABLE prefs (k TEXT, v TEXT); INSERT INTO prefs VALUES ('a', '1');"},
        {"key not unique",
         "CREATE TABLE prefs (key TEXT, value TEXT); INSERT INTO prefs VALUES ('a', '1'), ('a', '2');"},
        {"an extra column", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT, saved INTEGER NOT NULL);"},
        {"numbers for text", "CREATE TABLE prefs (key INTEGER PRIMARY KEY, value BLOB);"},
        {"a view", "CREATE VIEW prefs AS SELECT 'a' AS key, '1' AS value;"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        fs::path path = folder.Path() / "prefs.sqlite";
        MakeStore(path, c.sql);
        LogCapture log;
        PreferenceStore store(path);
        ASSERT_TRUE(store.IsOpen()) << c.name;
        EXPECT_TRUE(fs::exists(folder.Path() / "prefs.sqlite.damaged")) << c.name;
        store.Set("a", "fresh");
        EXPECT_EQ(store.Get("a"), "fresh") << c.name;
        ASSERT_FALSE(log.Errors.empty()) << c.name;
        // The error must name the full path, so that the file can be found from the log.
        EXPECT_NE(log.Errors.back().find(path.string()), std::string::npos) << c.name;
        EXPECT_EQ(store.TakeNotices().size(), 1u) << c.name;
    }
}

TEST(PreferenceStore, TablesThatWorkLikeOursAreKept) {
    // Neither table needs to match the store's own wording: one gets its unique key from a
    // separate index, the other is in lower case and has no rowid. Both hold two text columns with
    // a unique key, and that is enough.
    const char* tables[] = {
        "CREATE TABLE prefs (key TEXT NOT NULL, value TEXT NOT NULL); CREATE UNIQUE INDEX prefs_key ON prefs "
        "(key);",
        "CREATE TABLE prefs (key text primary key not null, value text not null) without rowid;",
    };
    for (const char* table : tables) {
        TempFolder folder;
        fs::path path = folder.Path() / "prefs.sqlite";
        MakeStore(path, (std::string(table) + "INSERT INTO prefs VALUES ('level', '7');").c_str());
        PreferenceStore store(path);
        EXPECT_EQ(store.Get("level"), "7") << table;
        // Replacing an existing row shows that the table can be written as well as read.
        store.Set("level", "8");
        EXPECT_EQ(store.Get("level"), "8") << table;
        EXPECT_FALSE(fs::exists(folder.Path() / "prefs.sqlite.damaged")) << table;
        EXPECT_TRUE(store.TakeNotices().empty()) << table;
    }
}

// Another copy of the game in the middle of a save: the store opens for writing all the same.
TEST(PreferenceStore, StoreBusyWithAnotherWriterStillOpensForWriting) {
    TempFolder folder;
    fs::path path = folder.Path() / "prefs.sqlite";
    { PreferenceStore(path).Set("level", "7"); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and holds it until the rollback below. In WAL
    // mode readers are not blocked by it, so the level can still be read, but no save is tried
    // meanwhile.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        PreferenceStore store(path);
        EXPECT_TRUE(store.IsWritable());
        EXPECT_EQ(store.Get("level"), "7");
        EXPECT_TRUE(store.TakeNotices().empty());
        EXPECT_TRUE(log.Errors.empty());
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// What a reader saw of a store: whether it opened and can write, the stored level, whether a
// save was refused quietly (told before), and the notices, one per line.
std::string ReadAsReader(const fs::path& path) {
    // Packs everything observed into one string, so that the caller can check it with a single
    // comparison.
    LogCapture log;
    PreferenceStore store(path);
    std::string seen = store.IsOpen() ? "open" : "closed: " + store.Problem();
    seen += store.IsWritable() ? " writable" : " read-only";
    seen += " level=" + store.Get("level").value_or("none");
    // The second attempt shows that a repeated save is refused again without another warning or
    // notice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            store.Set("level", "9");
            seen += " saved";
        } catch (const Engine::PreferenceStoreError& error) {
            // Told() marks an error the player already has a notice for; anything else is spelled
            // out so that it shows up in the comparison.
            seen += error.Told() ? " refused" : std::string(" failed: ") + error.what();
        }
    }
    for (const auto& notice : store.TakeNotices())
        seen += "\n" + notice;
    seen +=
        "\nwarnings=" + std::to_string(log.Warnings.size()) + " errors=" + std::to_string(log.Errors.size());
    return seen;
}

TEST(PreferenceStore, StoreThatCanOnlyBeReadIsReadAndSaysOnceThatNothingIsSaved) {
    struct Case {
        const char* name;
        // The folder counts as well as the file, because SQLite creates its log files beside the
        // database and cannot save without them.
        bool folderWritable, fileWritable;
    } cases[] = {
        {"file", true, false},
        {"folder", false, true},
        {"both", false, false},
    };
    const std::string expected = "open read-only level=7 refused refused\n" +
                                 std::string(PreferenceStore::ReadOnlyNotice) + "\nwarnings=1 errors=0";
    for (const auto& c : cases) {
        TempFolder folder;
        fs::path path = folder.Path() / "prefs.sqlite";
        { PreferenceStore(path).Set("level", "7"); }
        // The store was filled and closed first, while everything could still be written.
        OpenToReaders(folder.Path(), c.folderWritable, c.fileWritable, path);
        EXPECT_EQ(AsReader([&] { return ReadAsReader(path); }), expected) << c.name;
        // Gives the permissions back, so that the file can be opened normally again and the value
        // proved unchanged.
        OpenToReaders(folder.Path(), true, true, path);
        EXPECT_EQ(PreferenceStore(path).Get("level"), "7") << c.name;
    }
}

TEST(PreferenceStore, FullDiskKeepsWhatIsStoredAndSaysOnce) {
    TempFolder folder;
    fs::path path = folder.Path() / "prefs.sqlite";
    {
        PreferenceStore store(path);
        store.Set("level", "7");
        // Stops the database from growing, which makes a 64 KiB value fail as it would on a full
        // disk.
        store.LimitToCurrentSizeForTests();
        LogCapture log;
        for (int attempt = 0; attempt < 3; ++attempt) {
            try {
                store.Set("level", std::string(64 << 10, 'x'));
                // Reached only if Set did not throw.
                ADD_FAILURE() << "a write past the limit succeeded";
            } catch (const Engine::PreferenceStoreError& error) {
                EXPECT_TRUE(error.Told());
            }
        }
        EXPECT_EQ(store.Get("level"), "7");
        // Three failed saves give one notice and one warning, though each of them still throws.
        EXPECT_EQ(store.TakeNotices(),
                  std::vector<std::string>{std::string(PreferenceStore::DiskFullNotice)});
        EXPECT_EQ(log.Warnings.size(), 1u);
        EXPECT_TRUE(log.Errors.empty());
    }
    // Read through a new connection, so the old value is known to be in the file and not just in
    // the first store's memory.
    EXPECT_EQ(PreferenceStore(path).Get("level"), "7");
}

TEST(PreferenceStore, SecondDamageKeepsTheFirstDamagedFile) {
    TempFolder folder;
    fs::path path = folder.Path() / "prefs.sqlite";
    LogCapture log;
    WriteFile(path, "first garbage, long enough to be a file header of some sort");
    { PreferenceStore store(path); }
    // Overwrites the fresh store that the first opening left behind. The second damaged file then
    // has to take the name ending in ".2", as the first name is in use.
    WriteFile(path, "second garbage, long enough to be a file header of some sort");
    PreferenceStore store(path);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.damaged").substr(0, 5), "first");
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.damaged.2").substr(0, 6), "second");
}

TEST(PreferenceStore, StoreThatCannotOpenReportsInsteadOfDestroying) {
    TempFolder folder;
    fs::path path = folder.Path() / "prefs.sqlite";
    fs::create_directory(path); // a folder where the file should be: not damage, nothing is moved
    LogCapture log;
    PreferenceStore store(path);
    // The constructor does not throw when opening fails; the failure shows in IsOpen, and then in
    // an exception from each read or write.
    EXPECT_FALSE(store.IsOpen());
    EXPECT_THROW(store.Get("a"), Engine::PreferenceStoreError);
    EXPECT_THROW(store.Set("a", "1"), Engine::PreferenceStoreError);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(fs::exists(folder.Path() / "prefs.sqlite.damaged"));
    EXPECT_FALSE(log.Errors.empty());

    // The same unusable path through PlayerPrefs: reads give the caller's default and writes give
    // false, so game code needs no exception handling.
    ASSERT_FALSE(PlayerPrefs::ResetForTests(path));
    EXPECT_EQ(PlayerPrefs::GetString("a", "fallback"), "fallback");
    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_FALSE(PlayerPrefs::SetString("a", "1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Close();
}

class PlayerPrefsTest : public testing::Test {
protected:
    // PlayerPrefs is static and shared by all tests, so each one points it at a file of its own.
    // TearDown closes it before the folder member is destroyed.
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::ResetForTests(_folder.Path() / "prefs.sqlite")); }
    void TearDown() override { PlayerPrefs::Close(); }
    TempFolder _folder;
};

TEST_F(PlayerPrefsTest, StringsAndIntegersWithDefaults) {
    EXPECT_EQ(PlayerPrefs::GetString("missing", "dflt"), "dflt");
    EXPECT_TRUE(PlayerPrefs::SetString("name", "Quillo"));
    EXPECT_EQ(PlayerPrefs::GetString("name", "dflt"), "Quillo");
    EXPECT_TRUE(PlayerPrefs::SetInt("level", -42));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), -42);
    // Integers are kept as decimal text, so the same key can be read either way.
    EXPECT_EQ(PlayerPrefs::GetString("level"), "-42");
    EXPECT_TRUE(PlayerPrefs::HasKey("level"));
    EXPECT_TRUE(PlayerPrefs::DeleteKey("level"));
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_TRUE(fs::exists(_folder.Path() / "prefs.sqlite"));
}

TEST_F(PlayerPrefsTest, IntegerReadOfTextThatIsNoIntegerGivesTheDefault) {
    // The whole text must be a number that fits an int: 2147483647 is the largest, and one more
    // gives the default 5. A leading space, trailing letters or a fraction also give 5, not the
    // part that could be parsed.
    struct Case {
        const char* stored;
        int expected;
    } cases[] = {
        {"12", 12}, {"-3", -3}, {"2147483647", 2147483647}, {"2147483648", 5}, {"", 5}, {"12abc", 5},
        {" 12", 5}, {"1.5", 5}, {"{\"Level\":1}", 5},
    };
    for (const auto& c : cases) {
        PlayerPrefs::SetString("k", c.stored);
        EXPECT_EQ(PlayerPrefs::GetInt("k", 5), c.expected) << c.stored;
    }
}

TEST(PlayerPrefsPath, SaveDirThenXdgDataHomeThenHome) {
    struct Case {
        const char* saveDir;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/tmp/profile2", "/xdg", "/home/p", "/tmp/profile2/prefs.sqlite"},
        {nullptr, "/xdg", "/home/p", "/xdg/quillo/prefs.sqlite"},
        {"", "/xdg", "/home/p", "/xdg/quillo/prefs.sqlite"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/quillo/prefs.sqlite"},
        {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/quillo/prefs.sqlite"},
    };
    for (const auto& c : cases) {
        // These three live for one pass of the loop, so each case sets up its own environment.
        EnvironmentValue saveDir("QUILLO_SAVE_DIR", c.saveDir);
        EnvironmentValue xdg("XDG_DATA_HOME", c.xdg);
        EnvironmentValue home("HOME", c.home);
        // The save folder is used as it stands, while the other two get a subfolder for the game.
        // A relative XDG_DATA_HOME is passed over in favour of HOME.
        EXPECT_EQ(PlayerPrefs::DefaultPath(), c.expected);
    }
}

TEST(PlayerPrefsPath, SaveDirOptionOpensItsOwnFile) {
    TempFolder folder;
    // Takes a folder, not a file; the file name is added to it, and the folder need not exist yet.
    ASSERT_TRUE(PlayerPrefs::OpenSaveDir(folder.Path() / "second profile"));
    PlayerPrefs::SetString("k", "v");
    EXPECT_EQ(PlayerPrefs::Store().Path(), folder.Path() / "second profile" / "prefs.sqlite");
    // Closed first, so the direct store below reads what reached the file.
    PlayerPrefs::Close();
    PreferenceStore direct(folder.Path() / "second profile" / "prefs.sqlite");
    EXPECT_EQ(direct.Get("k"), "v");
}

} // namespace
