/*
 * Puts a warning light over each playable stretch of a column and pulses those with tiles close
 * beneath. Initialize creates the lights from the grid and subscribes to the mode; after that the
 * mode's events drive everything. Each completed fall runs Check, which rebuilds the list of
 * warned lights and raises Warning, while the beginning and the completing of the game stop the
 * lights. The subscriptions capture this object, so they are removed on both ways out, Destruct
 * and OnTeardown.
 */
#include "game/play/WarningGridLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/HtmlColor.h"
#include "engine/core/Templates.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/play/GameMode.h"

#include <string>

namespace Vesk::Quillo {

void WarningGridLayout::Initialize(const ModifiedGrid& grid, GameMode* gameMode) {
    _grid = grid;
    _gameMode = gameMode;
    // Tests the bounds before reading the grid, so the scan may ask about rows -1 and Row().
    auto playable = [&grid](int32_t x, int32_t y) {
        return y >= 0 && y < grid.Row() && x >= 0 && x < grid.Column() && grid(x, y) != 0;
    };
    for (int32_t x = 0; x < grid.Column(); ++x)
        for (int32_t y = 0; y < grid.Row(); ++y) {
            if (playable(x, y)) {
                // Reached only for a column playable from row 0, whose light then sits at row -1,
                // outside the grid. Lower stretches get theirs from the branch below: with row 2 a
                // hole and row 3 playable, the light goes to row 2 and the scan resumes at row 4.
                if (!playable(x, y - 1)) CreateCell(Coord(x, y - 1));
            } else if (playable(x, y + 1)) {
                CreateCell(Coord(x, y));
                ++y; // the playable cell below has its light already
            }
        }
    if (gameMode) {
        _beganToken = gameMode->Began().Add([this] { StopAll(); });
        _completingToken = gameMode->Completing.Add(
            [this](const GameCompletingEventArgs& args) { GameMode_Completing(args.Succeed); });
        _downCompletedToken = gameMode->DownCompleted().Add([this] { Check(); });
    }
}

void WarningGridLayout::CreateCell(Coord cell) {
    WarningCell::EnsureTemplate();
    auto* object = Engine::Templates::Instantiate(std::string(WarningCell::TemplateName), &GetGameObject());
    if (!object) return;
    auto* light = object->GetComponent<WarningCell>();
    const Engine::Vector2 at = _grid->GetPosition(cell);
    object->GetTransform().SetLocalPosition(Engine::Vector3(at.x, at.y - TOP_SPACING, 0));
    _cells.emplace_back(cell, light);
}

// Relights the board from scratch, so a column that has emptied goes dark. Once the level is won
// it does nothing, which keeps the lamps as the completing left them.
void WarningGridLayout::Check() {
    GameMode* mode = _gameMode.Get();
    if (!mode || mode->IsGameCompleted()) return;
    StopAll();
    _warningCells.emplace();
    Creator* creator = mode->GetCreator();
    const int32_t rows = GameConfiguration::Instance().WarningRowCount();
    for (const auto& [cell, light] : _cells) {
        WarningCell* lamp = light.Get();
        if (!lamp) continue;
        for (int32_t k = 1; k <= rows; ++k) {
            const Coord below(cell.x, cell.y + k);
            // A hole or a cell past the bottom is skipped without ending the search, so a tile
            // under a hole still counts.
            if (!_grid->Grid<void>::IsValid(below) || (*_grid)(below.x, below.y) == 0) continue;
            if (creator && creator->FindItem(below.x, below.y)) {
                // The nearest tile sets the pace: right below the light k = 1 gives 0.2 seconds
                // each way, k = 3 gives 0.4, so a closer stack pulses faster.
                lamp->Play(static_cast<float>(k + 1) / 10.f);
                _warningCells->emplace_back(lamp);
                break;
            }
        }
    }
    // Raised with an empty list too, which tells listeners that no column is in warning.
    OnWarning(WarningCells());
}

// Leaves out lights destroyed since the last Check; empty before the first one.
std::vector<WarningCell*> WarningGridLayout::WarningCells() const {
    std::vector<WarningCell*> cells;
    if (_warningCells)
        for (const auto& light : *_warningCells)
            if (WarningCell* lamp = light.Get()) cells.push_back(lamp);
    return cells;
}

void WarningGridLayout::OnWarning(const std::vector<WarningCell*>& cells) {
    Warning.Raise(cells);
}

void WarningGridLayout::StopAll() {
    for (const auto& [cell, light] : _cells)
        if (WarningCell* lamp = light.Get()) lamp->Stop();
}

// Stopping enables the lamps again, so on a win the new tint is visible at once. After a loss, or
// if the colour cannot be parsed, they keep their own.
void WarningGridLayout::GameMode_Completing(bool succeed) {
    StopAll();
    if (!succeed) return;
    Engine::Color green;
    if (!Engine::HtmlColor::TryParse(SucceedColor, green)) return;
    for (const auto& [cell, light] : _cells)
        if (WarningCell* lamp = light.Get()) lamp->SetColor(green);
}

// Clears the mode at the end, so the second call, from OnTeardown after Destruct, does nothing.
void WarningGridLayout::Unsubscribe() {
    if (GameMode* mode = _gameMode.Get()) {
        mode->Began().Remove(_beganToken);
        mode->Completing.Remove(_completingToken);
        mode->DownCompleted().Remove(_downCompletedToken);
    }
    _gameMode = nullptr;
}

void WarningGridLayout::Destruct() {
    Unsubscribe();
    _cells.clear();
    // Copied first, so that destroying a child cannot shift the indices being walked.
    std::vector<Engine::GameObject*> children;
    for (size_t i = 0; i < GetGameObject().ChildCount(); ++i)
        children.push_back(GetGameObject().Child(i));
    for (Engine::GameObject* child : children)
        Engine::Destroy(child);
    BaseBehaviour::Destruct();
}

void WarningGridLayout::OnTeardown() {
    Unsubscribe();
    BaseBehaviour::OnTeardown();
}

} // namespace Vesk::Quillo
