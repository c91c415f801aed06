#pragma once
// The program loop. Run starts SDL (video, audio, events), opens the display, lets boot build the
// first scene, and then, frame after frame: hands SDL's events to Input (and to EventReceived),
// steps the world on the real clock, shows the frame and sleeps to honour Time::TargetFrameRate,
// until the window is closed or Quit is called.
//
// Headless (--headless-frames N) it runs N frames on the fixed 1/60 s clock with nothing shown,
// saves the screenshot if one was asked for, and stops.
#include "engine/app/AppOptions.h"
#include "engine/core/Event.h"

#include <SDL.h>

#include <functional>

namespace Engine {

class App {
public:
    // Returns the process exit code: 0, or 1 when the program could not start, a headless run was
    // stopped (Ctrl+C, SIGTERM) before its frames were done, or its screenshot could not be written.
    static int Run(const AppOptions& options, const std::function<void()>& boot);
    // Ends the loop after the current frame.
    static void Quit();
    // What Escape does in a window: without a handler it closes the window, as on the title
    // screen; a screen that gives Escape a meaning of its own (back, pause) sets one, and null
    // gives the key back to closing.
    static void SetEscapeHandler(std::function<void()> handler);
    // Every SDL event, before Input takes it (the debug console listens here).
    static Event<const SDL_Event&>& EventReceived();
};

} // namespace Engine
