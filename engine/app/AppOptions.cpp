/*
 * Turns the program's arguments into an AppOptions, or into an error sentence for the user. The
 * argc/argv form of Parse only gathers strings and hands them to the Parse that walks the list,
 * which splits off a joined value, finds each option's value, checks it and stores it. The first
 * bad argument ends the walk, so Options may then be partly filled and a caller should look at
 * Ok() first.
 */
#include "engine/app/AppOptions.h"

#include <charconv>

namespace Engine {

namespace {

constexpr int MinWindowSide = 64;
constexpr int MaxWindowSide = 16384;
// At 1/60 s a frame this is about 46 hours of game time.
constexpr int MaxHeadlessFrames = 10'000'000;

// True only when the whole text is one number that fits an int. from_chars takes no leading space
// or plus sign, stops at the first foreign character and reports overflow, so "12a" fails on the
// end check and "99999999999" on the error.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number. width may already be written when height fails, so the caller passes locals
// and copies them after its checks.
bool ParseWindow(std::string_view text, int& width, int& height) {
    auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    return ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height);
}

} // namespace

ParsedOptions CommandLine::Parse(const std::vector<std::string>& args) {
    ParsedOptions result;
    AppOptions& o = result.Options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> joined;
        // Only names starting with two dashes are split, and at the first '=', so
        // "--window=720x1280" becomes "--window" and "720x1280", and a path may hold further '='
        // signs. The value must be copied before resize cuts it off.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            joined = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "--help" || name == "-h") {
            // The walk goes on after help, so a bad argument further along still gives an error.
            o.Help = true;
            continue;
        }
        // Settled before a value is fetched, so an unknown option is reported as unknown, not as
        // lacking a value. A new option that takes a value has to be named here as well as in the
        // chain below.
        bool takesValue = name == "--data-dir" || name == "--save-dir" || name == "--window" ||
                          name == "--headless-frames" || name == "--screenshot" || name == "--pointer-script";
        if (!takesValue) {
            result.Error = name.rfind("-", 0) == 0 ? "Unknown option " + name + "."
                                                   : "Unexpected argument " + name + ".";
            return result;
        }
        std::string value;
        if (joined) {
            value = *joined;
        } else if (i + 1 < args.size()) {
            // Stepping i here keeps the loop from reading the value as the next option.
            value = args[++i];
        } else {
            result.Error = name + " needs a value.";
            return result;
        }
        if (value.empty()) {
            result.Error = name + " needs a value.";
            return result;
        }
        if (name == "--data-dir") {
            o.DataDir = value;
        } else if (name == "--save-dir") {
            o.SaveDir = value;
        } else if (name == "--screenshot") {
            // Checked now so that a wrong ending is known before any frame is run.
            if (!Display::ScreenshotFormatOf(value)) {
                result.Error = "--screenshot writes .png or .jpg files, not " + value + ".";
                return result;
            }
            o.ScreenshotPath = value;
        } else if (name == "--pointer-script") {
            o.PointerScript = value;
        } else if (name == "--window") {
            int w = 0, h = 0;
            if (!ParseWindow(value, w, h) || w < MinWindowSide || h < MinWindowSide || w > MaxWindowSide ||
                h > MaxWindowSide) {
                result.Error = "--window wants WIDTHxHEIGHT in pixels, each from " +
                               std::to_string(MinWindowSide) + " to " + std::to_string(MaxWindowSide) +
                               " (for example 540x960), not " + value + ".";
                return result;
            }
            o.WindowWidth = w;
            o.WindowHeight = h;
        } else if (name == "--headless-frames") {
            int frames = 0;
            // Zero is refused because HeadlessFrames 0 stands for a window run.
            if (!ParseInt(value, frames) || frames < 1 || frames > MaxHeadlessFrames) {
                result.Error = "--headless-frames wants a whole number of frames from 1 to " +
                               std::to_string(MaxHeadlessFrames) + ", not " + value + ".";
                return result;
            }
            o.HeadlessFrames = frames;
        }
    }
    // Waits for the end of the list because the two options may come in either order.
    if (o.ScreenshotPath && !o.Headless() && !o.Help) result.Error = "--screenshot needs --headless-frames.";
    return result;
}

ParsedOptions CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args);
}

// The text is literal apart from the program's name: defaults such as 540x960 are not read from
// the constants, so a changed option or default must be changed here too.
std::string CommandLine::Usage(std::string_view program) {
    std::string p(program);
    return "Usage: " + p +
           " [options]\n"
           "\n"
           "Quillo, a sliding picture-tile puzzle. With no options it opens a window.\n"
           "\n"
           "Options:\n"
           "  --data-dir PATH        the game's data folder (default: the \"data\" folder next to\n"
           "                         the program, or $QUILLO_DATA_DIR when set)\n"
           "  --save-dir PATH        the folder for the player's saved preferences (default:\n"
           "                         $QUILLO_SAVE_DIR, else $XDG_DATA_HOME/quillo, else\n"
           "                         ~/.local/share/quillo)\n"
           "  --window WxH           the size of the picture in pixels, portrait by default\n"
           "                         (default 540x960); the window can be resized freely\n"
           "  --headless-frames N    run N frames at a fixed 1/60 s step without showing a\n"
           "                         window, then exit\n"
           "  --screenshot PATH      with --headless-frames: save the last frame as a picture,\n"
           "                         PNG or JPEG as the name ends (.png, .jpg or .jpeg)\n"
           "  --pointer-script STEPS a scripted player instead of the mouse and keyboard: steps\n"
           "                         FRAME:press|move|release:COLUMN,ROW on board cells (row 0\n"
           "                         at the top) or :@X,Y on a point of the frame in pixels from\n"
           "                         its top-left corner, FRAME:key:NAME (Escape, Space, 1) and\n"
           "                         FRAME:window:focus-lost|minimized|WxH, apart by ';' or\n"
           "                         spaces, inline or in a file (one step or more a line, '#'\n"
           "                         comments), for example\n"
           "                         \"90:press:2,5;92:move:3,5;94:release:3,5;120:key:Escape\"\n"
           "  -h, --help             show this text\n"
           "\n"
           "Example: " +
           p + " --headless-frames 120 --screenshot boot.png\n";
}

} // namespace Engine
