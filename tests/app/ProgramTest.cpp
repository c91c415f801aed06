// The game's program as a user meets it: its command line, a machine without a display, very
// large frames, a data folder that is not one, and save folders whose store is damaged or can
// only be read. Each case ends with a clear word on stderr and the right exit code, promptly.
#include "tests/app/ProgramRun.h"
#include "tests/engine/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;
using Testing::ProgramResult;
using Testing::ProgramRun;

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class Program : public testing::Test {
protected:
    // A headless run of a few frames on a save folder of the test's own.
    ProgramRun Headless(std::vector<std::string> more = {}) {
        ProgramRun run;
        run.Args = {"--save-dir", Save().string(), "--headless-frames", "3", "--window", "108x192"};
        run.Args.insert(run.Args.end(), more.begin(), more.end());
        return run;
    }
    fs::path Save() const { return _folder.Path() / "save"; }
    TempFolder _folder;
};

// Without a display a window cannot be shown: one line says so, at once, and the run fails,
// where SDL alone would fall back to an invisible window and the game would spin on unseen.
TEST_F(Program, WindowWithoutADisplayFailsAtOnceWithOneLine) {
    struct Case {
        const char* name;
        std::optional<std::string> display;
        const char* says;
    } cases[] = {
        {"no DISPLAY", std::nullopt, "DISPLAY is not set"},
        {"nothing at DISPLAY", ":99", "no display server answers at DISPLAY=:99"},
    };
    for (const auto& c : cases) {
        ProgramRun run;
        run.Args = {"--save-dir", Save().string()};
        run.Environment = {{"DISPLAY", c.display},
                           {"WAYLAND_DISPLAY", std::nullopt},
                           {"XDG_RUNTIME_DIR", std::nullopt},
                           {"SDL_VIDEODRIVER", std::nullopt}};
        run.Timeout = std::chrono::seconds(20);
        ProgramResult result = run.Run();
        EXPECT_FALSE(result.TimedOut) << c.name;
        EXPECT_EQ(result.ExitCode, 1) << c.name << "\n" << result.Stderr;
        ASSERT_EQ(result.GameLines().size(), 1u) << c.name << "\n" << result.Stderr;
        EXPECT_TRUE(Contains(result.GameLines()[0], "No window could be opened")) << result.GameLines()[0];
        EXPECT_TRUE(Contains(result.GameLines()[0], c.says)) << result.GameLines()[0];
        EXPECT_TRUE(Contains(result.GameLines()[0], "--headless-frames")) << result.GameLines()[0];
    }
}

// Frames this large pass what SDL's software rasteriser interpolates in one triangle; the boot
// screen's text used to wrap and then crash the frame.
TEST_F(Program, HeadlessFramesAt4kAreDrawn) {
    for (const char* size : {"3840x2160", "3500x3500"}) {
        fs::path shot = _folder.Path() / (std::string(size) + ".png");
        ProgramRun run = Headless();
        run.Args = {"--save-dir", Save().string(), "--headless-frames", "2", "--window",
                    size,         "--screenshot",  shot.string()};
        ProgramResult result = run.Run();
        EXPECT_EQ(result.Signal, 0) << size;
        EXPECT_EQ(result.ExitCode, 0) << size << "\n" << result.Stderr;
        SDL_Surface* picture = IMG_Load(shot.c_str());
        ASSERT_NE(picture, nullptr) << size;
        EXPECT_EQ(std::to_string(picture->w) + "x" + std::to_string(picture->h), size);
        SDL_FreeSurface(picture);
    }
}

// SDL turns Ctrl+C and SIGTERM into a quit event; a long headless run stops on it at once.
TEST_F(Program, InterruptedHeadlessRunStopsAndSaysSo) {
    for (int signal : {SIGINT, SIGTERM}) {
        ProgramRun run = Headless();
        run.Args[3] = "10000000";
        // Late enough that a loaded machine has the program in its frame loop, with its handler set.
        run.SignalAfter = {std::chrono::milliseconds(5000), signal};
        run.Timeout = std::chrono::seconds(30);
        ProgramResult result = run.Run();
        EXPECT_FALSE(result.TimedOut) << signal;
        EXPECT_EQ(result.ExitCode, 1) << signal << "\n" << result.Stderr;
        EXPECT_LT(result.Seconds, 15) << signal;
        EXPECT_TRUE(Contains(result.Stderr, "of 10000000 frames.")) << result.Stderr;
    }
}

TEST_F(Program, CommandLineMistakesAreNamed) {
    fs::path file = _folder.Path() / "not-a-folder";
    std::ofstream(file) << "x";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    } cases[] = {
        {{"--data-dir", file.string()}, 1, "The data folder " + file.string() + " is a file, not a folder."},
        {{"--data-dir", (_folder.Path() / "nowhere").string()},
         1,
         "The data folder " + (_folder.Path() / "nowhere").string() + " does not exist."},
        {{"--screenshot", "x.bmp"}, 2, "--screenshot writes .png or .jpg files, not x.bmp."},
    };
    for (const auto& c : cases) {
        ProgramResult result = Headless(c.args).Run();
        EXPECT_EQ(result.ExitCode, c.exitCode) << c.says << "\n" << result.Stderr;
        EXPECT_TRUE(Contains(result.Stderr, c.says)) << result.Stderr;
    }
}

TEST_F(Program, ScreenshotNamedJpgIsAJpeg) {
    fs::path shot = _folder.Path() / "boot.jpg";
    ProgramResult result = Headless({"--screenshot", shot.string()}).Run();
    ASSERT_EQ(result.ExitCode, 0) << result.Stderr;
    std::ifstream in(shot, std::ios::binary);
    char magic[3] = {};
    in.read(magic, 3);
    EXPECT_EQ(std::string(magic, 3), "\xFF\xD8\xFF");
}

void MakeStore(const fs::path& path, const char* sql) {
    fs::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store of another shape is the file's fault, not the folder's: it is moved aside and the game
// starts on a fresh store, saying where the old one went.
TEST_F(Program, StoreOfAnotherShapeIsMovedAsideAndTheGameStarts) {
    fs::path store = Save() / "prefs.sqlite";
    MakeStore(store, "CREATE TABLE prefs (name TEXT, data BLOB);");
    ProgramResult result = Headless().Run();
    EXPECT_EQ(result.ExitCode, 0) << result.Stderr;
    EXPECT_TRUE(fs::exists(Save() / "prefs.sqlite.damaged"));
    std::string lines = Joined(result.GameLines());
    EXPECT_TRUE(Contains(lines, store.string() + " was damaged")) << lines;
    EXPECT_FALSE(Contains(lines, "cannot hold")) << lines;
}

// A save folder that can only be read: the game starts, reads what is saved, and says once that
// nothing will be saved.
TEST_F(Program, ReadOnlySaveFolderStartsAndSaysOnceThatNothingIsSaved) {
    fs::path store = Save() / "prefs.sqlite";
    MakeStore(store, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
                     "INSERT INTO prefs VALUES ('level', '7');");
    fs::permissions(_folder.Path(), fs::perms::all);
    fs::permissions(Save(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ProgramRun run = Headless();
    run.AsUnprivilegedUser = true;
    ProgramResult result = run.Run();
    fs::permissions(Save(), fs::perms::owner_all);
    fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(result.ExitCode, 0) << result.Stderr;
    std::string lines = Joined(result.GameLines());
    size_t first = lines.find("can only be read");
    ASSERT_NE(first, std::string::npos) << lines;
    EXPECT_EQ(lines.find("can only be read", first + 1), std::string::npos) << lines;
    EXPECT_FALSE(Contains(lines, "[error]")) << lines;
}

// A data folder like the packaged one but for file, which holds text.
fs::path DataWith(const fs::path& folder, const std::string& file, const std::string& text) {
    fs::path packaged = std::getenv("QUILLO_DATA_DIR") ? fs::path(std::getenv("QUILLO_DATA_DIR"))
                                                       : Testing::ProgramPath().parent_path() / "data";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(packaged))
        if (entry.path().filename() != file)
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    std::ofstream(folder / file, std::ios::binary) << text;
    return folder;
}

// A packaged file that is damaged or mistaken is named in the log with what is wrong, at the
// start; the game runs on with the code's defaults in its place.
TEST_F(Program, GarbagePackagedFileIsNamedAndTheGameGoesOn) {
    for (const char* file : {"GameConfigurationData.json", "LocalizationData.json", "AssetData.json"}) {
        for (const std::string& text : {std::string("<<< not JSON"), std::string("[1, 2, 3]")}) {
            TempFolder folder;
            fs::path data = DataWith(folder.Path() / "data", file, text);
            ProgramResult result = Headless({"--data-dir", data.string()}).Run();
            EXPECT_EQ(result.ExitCode, 0) << file << "\n" << result.Stderr;
            std::string lines = Joined(result.GameLines());
            EXPECT_TRUE(Contains(lines, "[error]")) << file << ": " << lines;
            EXPECT_TRUE(Contains(lines, (data / file).string())) << file << ": " << lines;
            if (text[0] == '<') {
                EXPECT_TRUE(Contains(lines, "parse error")) << file << ": " << lines;
            }
        }
    }
}

// The player sees it too: the toast tells of a damaged store on the first screen.
TEST_F(Program, DamagedStoreIsToldOnTheFirstScreen) {
    auto toastCorner = [this](bool damaged) {
        TempFolder save;
        if (damaged) std::ofstream(save.Path() / "prefs.sqlite") << std::string(200, 'x');
        fs::path shot = save.Path() / "first.png";
        ProgramRun run;
        run.Args = {"--save-dir", save.Path().string(), "--headless-frames",
                    "45",         "--screenshot",       shot.string()};
        ProgramResult result = run.Run();
        EXPECT_EQ(result.ExitCode, 0) << result.Stderr;
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        if (!loaded) return SDL_Color{};
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        // Inside the toast's panel, right of its text and below its top edge (540 x 960 frame).
        SDL_Color c{};
        SDL_GetRGBA(static_cast<Uint32*>(picture->pixels)[125 * (picture->pitch / 4) + 495], picture->format,
                    &c.r, &c.g, &c.b, &c.a);
        SDL_FreeSurface(picture);
        return c;
    };
    SDL_Color told = toastCorner(true), quiet = toastCorner(false);
    EXPECT_GT(told.r + told.g + told.b, 3 * 225);
    EXPECT_LT(quiet.r + quiet.g + quiet.b, 3 * 200);
}

} // namespace
