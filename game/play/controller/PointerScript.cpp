#include "game/play/controller/PointerScript.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace Vesk::Quillo {

namespace {

constexpr int64_t MaxFrame = 100'000'000;
constexpr int32_t MaxCell = 1000;

bool ParseNumber(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<PointerStep::Action> ParseAction(std::string_view text) {
    if (text == "press") return PointerStep::Action::Press;
    if (text == "move") return PointerStep::Action::Move;
    if (text == "release") return PointerStep::Action::Release;
    return std::nullopt;
}

std::optional<PointerStep> ParseStep(std::string_view token, std::string& problem) {
    const size_t first = token.find(':');
    const size_t second = first == std::string_view::npos ? first : token.find(':', first + 1);
    if (second == std::string_view::npos) {
        problem = "a step is FRAME:ACTION:COLUMN,ROW";
        return std::nullopt;
    }
    PointerStep step;
    if (!ParseNumber(token.substr(0, first), step.Frame) || step.Frame < 1 || step.Frame > MaxFrame) {
        problem = "the frame is a whole number from 1";
        return std::nullopt;
    }
    const auto action = ParseAction(token.substr(first + 1, second - first - 1));
    if (!action) {
        problem = "the action is press, move or release";
        return std::nullopt;
    }
    step.Kind = *action;
    const std::string_view cell = token.substr(second + 1);
    const size_t comma = cell.find(',');
    int64_t x = 0, y = 0;
    if (comma == std::string_view::npos || !ParseNumber(cell.substr(0, comma), x) ||
        !ParseNumber(cell.substr(comma + 1), y) || x < 0 || y < 0 || x > MaxCell || y > MaxCell) {
        problem = "the cell is COLUMN,ROW, two whole numbers from 0";
        return std::nullopt;
    }
    step.Cell = Coord(static_cast<int32_t>(x), static_cast<int32_t>(y));
    return step;
}

} // namespace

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
    std::stable_sort(steps.begin(), steps.end(),
                     [](const PointerStep& a, const PointerStep& b) { return a.Frame < b.Frame; });
    return steps;
}

std::optional<std::vector<PointerStep>> PointerScript::Load(const std::string& spec, std::string& error) {
    if (spec.find(':') != std::string::npos) return Parse(spec, error);
    std::ifstream file(spec);
    if (!file) {
        error = "the pointer script " + spec + " cannot be read";
        return std::nullopt;
    }
    std::stringstream contents;
    contents << file.rdbuf();
    auto steps = Parse(contents.str(), error);
    if (!steps) error = spec + ": " + error;
    return steps;
}

void ScriptedPointer::OnFrame() {
    BaseBehaviour::OnFrame();
    ++_frame;
    while (_next < _steps.size() && _steps[_next].Frame <= _frame) {
        const PointerStep& step = _steps[_next++];
        GameManager* manager = _manager.Get();
        const Creator* board = manager && manager->Mode() ? manager->Mode()->GetCreator() : nullptr;
        if (!board) {
            Engine::Log::Warning(
                Engine::Format("Pointer step at frame {0}: no level is built; it is skipped.", step.Frame));
            continue;
        }
        const Engine::Vector2 p = board->Grid().GetPosition(step.Cell);
        const Engine::Vector3 world(p.x, p.y, 0);
        switch (step.Kind) {
        case PointerStep::Action::Press:
            Engine::Input::InjectPointerDownAtWorld(world);
            break;
        case PointerStep::Action::Move:
            Engine::Input::InjectPointerMoveAtWorld(world);
            break;
        case PointerStep::Action::Release:
            Engine::Input::InjectPointerUpAtWorld(world);
            break;
        }
    }
}

} // namespace Vesk::Quillo
