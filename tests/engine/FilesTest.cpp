/*
 * Checks reading and writing of whole files, reading through file URLs, and the rules that keep
 * data names inside a root folder. Each test that touches the disk works in its own temporary
 * folder. Failures come in different forms: plain paths throw FileError, the Try variant gives no
 * value, and refused or missing URLs give empty text with a warning. The last test follows the
 * data root through its sources in order of precedence.
 */
#include "engine/io/Files.h"
#include "engine/io/DataPath.h"
#include "tests/engine/EnvironmentValue.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Engine::Files;

// Reads through a plain stream instead of Files, so a byte order mark or any other change made on
// writing would show up. A file that can't be opened gives an empty string.
std::string RawBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FilesWrite, CreatesFoldersAndWritesUtf8WithoutByteOrderMark) {
    TempFolder folder;
    fs::path path = folder.Path() / "Levels" / "Updated" / "LevelData_1_50.json";
    Files::WriteAllText(path, "{\"Name\":\"caf\xC3\xA9\"}");
    EXPECT_EQ(RawBytes(path), "{\"Name\":\"caf\xC3\xA9\"}");
    EXPECT_EQ(Files::ReadAllText(path.string()), "{\"Name\":\"caf\xC3\xA9\"}");
}

TEST(FilesWrite, ReplacesTheFileKeepingItsModeAndLeavesNoTemporaryFile) {
    TempFolder folder;
    fs::path path = folder.Path() / "level.json";
    // The first text is longer than the second, so a write that failed to shorten the file would
    // leave a tail behind.
    Files::WriteAllText(path, "old and longer");
    // This mode differs from what a new file gets under the usual umask, so it survives only if
    // the replacement copies it.
    chmod(path.c_str(), 0640);
    Files::WriteAllText(path, "new");
    EXPECT_EQ(RawBytes(path), "new");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permission bits together with setuid, setgid
    // and sticky.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // The folder holds only level.json; a leftover temporary file would make the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(FilesWrite, FailedWriteThrowsAndLeavesNothingBehind) {
    TempFolder folder;
    fs::create_directory(folder.Path() / "taken");
    Files::WriteAllText(folder.Path() / "plain", "x");
    struct Case {
        fs::path path;
        const char* why;
    } cases[] = {
        {folder.Path() / "taken", "a folder is in the way"},
        {folder.Path() / "plain" / "inside.json", "a file is where the folder should be"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(Files::WriteAllText(c.path, "data"), Engine::FileError) << c.why;
        EXPECT_TRUE(fs::is_directory(folder.Path() / "taken")) << c.why;
        EXPECT_EQ(RawBytes(folder.Path() / "plain"), "x") << c.why;
        // The two entries are the folder and the plain file made above, so a partial or temporary
        // file from the failed write would be counted as a third.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2) << c.why;
    }
}

TEST(FilesRead, BytesAsWrittenAndTextWithoutByteOrderMark) {
    TempFolder folder;
    // The explicit length keeps the zero byte from ending the string. Six bytes are the three of
    // the mark plus the brace, the zero and 0xFF; the closing brace lies beyond the count.
    std::string binary("\xEF\xBB\xBF{\0\xFF}", 6);
    Files::WriteAllBytes(folder.Path() / "f", binary.data(), binary.size());
    std::vector<std::uint8_t> bytes = Files::ReadAllBytes(folder.Path() / "f");
    // Reading bytes returns the mark untouched; only the two text readers below drop it.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
    EXPECT_EQ(Files::ReadAllText((folder.Path() / "f").string()), std::string("{\0\xFF}", 3));
    EXPECT_EQ(Files::TryReadAllText(folder.Path() / "f"), std::string("{\0\xFF}", 3));
}

TEST(FilesRead, MissingLocalFileThrowsNamingIt) {
    TempFolder folder;
    std::string missing = (folder.Path() / "LevelData_51_100.json").string();
    try {
        Files::ReadAllText(missing);
        FAIL() << "no error";
    } catch (const Engine::FileError& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
    // A folder is an error for reading, just like a missing file.
    EXPECT_THROW(Files::ReadAllBytes(folder.Path()), Engine::FileError);
    EXPECT_FALSE(Files::TryReadAllText(missing));
}

TEST(FilesRead, ExistsOnlyForFiles) {
    TempFolder folder;
    // An empty file still exists, so the check can't depend on its size.
    Files::WriteAllText(folder.Path() / "a", "");
    EXPECT_TRUE(Files::Exists(folder.Path() / "a"));
    EXPECT_FALSE(Files::Exists(folder.Path()));
    EXPECT_FALSE(Files::Exists(folder.Path() / "b"));
}

TEST(FilesRead, UrlsServeOnlyLocalFiles) {
    TempFolder folder;
    Files::WriteAllText(folder.Path() / "with space.json", "[1]");
    std::string local = (folder.Path() / "with%20space.json").string();
    struct Case {
        std::string url;
        std::string text;
    } cases[] = {
        {"file://" + local, "[1]"},
        {"FILE://localhost" + local, "[1]"},
        {"file://" + (folder.Path() / "with space.json").string(), "[1]"},
        {"file://" + (folder.Path() / "missing.json").string(), ""},
        {"file://example.com" + local, ""},
        {"file://relative/with%20space.json", ""},
        {"file://" + local + "%zz", ""},
        {"file://" + local + "%00", ""},
        {"http://example.com/LevelData_1_50.json", ""},
        {"https://example.com/LevelData_1_50.json", ""},
        {"jar:file://" + local, ""},
    };
    for (const auto& c : cases) {
        // A new capture for each case starts the warning count at zero.
        LogCapture log;
        EXPECT_EQ(Files::ReadAllText(c.url), c.text) << c.url;
        // Empty text marks a case that must fail, and such a case has to warn exactly once; a
        // successful read warns not at all.
        EXPECT_EQ(log.Warnings.size(), c.text.empty() ? 1u : 0u) << c.url;
    }
}

TEST(FilesCombine, NamesStayInsideTheRoot) {
    // Dots are resolved before the check, so Updated/../ stays inside, while a/../../b steps into
    // a, back to the root and then above it. Names that amount to the root itself, absolute paths
    // and names holding a zero byte give no path.
    struct Case {
        std::string name;
        std::optional<fs::path> expected;
    } cases[] = {
        {"LevelData_1_50.json", fs::path("/data/LevelData_1_50.json")},
        {"Updated/LevelData_1_50.json", fs::path("/data/Updated/LevelData_1_50.json")},
        {"Updated/../LevelData_1_50.json", fs::path("/data/LevelData_1_50.json")},
        {"./a", fs::path("/data/a")},
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"../prefs.sqlite", std::nullopt},
        {"a/../../b", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Files::CombineInside("/data", c.name), c.expected) << c.name;
}

TEST(DataPathTest, OptionThenEnvironmentThenNextToTheExecutable) {
    // Clears any folder set earlier in the same process, which would otherwise outrank the
    // environment.
    Engine::DataPath::ResetForTests();
    {
        EnvironmentValue unset("QUILLO_DATA_DIR", nullptr);
        EXPECT_EQ(Engine::DataPath::Root(), fs::read_symlink("/proc/self/exe").parent_path() / "data");
    }
    {
        EnvironmentValue set("QUILLO_DATA_DIR", "/opt/quillo/data");
        // No reset happens between the two blocks, so the root must follow the variable's present
        // value and not one remembered from the first call.
        EXPECT_EQ(Engine::DataPath::Root(), "/opt/quillo/data");
        EXPECT_EQ(Engine::DataPath::Combine("LocalizationData.json"),
                  fs::path("/opt/quillo/data/LocalizationData.json"));
        EXPECT_EQ(Engine::DataPath::Combine("../secret"), std::nullopt);
        // The variable is still set here, so this shows that the option wins over it.
        Engine::DataPath::SetDataDir("/from/option");
        EXPECT_EQ(Engine::DataPath::Root(), "/from/option");
    }
    // The chosen folder outlives this test, so it is cleared for those that run after it.
    Engine::DataPath::ResetForTests();
}

} // namespace
