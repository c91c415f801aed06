#pragma once
// Puts a level's board on screen: frames the shape with its preview rows below it, gives the
// camera the framed size, and builds the grids that share that framing. The laid-out grid covers
// the shape and the preview rows; the board grid covers the shape's rows only, and its cells lie
// exactly on the top rows of the laid-out grid, where the tiles, the background and the warning
// lights stand.
#include "engine/render/Camera.h"
#include "game/board/layout/GridType.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/board/layout/Padding.h"

#include <cstdint>

namespace Vesk::Quillo {

class BoardFraming {
public:
    // Frames the shape's rows plus previewRows and the shape's columns into LayoutSettings.
    static void Initialize(GridType type, int32_t previewRows, float aspect, const Quillo::Padding& padding);

    // Gives the camera the framed orthographic size, and every camera on a direct child object of
    // it too (overlay cameras that must see the same world area).
    static void ApplyTo(Engine::Camera& camera);

    // The laid-out area: LayoutSettings' columns and rows around LayoutSettings' origin, cells of one
    // unit, the shape's mask in its rows and 0 in the preview rows. Throws std::invalid_argument
    // when LayoutSettings was framed for a narrower or shorter board than the shape.
    static ModifiedGrid CreateLaidOutGrid(GridType type);

    // The shape's own rows: the laid-out grid's columns and units, its rows minus previewRows, every
    // cell 1 before the mask is written, the origin raised by half the preview rows' height.
    static ModifiedGrid CreateBoardGrid(const ModifiedGrid& laidOut, GridType type, int32_t previewRows);
};

} // namespace Vesk::Quillo
