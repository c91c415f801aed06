#pragma once
// A scripted pointer for runs without a person at the mouse: presses, moves and releases on board
// cells at given frames. A script is a list of steps apart by ';', spaces or new lines, each
//   FRAME:ACTION:COLUMN,ROW      for example 90:press:2,5 92:move:3,5 94:release:3,5
// with ACTION press, move or release and the cell counted from the board's top-left cell; '#'
// starts a comment that runs to the end of its line. Frames count from 1, the program's first.
#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"
#include "framework/Coord.h"
#include "game/play/controller/GameManager.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

struct PointerStep {
    enum class Action { Press, Move, Release };
    int64_t Frame = 0;
    Action Kind = Action::Press;
    Coord Cell;
    bool operator==(const PointerStep&) const = default;
};

class PointerScript {
public:
    // The steps in frame order; nothing, with what is wrong and where in error, for a script that
    // cannot be read.
    static std::optional<std::vector<PointerStep>> Parse(std::string_view text, std::string& error);
    // The script itself when spec holds a step, else the contents of the file spec names.
    static std::optional<std::vector<PointerStep>> Load(const std::string& spec, std::string& error);
};

// Plays a script on the board of the controller's current level.
class ScriptedPointer : public BaseBehaviour {
public:
    ScriptedPointer(GameManager* manager, std::vector<PointerStep> steps)
        : _manager(manager), _steps(std::move(steps)) {}

    size_t Played() const { return _next; }

protected:
    void OnFrame() override;

private:
    Engine::Ref<GameManager> _manager;
    std::vector<PointerStep> _steps;
    size_t _next = 0;
    int64_t _frame = 0;
};

} // namespace Vesk::Quillo
