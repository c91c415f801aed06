/*
 * Turns a text script into timed pointer, key and window steps and plays them back as input. Load
 * accepts either the script itself or a file's path and hands the text to Parse, which checks each
 * step and sorts them by frame. ScriptedPointer then counts frames and plays the steps that have
 * come due. Keys and window changes go through SDL's event queue, while pointer steps are injected
 * into the engine's input in screen coordinates.
 */
#include "game/play/controller/PointerScript.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace Vesk::Quillo {

namespace {

// Upper limits, themselves allowed. Pairs are compared with them as 64-bit numbers before being
// narrowed, so each pair limit must fit in an int32_t.
constexpr int64_t MaxFrame = 100'000'000;
constexpr int32_t MaxCell = 1000;
constexpr int32_t MaxPixel = 100'000;
constexpr int32_t MaxWindow = 16'384;

// The whole text must be the number: "12a" fails, as does a value too large for 64 bits. A minus
// sign is accepted, so callers check the range. After a failure out may already be written ("12a"
// leaves 12) and must not be used.
bool ParseNumber(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<PointerStep::Action> ParseAction(std::string_view text) {
    if (text == "press") return PointerStep::Action::Press;
    if (text == "move") return PointerStep::Action::Move;
    if (text == "release") return PointerStep::Action::Release;
    if (text == "key") return PointerStep::Action::Key;
    if (text == "window") return PointerStep::Action::Window;
    return std::nullopt;
}

// Two whole numbers from 0 apart by sep.
bool ParsePair(std::string_view text, char sep, int64_t limit, int32_t& a, int32_t& b) {
    // Splits at the first separator, so "3,4,5" fails on its second half, "4,5". The outputs are
    // written only on success.
    const size_t at = text.find(sep);
    int64_t x = 0, y = 0;
    if (at == std::string_view::npos || !ParseNumber(text.substr(0, at), x) ||
        !ParseNumber(text.substr(at + 1), y) || x < 0 || y < 0 || x > limit || y > limit)
        return false;
    a = static_cast<int32_t>(x);
    b = static_cast<int32_t>(y);
    return true;
}

bool ParseWindow(std::string_view text, PointerStep& step) {
    if (text == "focus-lost") {
        step.Window = PointerStep::WindowChange::FocusLost;
        return true;
    }
    if (text == "minimized") {
        step.Window = PointerStep::WindowChange::Minimized;
        return true;
    }
    int32_t w = 0, h = 0;
    // ParsePair lets 0 through, which suits cells and pixels but not a window's size.
    if (!ParsePair(text, 'x', MaxWindow, w, h) || w == 0 || h == 0) return false;
    step.Window = PointerStep::WindowChange::Resized;
    // A resize carries its size in Cell: "1280x720" becomes the pair (1280, 720), which Play reads
    // back as width and height.
    step.Cell = Coord(w, h);
    return true;
}

std::optional<PointerStep> ParseStep(std::string_view token, std::string& problem) {
    const size_t first = token.find(':');
    // Both colons are required. In "120:press:3,4" they stand at 3 and 9, which gives frame 120,
    // action "press" and target "3,4".
    const size_t second = first == std::string_view::npos ? first : token.find(':', first + 1);
    if (second == std::string_view::npos) {
        problem = "a step is FRAME:ACTION:COLUMN,ROW (or @X,Y, a key or a window change)";
        return std::nullopt;
    }
    PointerStep step;
    if (!ParseNumber(token.substr(0, first), step.Frame) || step.Frame < 1 || step.Frame > MaxFrame) {
        problem = "the frame is a whole number from 1";
        return std::nullopt;
    }
    const auto action = ParseAction(token.substr(first + 1, second - first - 1));
    if (!action) {
        problem = "the action is press, move or release (the pointer), key or window";
        return std::nullopt;
    }
    step.Kind = *action;
    const std::string_view target = token.substr(second + 1);
    if (step.Kind == PointerStep::Action::Key) {
        // SDL needs a null-terminated string, hence the copy. The name must be a single word,
        // since Parse has already split the text at whitespace.
        step.Key = SDL_GetKeyFromName(std::string(target).c_str());
        if (step.Key == SDLK_UNKNOWN) {
            problem = "the key is a key's name, such as Escape, Space or 1";
            return std::nullopt;
        }
        return step;
    }
    if (step.Kind == PointerStep::Action::Window) {
        if (!ParseWindow(target, step)) {
            problem = "the window change is focus-lost, minimized or a size WxH";
            return std::nullopt;
        }
        return step;
    }
    int32_t x = 0, y = 0;
    if (!target.empty() && target.front() == '@') {
        if (!ParsePair(target.substr(1), ',', MaxPixel, x, y)) {
            problem = "the point is @X,Y, two whole numbers of pixels from 0";
            return std::nullopt;
        }
        step.AtPixel = true;
    } else if (!ParsePair(target, ',', MaxCell, x, y)) {
        problem = "the cell is COLUMN,ROW, two whole numbers from 0";
        return std::nullopt;
    }
    step.Cell = Coord(x, y);
    return step;
}

// SDL copies the event into its queue, so a local one will do. The window ID is 0 when there is no
// window.
void PushWindowEvent(SDL_Window* window, Uint8 kind, int32_t a = 0, int32_t b = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window ? SDL_GetWindowID(window) : 0;
    event.window.event = kind;
    event.window.data1 = a;
    event.window.data2 = b;
    SDL_PushEvent(&event);
}

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    if (const Engine::Display* display = Engine::Display::Current())
        event.key.windowID = SDL_GetWindowID(display->Window());
    SDL_PushEvent(&event);
}

} // namespace

// Comments are cut before semicolons become spaces, so a semicolon inside a comment starts no new
// step. The first bad step rejects the whole script; a text without steps gives an empty list, not
// an error.
std::optional<std::vector<PointerStep>> PointerScript::Parse(std::string_view text, std::string& error) {
    std::vector<PointerStep> steps;
    std::istringstream lines{std::string(text)};
    int line = 0;
    for (std::string content; std::getline(lines, content);) {
        ++line;
        if (const size_t comment = content.find('#'); comment != std::string::npos) content.resize(comment);
        std::replace(content.begin(), content.end(), ';', ' ');
        std::istringstream tokens(content);
        for (std::string token; tokens >> token;) {
            std::string problem;
            auto step = ParseStep(token, problem);
            if (!step) {
                error = Engine::Format("line {0}, \"{1}\": {2}", line, token, problem);
                return std::nullopt;
            }
            steps.push_back(*step);
        }
    }
    // Playback walks the list once, so it must be in frame order. The sort is stable to keep steps
    // of the same frame as written, such as a press followed by its release.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const PointerStep& a, const PointerStep& b) { return a.Frame < b.Frame; });
    return steps;
}

std::optional<std::vector<PointerStep>> PointerScript::Load(const std::string& source, std::string& error) {
    // Every step needs two colons, so a colon marks the source as the script itself; only a source
    // without one is opened as a file.
    if (source.find(':') != std::string::npos) return Parse(source, error);
    std::ifstream file(source);
    if (!file) {
        error = "the pointer script " + source + " cannot be read";
        return std::nullopt;
    }
    std::stringstream contents;
    contents << file.rdbuf();
    auto steps = Parse(contents.str(), error);
    if (!steps) error = source + ": " + error;
    return steps;
}

void ScriptedPointer::OnFrame() {
    BaseBehaviour::OnFrame();
    ++_frame;
    // A key goes up the frame after it went down, as a quick press does.
    for (SDL_Keycode key : _keysDown)
        PushKey(key, false);
    _keysDown.clear();
    // Several steps can play in one frame, and a step whose frame has already passed still plays
    // at the next chance.
    while (_next < _steps.size() && _steps[_next].Frame <= _frame)
        Play(_steps[_next++]);
}

void ScriptedPointer::Play(const PointerStep& step) {
    using Action = PointerStep::Action;
    SDL_Window* window = Engine::Display::Current() ? Engine::Display::Current()->Window() : nullptr;
    if (step.Kind == Action::Key) {
        PushKey(step.Key, true);
        _keysDown.push_back(step.Key);
        return;
    }
    if (step.Kind == Action::Window) {
        switch (step.Window) {
        case PointerStep::WindowChange::FocusLost:
            PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
            break;
        case PointerStep::WindowChange::Minimized:
            PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
            break;
        case PointerStep::WindowChange::Resized:
            // The window takes its new size before the event announces it. Without a window only
            // the event is sent.
            if (window) SDL_SetWindowSize(window, step.Cell.x, step.Cell.y);
            PushWindowEvent(window, SDL_WINDOWEVENT_SIZE_CHANGED, step.Cell.x, step.Cell.y);
            break;
        case PointerStep::WindowChange::None:
            break;
        }
        return;
    }
    Engine::Vector2 screen;
    if (step.AtPixel) {
        // Scripts count pixels from the top and the engine from the bottom, so y is flipped: on a
        // screen 720 high, @100,50 becomes (100, 670).
        screen = Engine::Vector2(static_cast<float>(step.Cell.x),
                                 static_cast<float>(Engine::Display::ScreenHeight() - step.Cell.y));
    } else {
        if (!_manager) _manager = Engine::World::FindObjectOfType<GameManager>();
        GameManager* manager = _manager.Get();
        const Creator* board = manager && manager->Mode() ? manager->Mode()->GetCreator() : nullptr;
        // OnFrame has already moved past this step, so it is dropped rather than retried once a
        // level is built.
        if (!board) {
            Engine::Log::Warning(
                Engine::Format("Pointer step at frame {0}: no level is built; it is skipped.", step.Frame));
            return;
        }
        // The cell is resolved when the step plays, not when it is parsed, so it follows the board
        // and view of that moment.
        const Engine::Vector2 p = board->Grid().GetPosition(step.Cell);
        screen = Engine::Input::WorldToScreen(Engine::Vector3(p.x, p.y, 0));
    }
    switch (step.Kind) {
    case Action::Press:
        Engine::Input::InjectPointerDown(screen);
        break;
    case Action::Move:
        Engine::Input::InjectPointerMove(screen);
        break;
    // Only Release can arrive here, as key and window steps have returned above.
    default:
        Engine::Input::InjectPointerUp(screen);
        break;
    }
}

} // namespace Vesk::Quillo
