#pragma once
// The row of warning lights over the board. After every fall each light looks down its column's
// warning rows and flashes when a tile stands there, faster the nearer the tile is to the top. The
// lights go out when the level begins and when it completes; a won level turns the lamps green.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"
#include "framework/Coord.h"
#include "framework/Grid.h"
#include "game/play/WarningCell.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Vesk::Quillo {

class GameMode;
class ModifiedGrid;

class WarningGridLayout : public BaseBehaviour {
public:
    static constexpr float TOP_SPACING = 0.4f;
    static constexpr std::string_view SucceedColor = "#2ecc71";

    // The lights that flash after a check.
    Engine::Event<const std::vector<WarningCell*>&> Warning;

    void Initialize(const ModifiedGrid& grid, GameMode* gameMode);

    // Each light by its own cell (one row above its warning cell), in creation order.
    const std::vector<std::pair<Coord, Engine::Ref<WarningCell>>>& Cells() const { return _cells; }
    bool IsWarning() const { return _warningCells && !_warningCells->empty(); }
    // The lights flashing since the last check.
    std::vector<WarningCell*> WarningCells() const;

    void Destruct() override;

protected:
    virtual void OnWarning(const std::vector<WarningCell*>& cells);
    void OnTeardown() override;

private:
    void CreateCell(Coord cell);
    void Check();
    void StopAll();
    void Unsubscribe();
    void GameMode_Completing(bool succeed);

    std::optional<Grid<int32_t>> _grid;
    Engine::Ref<GameMode> _gameMode;
    std::vector<std::pair<Coord, Engine::Ref<WarningCell>>> _cells;
    std::optional<std::vector<Engine::Ref<WarningCell>>> _warningCells;
    Engine::EventToken _beganToken = 0;
    Engine::EventToken _completingToken = 0;
    Engine::EventToken _downCompletedToken = 0;
};

} // namespace Vesk::Quillo
