#include "engine/store/PreferenceStore.h"
#include "tests/engine/EnvironmentValue.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/StoreProbe.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Engine::PlayerPrefs;
using Engine::PreferenceStore;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(PreferenceStore, StoresReplacesAndDeletesStrings) {
    TempFolder folder;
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
    store.Delete("never there");
    EXPECT_FALSE(store.Has("a"));
    EXPECT_TRUE(store.Has("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.Has("b"));
}

TEST(PreferenceStore, KeysAndValuesAreDataNeverSql) {
    TempFolder folder;
    PreferenceStore store(folder.Path() / "prefs.sqlite");
    const std::string values[] = {
        "x'); DROP TABLE prefs; --",      "\"quoted\" and 'single'",
        std::string("embedded\0nul", 12), "caf\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97",
        std::string(1 << 20, 'q'),        "",
    };
    for (const auto& value : values) {
        store.Set(value, value);
        EXPECT_EQ(store.Get(value), value) << value.substr(0, 40);
    }
    EXPECT_EQ(AskStore(store.Path(), "SELECT count(*) FROM prefs"), std::to_string(std::size(values)));
}

TEST(PreferenceStore, ValuesOutliveTheConnectionAndTheFileIsInWalMode) {
    TempFolder folder;
    fs::path path = folder.Path() / "prefs.sqlite";
    {
        PreferenceStore store(path);
        store.Set("VeskUIRateUsPrefsData", R"({"IsAutomatic":true,"Counter":0,"IsAppRated":false,"Time":0})");
    }
    PreferenceStore reopened(path);
    EXPECT_EQ(reopened.Get("VeskUIRateUsPrefsData"),
              R"({"IsAutomatic":true,"Counter":0,"IsAppRated":false,"Time":0})");
    EXPECT_EQ(AskStore(path, "PRAGMA journal_mode"), "wal");
}

// A valid store file with a few keys, then spoiled by spoil.
std::string SpoiledStore(const fs::path& path, void (*spoil)(std::string&)) {
    {
        PreferenceStore store(path);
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
             for (size_t i = 4096 + 8; i < b.size(); i += 97)
                 b[i] = char(0xA5);
         }},
        {"truncated", [](std::string& b) { b.resize(b.size() / 2 + 1000); }},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        fs::path path = folder.Path() / "prefs.sqlite";
        std::string spoiled = SpoiledStore(path, c.spoil);
        LogCapture log;

        PreferenceStore store(path);
        ASSERT_TRUE(store.IsOpen()) << c.name;
        EXPECT_EQ(ReadFile(folder.Path() / "prefs.sqlite.damaged"), spoiled) << c.name;
        EXPECT_FALSE(store.Has("key1")) << c.name;
        store.Set("after", "fresh");
        EXPECT_EQ(store.Get("after"), "fresh") << c.name;
        ASSERT_FALSE(log.Errors.empty()) << c.name;
        EXPECT_NE(log.Errors.back().find("prefs.sqlite.damaged"), std::string::npos) << c.name;
    }
}

TEST(PreferenceStore, SecondDamageKeepsTheFirstDamagedFile) {
    TempFolder folder;
    fs::path path = folder.Path() / "prefs.sqlite";
    LogCapture log;
    WriteFile(path, "first garbage, long enough to be a file header of some sort");
    { PreferenceStore store(path); }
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
    EXPECT_FALSE(store.IsOpen());
    EXPECT_THROW(store.Get("a"), Engine::PreferenceStoreError);
    EXPECT_THROW(store.Set("a", "1"), Engine::PreferenceStoreError);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(fs::exists(folder.Path() / "prefs.sqlite.damaged"));
    EXPECT_FALSE(log.Errors.empty());

    ASSERT_FALSE(PlayerPrefs::ResetForTests(path));
    EXPECT_EQ(PlayerPrefs::GetString("a", "fallback"), "fallback");
    EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
    EXPECT_FALSE(PlayerPrefs::SetString("a", "1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Close();
}

class PlayerPrefsTest : public testing::Test {
protected:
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
        EnvironmentValue saveDir("QUILLO_SAVE_DIR", c.saveDir);
        EnvironmentValue xdg("XDG_DATA_HOME", c.xdg);
        EnvironmentValue home("HOME", c.home);
        EXPECT_EQ(PlayerPrefs::DefaultPath(), c.expected);
    }
}

TEST(PlayerPrefsPath, SaveDirOptionOpensItsOwnFile) {
    TempFolder folder;
    ASSERT_TRUE(PlayerPrefs::OpenSaveDir(folder.Path() / "second profile"));
    PlayerPrefs::SetString("k", "v");
    EXPECT_EQ(PlayerPrefs::Store().Path(), folder.Path() / "second profile" / "prefs.sqlite");
    PlayerPrefs::Close();
    PreferenceStore direct(folder.Path() / "second profile" / "prefs.sqlite");
    EXPECT_EQ(direct.Get("k"), "v");
}

} // namespace
