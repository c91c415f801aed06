/*
 * Builds the visible background from a grid: it stores a copy, makes sure a cell template exists,
 * then places and tints one cell object per playable position. Each call adds cells without
 * removing earlier ones.
 */
#include "game/board/layout/GridLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/layout/CellTemplate.h"

#include <string>

namespace Vesk::Quillo {

void GridLayout::Initialize(const ModifiedGrid& grid) {
    _grid = grid;
    CellTemplate::EnsureRegistered();
    const std::string cellTemplate(CellTemplate::Name);
    for (int32_t y = 0; y < grid.Row(); ++y) {
        for (int32_t x = 0; x < grid.Column(); ++x) {
            // Holes and preview rows hold 0 and get no background.
            if (grid(x, y) != 1) continue;
            Engine::GameObject* cell = Engine::Templates::Instantiate(cellTemplate, &GetGameObject());
            if (!cell) {
                Engine::Log::Error(
                    "GridLayout: the \"Cell\" template made no object; the board background stays empty.");
                // Stopping here logs the error once instead of once per cell.
                return;
            }
            // World positions, as the tiles use: the background lies under them wherever the
            // layout object itself is put.
            cell->GetTransform().SetPosition(Engine::Vector3(grid.GetPosition(Coord(x, y))));
            // Cell (2, 3) sums to 5, which is odd, and gets alpha 0.4. A cell without a renderer
            // is left untinted.
            if (auto* renderer = cell->GetComponentInChildren<Engine::SpriteRenderer>(true))
                renderer->SetColor(Engine::Color::White().WithAlpha((x + y) % 2 == 0 ? EvenAlpha : OddAlpha));
        }
    }
}

} // namespace Vesk::Quillo
