#pragma once
// The program's command line:
//   --data-dir PATH         the packaged data folder (default: "data" next to the program)
//   --save-dir PATH         where the player's preferences live (default: the user's data folder)
//   --window WxH            the frame size in pixels (default 540x960)
//   --headless-frames N     run N frames on the fixed 1/60 s clock with no window, then stop
//   --screenshot PATH       with --headless-frames: save the last frame (.png or .jpg)
//   --pointer-script STEPS  a scripted player: pointer steps, keys and window changes at frames
//   --help                  explain the options
// Values may follow the option or be joined to it with '=' (--window=720x1280).
#include "engine/render/Display.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AppOptions {
    std::optional<std::filesystem::path> DataDir;
    std::optional<std::filesystem::path> SaveDir;
    int WindowWidth = DisplayOptions::DefaultWidth;
    int WindowHeight = DisplayOptions::DefaultHeight;
    int HeadlessFrames = 0; // 0: a window until it is closed
    std::optional<std::filesystem::path> ScreenshotPath;
    // The game reads the steps; the engine only carries them.
    std::optional<std::string> PointerScript;
    bool Help = false;

    bool Headless() const { return HeadlessFrames > 0; }
};

struct ParsedOptions {
    AppOptions Options;
    std::string Error; // empty when the command line was understood
    bool Ok() const { return Error.empty(); }
};

class CommandLine {
public:
    // The arguments after the program's name.
    static ParsedOptions Parse(const std::vector<std::string>& args);
    static ParsedOptions Parse(int argc, char** argv);
    static std::string Usage(std::string_view program);
};

} // namespace Engine
