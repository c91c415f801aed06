/*
 * Checks saving and loading JSON through real files in a temporary folder. Expected contents are
 * compared byte for byte, so encoding, key order and leftovers all count. Plain paths report
 * trouble by throwing, whereas URLs that cannot be served give an empty result and a warning.
 */
#include "framework/io/FileSystem.h"

#include "engine/io/Files.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Vesk::IO::FileSystem;

struct LevelRows {
    int ID = 0;
    std::vector<std::vector<int>> Rows;
    std::string Title;
    // One visitor function names the fields for both saving and loading. The golden text has its
    // keys in the order of these calls, so reordering them would break the comparison.
    template <class V> void Fields(V& v) {
        v("ID", ID);
        v("Rows", Rows);
        v("Title", Title);
    }
};

struct LevelFile {
    std::vector<LevelRows> Levels;
    template <class V> void Fields(V& v) { v("Levels", Levels); }
};

constexpr const char* Golden = R"({"Levels":[{"ID":7,"Rows":[[1,0,2],[3]],"Title":"Café ☕"}]})";

// Binary mode keeps line ends and any byte order mark as they are on disk. A file that cannot be
// opened gives an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class FileSystemFixture : public ::testing::Test {
protected:
    // Some tests cause warnings on purpose, so log output to stderr is off while they run. The
    // switch is shared, hence the matching call in TearDown.
    void SetUp() override { Engine::Log::SetStderrEnabled(false); }
    void TearDown() override { Engine::Log::SetStderrEnabled(true); }
    Testing::TempFolder _folder;
    Testing::LogCapture _log;
};

TEST_F(FileSystemFixture, SaveCreatesTheFolderAndWritesUtf8WithoutAByteOrderMark) {
    LevelFile file;
    file.Levels.push_back({7, {{1, 0, 2}, {3}}, "Café ☕"});
    // Two folder levels are missing at this point, so Save has to create both.
    fs::path path = _folder.Path() / "Levels" / "Updated" / "LevelData_1_50.json";
    FileSystem::Save(path.string(), file);
    EXPECT_EQ(Bytes(path), Golden);
    auto loaded = FileSystem::Load<LevelFile>(path.string());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Engine::ToJsonText(*loaded), Golden);
}

TEST_F(FileSystemFixture, SaveReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    fs::path path = _folder.Path() / "level.json";
    // The old content is much longer than the new, so any part not replaced would show. The
    // unnamed stream closes at the end of the statement, before Save runs.
    std::ofstream(path) << std::string(4096, 'x');
    FileSystem::Save(path.string(), LevelFile{});
    EXPECT_EQ(Bytes(path), R"({"Levels":[]})");
    std::vector<fs::path> entries(fs::directory_iterator(_folder.Path()), fs::directory_iterator());
    EXPECT_EQ(entries, std::vector<fs::path>{path});
}

TEST_F(FileSystemFixture, LoadReadsAByteOrderMarkedFileAndGivesNothingForAnEmptyOne) {
    fs::path marked = _folder.Path() / "marked.json";
    std::ofstream(marked, std::ios::binary) << "\xEF\xBB\xBF" << Golden;
    EXPECT_EQ(Engine::ToJsonText(*FileSystem::Load<LevelFile>(marked.string())), Golden);
    fs::path empty = _folder.Path() / "empty.json";
    // Opening the stream is enough to create the file, which stays at zero bytes.
    std::ofstream(empty).flush();
    EXPECT_EQ(FileSystem::Load<LevelFile>(empty.string()), nullptr);
}

TEST_F(FileSystemFixture, MissingLocalFileAndBadTextAreErrorsForTheCaller) {
    EXPECT_THROW(FileSystem::Load<LevelFile>((_folder.Path() / "none.json").string()), Engine::FileError);
    fs::path bad = _folder.Path() / "bad.json";
    // The text is valid JSON, but ID is an int, so the error comes from the type of the value.
    std::ofstream(bad) << R"({"Levels":[{"ID":"seven"}]})";
    EXPECT_THROW(FileSystem::Load<LevelFile>(bad.string()), Vesk::Serialization::SerializationError);
}

struct UrlCase {
    const char* Name;
    std::string Url;
    bool Served;
};

TEST_F(FileSystemFixture, OnlyFileUrlsAreServed) {
    fs::path path = _folder.Path() / "a level.json";
    std::ofstream(path) << Golden;
    const UrlCase cases[] = {
        {"FileUrl", "file://" + _folder.Path().string() + "/a%20level.json", true},
        {"FileUrlOfAMissingFile", "file://" + _folder.Path().string() + "/none.json", false},
        {"Http", "http://example.com/level.json", false},
        {"Https", "https://example.com/level.json", false},
        {"OtherScheme", "jar:file://" + path.string(), false},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.Name);
        _log.Clear();
        EXPECT_EQ(FileSystem::ReadAllText(c.Url), c.Served ? Golden : "");
        // Counted before Load is called on the same URL, so the one warning belongs to
        // ReadAllText.
        EXPECT_EQ(_log.Lines(Engine::LogLevel::Warning).size(), c.Served ? 0u : 1u);
        auto loaded = FileSystem::Load<LevelFile>(c.Url);
        EXPECT_EQ(loaded != nullptr, c.Served);
    }
}

} // namespace
