// The whole game as the program runs it headless, on one save folder per case: the first run
// opens on the tutorial and a second one on the menu, a scripted press of Play reaches a level,
// Escape and leaving the window pause it, and a resized window keeps the portrait layout. The
// frames are saved under <build>/test-screenshots/ and checked on a few pixels of the
// 540 x 960 layout (the Play button's green, the pause screen's orange Restart, the board's sky).
#include "tests/app/ProgramRun.h"
#include "tests/engine/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Testing::ProgramResult;
using Testing::ProgramRun;

// Inside the menu's Play button (and the pause screen's Resume) left of its word, and the pause screen's
// Restart below it, in pixels of the 540 x 960 frame from its top-left corner.
constexpr int ButtonX = 150, PlayY = 508, RestartY = 622;
const std::string PressPlay = "20:press:@270,508 22:release:@270,508";

struct Picture {
    int Width = 0, Height = 0;
    std::vector<SDL_Color> Pixels;
    SDL_Color At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

Picture Load(const fs::path& path) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return picture;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    picture.Width = argb->w;
    picture.Height = argb->h;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x) {
            SDL_Color c{};
            SDL_GetRGBA(static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x], argb->format, &c.r,
                        &c.g, &c.b, &c.a);
            picture.Pixels.push_back(c);
        }
    SDL_FreeSurface(argb);
    return picture;
}

bool Green(SDL_Color c) {
    return c.g > c.r + 50 && c.g > c.b + 50;
}
bool Orange(SDL_Color c) {
    return c.r > 200 && c.g > 110 && c.g < 200 && c.b < 110;
}
// The deep evening blue behind a level's board (darker under a tip's veil).
bool Sky(SDL_Color c) {
    return c.r < 0x40 && c.g < 0x48 && c.b > c.r + 20 && c.b < 0x70;
}

class BootRun : public testing::Test {
protected:
    // A headless run of frames on the case's save folder, its last frame saved as name.
    Picture Run(const std::string& name, int frames, const std::string& script = {}) {
        ProgramRun run;
        run.Args = {"--save-dir",        (_folder.Path() / "save").string(),
                    "--headless-frames", std::to_string(frames),
                    "--screenshot",      Shot(name).string()};
        if (!script.empty()) run.Args.insert(run.Args.end(), {"--pointer-script", script});
        const ProgramResult result = run.Run();
        EXPECT_FALSE(result.TimedOut) << name;
        EXPECT_EQ(result.ExitCode, 0) << name << "\n" << result.Stderr;
        return Load(Shot(name));
    }
    static fs::path Shot(const std::string& name) {
        return fs::current_path() / "test-screenshots" / ("boot-" + name + ".png");
    }
    TempFolder _folder;
};

TEST_F(BootRun, TheFirstRunOpensOnTheTutorialAndTheNextOnTheMenu) {
    const Picture first = Run("first-run", 60);
    ASSERT_EQ(first.Width, 540);
    EXPECT_FALSE(Green(first.At(ButtonX, PlayY))) << "no menu over the tutorial";
    EXPECT_TRUE(Sky(first.At(20, 300))) << "the tutorial level's board is up";

    const Picture second = Run("second-run-menu", 60);
    ASSERT_EQ(second.Width, 540);
    EXPECT_TRUE(Green(second.At(ButtonX, PlayY))) << "the menu's Play button";
}

// The boot scene's one frame (the name over picture tiles on the evening sky), then the menu on
// the fourth frame, the first on which Play takes a press.
TEST_F(BootRun, TheBootFrameIsFollowedByTheMenuOnTheFourthFrame) {
    Run("first-run", 30);
    const Picture boot = Run("frame-1-boot", 1);
    ASSERT_EQ(boot.Width, 540);
    const SDL_Color top = boot.At(270, 5);
    EXPECT_TRUE(top.b > top.r + 80 && top.b > top.g + 80) << "the indigo top of the sky";
    EXPECT_FALSE(Green(boot.At(ButtonX, PlayY)));
    EXPECT_FALSE(Green(Run("frame-3-before-the-menu", 3).At(ButtonX, PlayY)));
    EXPECT_TRUE(Green(Run("frame-4-menu", 4).At(ButtonX, PlayY)));
}

TEST_F(BootRun, PlayPressedByTheScriptedPointerReachesALevel) {
    Run("first-run", 30); // past the tutorial: its record is kept as done
    const Picture level = Run("play-pressed", 120, PressPlay);
    ASSERT_EQ(level.Width, 540);
    EXPECT_FALSE(Green(level.At(ButtonX, PlayY))) << "the menu is gone";
    EXPECT_TRUE(Sky(level.At(20, 300))) << "a level's board is up";
}

// Escape, a lost focus and a minimised window reach the game as the window system sends them.
TEST_F(BootRun, EscapeAndLeavingTheWindowPauseTheLevel) {
    Run("first-run", 30);
    for (const char* trigger : {"key:Escape", "window:focus-lost", "window:minimized"}) {
        SCOPED_TRACE(trigger);
        const std::string name = std::string("paused-by-") + (trigger + std::string(trigger).find(':') + 1);
        const Picture paused = Run(name, 200, PressPlay + " 150:" + trigger);
        ASSERT_EQ(paused.Width, 540);
        EXPECT_TRUE(Green(paused.At(ButtonX, PlayY))) << "Resume";
        EXPECT_TRUE(Orange(paused.At(ButtonX, RestartY))) << "Restart";
    }
}

// A square window and a wide one: the frame takes the largest portrait shape that fits, and the
// menu is laid out in it as in the opening frame, at the new scale.
TEST_F(BootRun, AResizedWindowKeepsThePortraitLayout) {
    Run("first-run", 30);
    struct Case {
        const char* Window;
        int Width, Height;
    } cases[] = {{"800x800", 450, 800}, {"1280x720", 405, 720}, {"1080x1920", 1080, 1920}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Window);
        const Picture menu =
            Run(std::string("resized-") + c.Window, 60, std::string("20:window:") + c.Window);
        ASSERT_EQ(menu.Width, c.Width);
        ASSERT_EQ(menu.Height, c.Height);
        const float scale = c.Height / 960.f;
        EXPECT_TRUE(Green(menu.At(static_cast<int>(ButtonX * scale), static_cast<int>(PlayY * scale))));
        EXPECT_FALSE(
            Green(menu.At(static_cast<int>(ButtonX * scale), static_cast<int>(PlayY * scale) - 70 * scale)))
            << "above the button";
    }
}

// The mouse alone, as a player on `make play` goes: the tutorial's two scripted drags and its
// Skip button, a press on each booster button of level 1 (each ends that booster's tip), then
// drags tried along the three lowest rows of the board, with a press on the success popup's Next
// every so often (below the board, where during play it lands on the disabled preview rows).
// Pictures and boosters draw at random, so the drags are tried everywhere rather than planned.
std::string MouseOnlyScript(int lastFrame) {
    std::string script = "200:press:3,4 202:move:3,4 205:move:2,4 220:release:2,4 "
                         "400:press:5,3 402:move:5,3 405:move:4,3 420:release:4,3 "
                         "560:press:@430,58 562:release:@430,58 ";
    const int boosterX[] = {440, 327, 213, 100};
    const int boosterFrame[] = {780, 920, 1070, 1270};
    for (int i = 0; i < 4; ++i)
        script += std::to_string(boosterFrame[i]) + ":press:@" + std::to_string(boosterX[i]) + ",850 " +
                  std::to_string(boosterFrame[i] + 2) + ":release:@" + std::to_string(boosterX[i]) + ",850 ";
    for (int f = 1480, i = 0; f < lastFrame; f += 24, ++i) {
        auto at = [](int frame, const char* action, const std::string& target) {
            return std::to_string(frame) + ":" + action + ":" + target + " ";
        };
        if (i % 10 == 9) {
            script += at(f, "press", "@315,713") + at(f + 2, "release", "@315,713");
            continue;
        }
        const int k = i % 18, row = 7 - k / 6, column = k % 6;
        int dx = (i / 18) % 2 == 0 ? 1 : -1;
        if (column + dx < 0 || column + dx > 5) dx = -dx;
        const std::string from = std::to_string(column) + "," + std::to_string(row);
        const std::string to = std::to_string(column + dx) + "," + std::to_string(row);
        script +=
            at(f, "press", from) + at(f + 2, "move", from) + at(f + 4, "move", to) + at(f + 8, "release", to);
    }
    return script;
}

// The level the player's saved record is on.
int SavedLevel(const fs::path& save) {
    sqlite3* db = nullptr;
    int level = -1;
    if (sqlite3_open((save / "prefs.sqlite").c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'VeskQuilloLevelPrefsData'", -1,
                               &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            auto record = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                                                nullptr, false);
            if (!record.is_discarded()) level = record["Data"].value("ID", -1);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return level;
}

// From the first start to level 3 with presses, moves and releases of the pointer only.
TEST_F(BootRun, TheMouseAloneGoesFromTheFirstStartToLevel3) {
    ProgramRun run;
    run.Args = {
        "--save-dir",   (_folder.Path() / "save").string(),  "--headless-frames", "7000",
        "--screenshot", Shot("mouse-only-level-3").string(), "--pointer-script",  MouseOnlyScript(7000)};
    run.Timeout = std::chrono::seconds(400);
    const ProgramResult result = run.Run();
    ASSERT_FALSE(result.TimedOut);
    EXPECT_EQ(result.ExitCode, 0) << result.Stderr;
    EXPECT_GE(SavedLevel(_folder.Path() / "save"), 3);
}

} // namespace
