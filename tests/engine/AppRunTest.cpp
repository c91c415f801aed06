/*
 * Runs the whole application loop through App::Run and checks its exit code, frame count, log,
 * window size and the screenshot it leaves. Each test builds options for a small headless run,
 * passes a boot callback that creates the scene, and looks at the results once Run has returned.
 * What happens inside the frames comes out through file-level counters, which the fixture sets
 * back to zero before each test. The one test that needs a real window runs in a child process and
 * reports back as text.
 */
#include "engine/app/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/store/PreferenceStore.h"
#include "tests/engine/AsReader.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

// Kept outside the component because the tests read them after App::Run has returned, when they
// hold no pointer to the objects that boot created.
int g_frames = 0;
double g_lastGameTime = 0;

class FrameCounter : public Component {
public:
    // With quitAfter at 0 the component only counts and never asks the run to end.
    explicit FrameCounter(int quitAfter = 0) : _quitAfter(quitAfter) {}

protected:
    void Update() override {
        ++g_frames;
        g_lastGameTime = Time::GameTimeDouble();
        // The count is raised first, so with quitAfter at 5 the request is made during the fifth
        // frame and g_frames reads 5.
        if (_quitAfter > 0 && g_frames == _quitAfter) App::Quit();
    }

private:
    int _quitAfter;
};

// Makes a scene of nothing but a camera with a flat background, so that any pixel of the picture
// has a known colour: 255, 128, 0.
void BootOrange(int quitAfter) {
    auto* o = GameObject::Create("Main Camera");
    o->GetTransform().SetLocalPosition({0, 0, -10});
    o->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(255, 128, 0));
    o->AddComponent<FrameCounter>(quitAfter);
}

// The whole program loop, headless: start, boot, frames on the fixed clock, screenshot, stop.
class AppRun : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        g_frames = 0;
        g_lastGameTime = 0;
    }
    // Saves go to the test's own temporary folder, so a run doesn't touch the user's preferences.
    // The size of 120 by 200 is what the picture checks below count on.
    AppOptions Headless(int frames) {
        AppOptions options;
        options.HeadlessFrames = frames;
        options.WindowWidth = 120;
        options.WindowHeight = 200;
        options.SaveDir = _folder.Path() / "save";
        return options;
    }
    TempFolder _folder;
};

TEST_F(AppRun, HeadlessRunsItsFramesOnTheFixedClockAndSavesTheLastOne) {
    AppOptions options = Headless(12);
    options.ScreenshotPath = _folder.Path() / "shots" / "boot.png";
    int result = App::Run(options, [] { BootOrange(0); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_frames, 12);
    // Twelve frames of a sixtieth of a second make 0.2 s of game time, however long the run really
    // took.
    EXPECT_NEAR(g_lastGameTime, 12.0 / 60.0, 1e-6);
    EXPECT_EQ(Display::Current(), nullptr);
    SDL_Surface* shot = IMG_Load(options.ScreenshotPath->c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 120);
    EXPECT_EQ(shot->h, 200);
    // The loaded picture may have another pixel layout. After the conversion each pixel is one
    // 32-bit value, which the lookup below relies on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    Uint8 r, g, b, a;
    // This is the pixel at row 100, column 60, the middle of the picture. The pitch is in bytes,
    // so it is divided by 4 to step over rows in whole pixels.
    SDL_GetRGBA(static_cast<Uint32*>(argb->pixels)[100 * (argb->pitch / 4) + 60], argb->format, &r, &g, &b,
                &a);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 0);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(shot);
}

TEST_F(AppRun, QuitEndsTheRunAfterTheCurrentFrame) {
    EXPECT_EQ(App::Run(Headless(100), [] { BootOrange(5); }), 0);
    EXPECT_EQ(g_frames, 5);
}

TEST_F(AppRun, SaveFolderOptionOpensThePreferencesThere) {
    AppOptions options = Headless(1);
    std::filesystem::path opened;
    // The path is read inside the boot callback, while the run has its store open, and compared
    // afterwards.
    EXPECT_EQ(App::Run(options, [&] { opened = PlayerPrefs::Store().Path(); }), 0);
    EXPECT_EQ(opened.parent_path(), *options.SaveDir);
}

TEST_F(AppRun, SaveFolderThatCannotHoldTheStoreStopsTheStart) {
    Testing::LogCapture log;
    AppOptions options = Headless(1);
    // Folders can't be created under /proc even by root, so this fails the same way whoever runs
    // the tests.
    options.SaveDir = "/proc/quillo-cannot-be-here";
    bool booted = false;
    EXPECT_EQ(App::Run(options, [&] { booted = true; }), 1);
    EXPECT_FALSE(booted);
    EXPECT_TRUE(log.Contains("/proc/quillo-cannot-be-here"));
}

TEST_F(AppRun, ScreenshotThatCannotBeWrittenFailsTheRun) {
    AppOptions options = Headless(1);
    options.ScreenshotPath = "/proc/quillo/shot.png";
    EXPECT_EQ(App::Run(options, [] { BootOrange(0); }), 1);
}

TEST_F(AppRun, DataFolderThatIsNoFolderStopsTheStartSayingWhatIsWrong) {
    std::filesystem::path file = _folder.Path() / "data.json";
    std::ofstream(file) << "{}";
    struct Case {
        std::filesystem::path folder;
        std::string expected;
    } cases[] = {
        {_folder.Path() / "missing",
         "The data folder " + (_folder.Path() / "missing").string() + " does not exist."},
        {file, "The data folder " + file.string() + " is a file, not a folder."},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, because the check below wants exactly one error line and
        // a line left from the case before would break it.
        Testing::LogCapture log;
        AppOptions options = Headless(1);
        options.DataDir = c.folder;
        bool booted = false;
        EXPECT_EQ(App::Run(options, [&] { booted = true; }), 1) << c.expected;
        EXPECT_FALSE(booted);
        EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{c.expected});
    }
}

TEST_F(AppRun, ScreenshotIsWrittenInTheFormatItsNameAsksFor) {
    // The first bytes of the file tell its real format, whatever the name says. The upper-case
    // "SHOT.JPEG" shows that neither letter case nor the longer ending matters.
    struct Case {
        const char* name;
        const char* magic;
    } cases[] = {{"shot.png", "\x89PNG"}, {"shot.jpg", "\xFF\xD8\xFF"}, {"SHOT.JPEG", "\xFF\xD8\xFF"}};
    for (const auto& c : cases) {
        AppOptions options = Headless(2);
        options.ScreenshotPath = _folder.Path() / c.name;
        EXPECT_EQ(App::Run(options, [] { BootOrange(0); }), 0) << c.name;
        std::ifstream in(*options.ScreenshotPath, std::ios::binary);
        // Sized to the signature it is compared with, four bytes for PNG and three for JPEG. If
        // the file is shorter, the zero bytes left over make the comparison fail.
        std::string head(std::strlen(c.magic), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, c.magic) << c.name;
        SDL_Surface* shot = IMG_Load(options.ScreenshotPath->c_str());
        ASSERT_NE(shot, nullptr) << c.name << ": " << IMG_GetError();
        EXPECT_EQ(shot->w, 120);
        SDL_FreeSurface(shot);
    }
}

// In a window (SDL's offscreen driver here), Escape
// closes it while no screen has taken the key over. Run in a child process: a window wakes
// system libraries whose leaks are not the game's.
TEST_F(AppRun, EscapeClosesTheWindowUntilAScreenTakesItOver) {
    AppOptions windowed = Headless(1);
    windowed.HeadlessFrames = 0;
    // Ends the run after 30 frames when Escape doesn't. A windowed run has no frame limit of its
    // own, so without this the second case would never return.
    constexpr int Guard = 30;
    auto run = [windowed](bool takeEscape) {
        // The child starts with a copy of g_frames, still 0, and its counting and the changed
        // environment end with it. Both runs therefore start from the same state.
        return InChildProcess([=] {
            // As a user may name a driver for a machine without a display.
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            int handled = 0;
            int result = App::Run(windowed, [&] {
                BootOrange(Guard);
                if (takeEscape) App::SetEscapeHandler([&] { ++handled; });
                SDL_Event e{};
                e.type = SDL_KEYDOWN;
                e.key.keysym.sym = SDLK_ESCAPE;
                e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
                SDL_PushEvent(&e);
            });
            return "exit=" + std::to_string(result) + " frames=" + std::to_string(g_frames) +
                   " handled=" + std::to_string(handled);
        });
    };
    // The key is taken before the first frame, so that frame never runs.
    EXPECT_EQ(run(false), "exit=0 frames=0 handled=0");
    // With a handler set, the key goes to it once and the window stays open, so the run lasts
    // until the guard quits it at frame 30.
    EXPECT_EQ(run(true), "exit=0 frames=" + std::to_string(Guard) + " handled=1");
}

// A resized window is heard of with the next frame's events, before anyone reads the size: the
// frame takes the largest size of its opening shape that fits, and the camera reads it. Headless
// runs take the window's events too (a script may send them).
TEST_F(AppRun, AResizedWindowGivesTheFrameItsPortraitShapeAtTheNewSize) {
    AppOptions options = Headless(3);
    options.ScreenshotPath = _folder.Path() / "resized.png";
    struct Seen {
        int Width = 0, Height = 0, CameraWidth = 0;
    };
    // Static because a class defined inside a function can't use that function's ordinary local
    // variables. Each frame overwrites it, so the last frame's values remain.
    static Seen seen;
    class Watch : public Component {
    protected:
        void Update() override {
            seen = {Display::ScreenWidth(), Display::ScreenHeight(), Camera::Main()->PixelWidth()};
        }
    };
    ASSERT_EQ(App::Run(options,
                       [] {
                           BootOrange(0);
                           GameObject::Create("Watch")->AddComponent<Watch>();
                           SDL_Window* window = Display::Current()->Window();
                           SDL_SetWindowSize(window, 600, 400);
                           SDL_Event e{};
                           e.type = SDL_WINDOWEVENT;
                           e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
                           e.window.windowID = SDL_GetWindowID(window);
                           SDL_PushEvent(&e);
                       }),
              0);
    // Fitting by width would give a factor of 5 and a height of 1000, more than the window has;
    // the height allows a factor of 2, which decides.
    EXPECT_EQ(seen.Width, 240); // 120 x 200 scaled to the window's 400 rows
    EXPECT_EQ(seen.Height, 400);
    EXPECT_EQ(seen.CameraWidth, 240);
    SDL_Surface* picture = IMG_Load(options.ScreenshotPath->c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 240);
    EXPECT_EQ(picture->h, 400);
    SDL_FreeSurface(picture);
}

TEST_F(AppRun, BootThatThrowsIsReportedAndFailsTheRun) {
    Testing::LogCapture log;
    // The exception must not leave App::Run: it becomes a log line and exit code 1, and the
    // display is still taken down.
    EXPECT_EQ(App::Run(Headless(3), [] { throw std::runtime_error("no scenes"); }), 1);
    EXPECT_TRUE(log.Contains("no scenes"));
    EXPECT_EQ(Display::Current(), nullptr);
}

} // namespace
