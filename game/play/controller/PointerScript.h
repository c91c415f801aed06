#pragma once
// A scripted player for runs without a person at the mouse and keyboard: presses, moves and
// releases on board cells or on points of the frame, keys, and changes to the window, at given
// frames. A script is a list of steps apart by ';', spaces or new lines, each one of
//   FRAME:ACTION:COLUMN,ROW      a board cell, counted from the board's top-left cell
//   FRAME:ACTION:@X,Y            a point of the frame in pixels, from its top-left corner (as a
//                                screenshot shows it): how the screens' buttons are pressed
//   FRAME:key:NAME               a key pressed and let go (SDL's key names: Escape, Space, 1)
//   FRAME:window:CHANGE          focus-lost, minimized, or WxH (the window resized to W x H)
// with ACTION press, move or release; for example 90:press:2,5 92:move:3,5 94:release:3,5, or
// 200:press:@270,1500 202:release:@270,1500. '#' starts a comment that runs to the end of its line.
// Frames count from 1, the program's first.
#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"
#include "framework/Coord.h"
#include "game/play/controller/GameManager.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

struct PointerStep {
    enum class Action { Press, Move, Release, Key, Window };
    enum class WindowChange { None, FocusLost, Minimized, Resized };
    int64_t Frame = 0;
    Action Kind = Action::Press;
    // A board cell, or with AtPixel a point of the frame (x from the left, y from the top);
    // the new width and height for a resize.
    Coord Cell;
    bool AtPixel = false;
    SDL_Keycode Key = SDLK_UNKNOWN;
    WindowChange Window = WindowChange::None;
    bool operator==(const PointerStep&) const = default;
};

class PointerScript {
public:
    // The steps in frame order; nothing, with what is wrong and where in error, for a script that
    // cannot be read.
    static std::optional<std::vector<PointerStep>> Parse(std::string_view text, std::string& error);
    // The script itself when source holds a step, else the contents of the file source names.
    static std::optional<std::vector<PointerStep>> Load(const std::string& source, std::string& error);
};

// Plays a script: board steps on the board of the scene's level controller, frame points through
// the pointer, keys and window changes as the window system would send them (they arrive with the
// next frame's events). It counts frames from its own first one, so the program puts it on an
// object that outlives the scene loads.
class ScriptedPointer : public BaseBehaviour {
public:
    explicit ScriptedPointer(std::vector<PointerStep> steps) : _steps(std::move(steps)) {}

    size_t Played() const { return _next; }

protected:
    void OnFrame() override;

private:
    void Play(const PointerStep& step);

    Engine::Ref<GameManager> _manager;
    std::vector<PointerStep> _steps;
    size_t _next = 0;
    int64_t _frame = 0;
    std::vector<SDL_Keycode> _keysDown;
};

} // namespace Vesk::Quillo
