#include "engine/app/App.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/debug/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/io/DataPath.h"
#include "engine/render/Display.h"
#include "engine/store/PreferenceStore.h"

#include <SDL_image.h>

#include <exception>
#include <filesystem>

namespace Engine {

namespace {

bool QuitRequested = false;
std::function<void()> EscapeHandler;
constexpr double HeadlessStep = 1.0 / 60.0;
// Without vsync and without a target the loop would spin a core; this is the pace then.
constexpr int UnsyncedFrameRate = 60;

// Takes the queued events; false once the window has been closed. Headless runs take them too:
// nobody types into a window that is not shown, but a script may send keys and window changes.
bool PumpEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            open = false;
        // Before anyone hears of the new size, so that what they read is the new frame's.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            if (Display* display = Display::Current()) display->FitFrameToWindow();
        App::EventReceived().Raise(e);
        // Keys typed into the debug console are not the game's (it keeps its pointer presses
        // itself, as a pointer layer).
        bool keyboard = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
        if (keyboard && DebugConsole::IsStarted() && DebugConsole::WantsKeyboard()) continue;
        Input::HandleEvent(e);
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) {
            if (EscapeHandler)
                EscapeHandler();
            else
                open = false;
        }
    }
    return open;
}

// What keeps folder from being a data folder, in words that follow its name; empty when nothing.
std::string DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found) return "does not exist";
    if (error) return "cannot be reached: " + error.message();
    if (!std::filesystem::is_directory(status)) return "is a file, not a folder";
    std::filesystem::directory_iterator listing(folder, error);
    if (error) return "cannot be read: " + error.message();
    return {};
}

void Pace(RealClock& clock, double& nextFrame, bool vsync) {
    int fps = Time::TargetFrameRate();
    if (fps <= 0) {
        if (vsync) return;
        fps = UnsyncedFrameRate;
    }
    double period = 1.0 / fps;
    double now = clock.Now();
    nextFrame += period;
    // After a stall, start the schedule again rather than rushing to catch up.
    if (nextFrame < now - period) nextFrame = now;
    double wait = nextFrame - now;
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

} // namespace

Event<const SDL_Event&>& App::EventReceived() {
    static Event<const SDL_Event&> event;
    return event;
}

void App::Quit() {
    QuitRequested = true;
}

void App::SetEscapeHandler(std::function<void()> handler) {
    // The handler belongs to the scene that set it; a world reset takes both away.
    static const bool resetHooked = [] {
        World::AddResetHook([] { EscapeHandler = nullptr; });
        return true;
    }();
    (void)resetHooked;
    EscapeHandler = std::move(handler);
}

int App::Run(const AppOptions& options, const std::function<void()>& boot) {
    QuitRequested = false;
    if (options.DataDir) {
        // A folder named on the command line that is not there is a mistake to say at once: the
        // game would only go on to miss every picture and sound in it, one warning each.
        if (std::string problem = DataFolderProblem(*options.DataDir); !problem.empty()) {
            Log::Error("The data folder " + options.DataDir->string() + " " + problem + ".");
            return 1;
        }
        DataPath::SetDataDir(*options.DataDir);
    }
    // Opened now, not at the first read, so that a damaged store or one that cannot save is
    // known, and told, when the game starts. Only a folder the user named stops the start when
    // the store cannot open there; at the default place the game plays on without saving.
    if (!options.SaveDir) PlayerPrefs::Store();
    if (options.SaveDir && !PlayerPrefs::OpenSaveDir(*options.SaveDir)) {
        Log::Error("The save folder " + options.SaveDir->string() +
                   " cannot hold the preferences: " + PlayerPrefs::Store().Problem() + ".");
        return 1;
    }

    bool headless = options.Headless();
    // Headless runs make no sound; a dummy device keeps them off the machine's sound card.
    if (headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return 1;
    }
    DisplayOptions displayOptions;
    displayOptions.Width = options.WindowWidth;
    displayOptions.Height = options.WindowHeight;
    displayOptions.Headless = headless;
    std::string problem;
    auto display = Display::Open(displayOptions, &problem);
    if (!display) {
        Log::Error(headless
                       ? problem
                       : "No window could be opened: " + problem + ". --headless-frames N runs without one.");
        SDL_Quit();
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        Log::Warning(std::string("No sound: the audio system could not start: ") + SDL_GetError());

    int exitCode = 0;
    try {
        if (boot) boot();
        if (headless) {
            int frame = 0;
            bool interrupted = false;
            for (; frame < options.HeadlessFrames && !QuitRequested; ++frame) {
                // SDL turns Ctrl+C and SIGTERM into a quit event: honour it here too, or a long
                // headless run could only be killed.
                if (!PumpEvents()) {
                    interrupted = true;
                    break;
                }
                World::Step(HeadlessStep);
            }
            if (interrupted) {
                Log::Error(Format("Stopped after {0} of {1} frames{2}.", frame, options.HeadlessFrames,
                                  options.ScreenshotPath ? "; no screenshot was written" : ""));
                exitCode = 1;
            } else if (options.ScreenshotPath) {
                if (display->SaveScreenshot(*options.ScreenshotPath))
                    Log::Info("Screenshot written to " + options.ScreenshotPath->string() + ".");
                else
                    exitCode = 1;
            }
        } else {
            RealClock clock;
            double nextFrame = clock.Now();
            while (!QuitRequested) {
                if (!PumpEvents()) break;
                World::StepWithClock(clock);
                display->Present();
                Pace(clock, nextFrame, display->HasVSync());
            }
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("The game stopped: ") + e.what());
        exitCode = 1;
    }

    // Objects go first, so their destruction hooks still find the display and the store.
    World::Reset();
    display.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    IMG_Quit();
    SDL_Quit();
    return exitCode;
}

} // namespace Engine
