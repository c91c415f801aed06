// The generator gives the same bytes on every run, and says how it is used.
#include "tests/assets/AssetFiles.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

namespace fs = std::filesystem;
using Testing::DataDir;
using Testing::GeneratorPath;
using Testing::ReadBytes;

int RunGenerator(const std::string& arguments) {
    std::string command = "\"" + GeneratorPath().string() + "\" " + arguments + " > /dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        _out = fs::temp_directory_path() / ("quillo-assets-test-" + std::to_string(::getpid()));
        fs::remove_all(_out);
    }
    void TearDown() override { fs::remove_all(_out); }

    fs::path _out;
};

// The build's data folder was drawn by this same generator from the same sources; a fresh run
// must give every file byte for byte.
TEST_F(GeneratorTest, FreshRunMatchesTheBuildOutputByteForByte) {
    ASSERT_TRUE(fs::exists(GeneratorPath())) << GeneratorPath();
    ASSERT_EQ(RunGenerator("--out \"" + _out.string() + "\" --threads 3"), 0);
    int compared = 0;
    for (const char* folder : {"sprites", "picturesets", "sounds"}) {
        for (const auto& entry : fs::recursive_directory_iterator(DataDir() / folder)) {
            if (!entry.is_regular_file()) continue;
            fs::path relative = fs::relative(entry.path(), DataDir());
            ASSERT_TRUE(fs::exists(_out / relative)) << relative;
            EXPECT_TRUE(ReadBytes(entry.path()) == ReadBytes(_out / relative)) << relative << " differs";
            ++compared;
        }
    }
    EXPECT_GT(compared, 26 * 30 + 34);
    EXPECT_TRUE(fs::exists(_out / "assets.stamp"));
}

TEST_F(GeneratorTest, UsageAndBadArguments) {
    EXPECT_EQ(RunGenerator("--help"), 0);
    EXPECT_EQ(RunGenerator(""), 2) << "--out is required";
    EXPECT_EQ(RunGenerator("--out"), 2) << "--out needs a folder";
    EXPECT_EQ(RunGenerator("--out x --threads none"), 2);
    EXPECT_EQ(RunGenerator("--frobnicate"), 2);
}

// A broken source list fails the run and leaves no stamp, so the build tries again.
TEST_F(GeneratorTest, MissingSourcesFailWithoutStamp) {
    fs::path empty = _out / "empty-source";
    fs::create_directories(empty);
    EXPECT_EQ(RunGenerator("--out \"" + (_out / "data").string() + "\" --source \"" + empty.string() + "\""),
              1);
    EXPECT_FALSE(fs::exists(_out / "data" / "assets.stamp"));
}

} // namespace
