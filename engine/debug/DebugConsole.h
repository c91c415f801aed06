#pragma once
// The debug options console: a Dear ImGui window over the game listing named options, grouped by
// category, that any part of the game registers (buttons, toggles, numbers). It stays dormant
// until started (admin mode starts it); once started, F1 or the backquote key shows and hides it.
//
//   DebugConsole::AddButton("Level", "Win", [] { ... });
//   DebugConsole::AddToggle("Ads", "Show banner", [] { return shown; }, [](bool on) { ... });
//   DebugConsole::AddNumber("Time", "Scale", &Time::TimeScale, &Time::SetTimeScale, 0, 4);
//   DebugConsole::Start();
//
// Wiring: Start attaches the console to the running program by itself. It listens to
// App::EventReceived for keys, mouse and text; it draws last in every frame as the render
// pipeline's DebugOrder pass, through the open Display's renderer; and a pointer layer keeps
// presses on its window from reaching the game. Programs with a loop of their own call
// Initialize, feed HandleEvent and call Draw after everything else instead.
//
// Options hold callbacks: capture weak handles (Ref<T>), or Remove the option when its owner
// goes. An option added again under the same category and name replaces the old one.
#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class DebugOptionKind { Button, Toggle, Number, Integer };

struct DebugOptionInfo {
    DebugOptionKind Kind;
    std::string Category;
    std::string Name;
    bool operator==(const DebugOptionInfo&) const = default;
};

class DebugConsole {
public:
    static constexpr SDL_Keycode ToggleKey = SDLK_F1;
    static constexpr SDL_Keycode AlternateToggleKey = SDLK_BACKQUOTE;

    static void AddButton(const std::string& category, const std::string& name, std::function<void()> press);
    static void AddToggle(const std::string& category, const std::string& name, std::function<bool()> get,
                          std::function<void(bool)> set);
    static void AddNumber(const std::string& category, const std::string& name, std::function<float()> get,
                          std::function<void(float)> set, float minimum, float maximum);
    static void AddInteger(const std::string& category, const std::string& name, std::function<int()> get,
                           std::function<void(int)> set, int minimum, int maximum);
    static bool Remove(const std::string& category, const std::string& name);
    static void RemoveCategory(const std::string& category);
    // Categories in the order they first appeared, options in the order they were added.
    static std::vector<DebugOptionInfo> Options();
    // Presses a button option as a click on it would; false when there is no such button.
    static bool Press(const std::string& category, const std::string& name);

    static void Start();
    static bool IsStarted();
    static void Show(bool shown); // only once started
    static bool IsShown();
    static void Toggle();

    // For a loop of one's own (Start does all this for the game's).
    static bool Initialize(SDL_Window* window, SDL_Renderer* renderer);
    static void Shutdown();
    static bool IsInitialized();
    // True when the console took the event (a toggle key, typing or clicking in its window), so
    // the game should not act on it.
    static bool HandleEvent(const SDL_Event& event);
    // Whether the shown console is using the keyboard (a field being typed in) or has the mouse
    // over its window, as of the last drawn frame: a loop can keep such events from the game.
    static bool WantsKeyboard();
    static bool WantsMouse();
    // Draws the console into the renderer's current target of width x height pixels.
    static void Draw(SDL_Renderer* renderer, int width, int height);

    // Where an option was drawn last, in target pixels (top-left origin): for tests that click it.
    static std::optional<SDL_Rect> LastDrawnRect(const std::string& category, const std::string& name);
};

} // namespace Engine
