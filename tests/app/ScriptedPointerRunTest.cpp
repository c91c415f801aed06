// The program played by a scripted pointer, as the tests and tools drive it without a person: a
// script that cannot be read stops the start with its reason, and a run with a script plays the
// level headless to its last frame and saves the frame.
#include "tests/app/ProgramRun.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Testing::ProgramResult;
using Testing::ProgramRun;

class ScriptedPointerRun : public testing::Test {
protected:
    ProgramRun Headless(int frames, std::vector<std::string> more) {
        ProgramRun run;
        run.Args = {"--save-dir", (_folder.Path() / "save").string(), "--headless-frames",
                    std::to_string(frames)};
        run.Args.insert(run.Args.end(), more.begin(), more.end());
        return run;
    }
    TempFolder _folder;
};

TEST_F(ScriptedPointerRun, AScriptThatCannotBeReadStopsTheStartWithItsReason) {
    const ProgramResult written = Headless(3, {"--pointer-script", "10:tap:2,3"}).Run();
    EXPECT_EQ(written.ExitCode, 2) << written.Stderr;
    EXPECT_NE(written.Stderr.find("--pointer-script"), std::string::npos) << written.Stderr;
    EXPECT_NE(written.Stderr.find("press, move or release"), std::string::npos) << written.Stderr;

    const fs::path missing = _folder.Path() / "missing.txt";
    const ProgramResult file = Headless(3, {"--pointer-script", missing.string()}).Run();
    EXPECT_EQ(file.ExitCode, 2) << file.Stderr;
    EXPECT_NE(file.Stderr.find(missing.string()), std::string::npos) << file.Stderr;
}

TEST_F(ScriptedPointerRun, ARunWithAScriptFilePlaysToItsLastFrame) {
    const fs::path script = _folder.Path() / "drag.txt";
    std::ofstream(script) << "# Play on the menu, then a drag along the bottom row\n"
                             "20:press:@270,508 22:release:@270,508\n"
                             "120:press:0,5\n122:move:1,5\n124:move:2,5\n150:release:2,5\n";
    const fs::path shot = _folder.Path() / "played.png";
    const ProgramResult result =
        Headless(240, {"--pointer-script", script.string(), "--screenshot", shot.string()}).Run();
    EXPECT_FALSE(result.TimedOut);
    EXPECT_EQ(result.ExitCode, 0) << result.Stderr;
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_EQ(result.Stderr.find("no level is built"), std::string::npos) << "every board step found its board";
}

} // namespace
