#pragma once
// Drags a pressed tile's block along the board: Start collects the block and works out once how
// far it may travel (up to the first cell the owner's predicate blocks, a hole or the grid's edge),
// Update moves it after the pointer each frame with a pull onto whole cells within SnapFactor, and
// Stop lands it on whole cells and raises Dropped with whether the pressed tile ended in another
// cell. The owner decides when to call them and which cells count as blocked.
//
// The landing moves the whole block by one snap offset, taken from the pressed tile: snapping each
// tile by itself could split a block released exactly halfway between two cells.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/Coord.h"
#include "framework/Grid.h"
#include "game/board/items/Item.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vesk::Quillo {

class DragManager {
public:
    static constexpr int32_t ORDER = 50; // the lift of a dragged block's drawing order when IsTopMost

    enum class Direction { Horizontal = 0, Vertical = 1, All = 2 };

    struct Range {
        float min = 0;
        float max = 0;
    };

    // True for a cell the block may not enter; an empty predicate blocks nothing.
    using Predicate = std::function<bool(Coord)>;

    // grid: the board's cells (non-zero = playable), copied.
    DragManager(const Grid<int32_t>& grid, Direction direction, Predicate predicate);

    // Begins a drag of the tile's block; nothing for a tile that is not draggable.
    void Start(Item* item);
    // While a drag runs: moves the block after the pointer. Called once per frame.
    void Update();
    // Ends the drag: lands the block on whole cells and raises Dropped; nothing when none runs.
    void Stop();

    // The dragged block (live tiles), in collection order: the pressed tile, then its Left chain,
    // Right chain, Top chain and Bottom chain.
    std::vector<Item*> DragingItems() const;
    bool IsDrag() const { return _isDrag; }
    Range DragRangeX() const { return _dragRangeX; }
    Range DragRangeY() const { return _dragRangeY; }

    // World units within which a dragged tile is pulled onto a whole cell.
    float SnapFactor = 0.2f;
    // Whether dragged tiles draw ORDER above the others while dragged.
    bool IsTopMost = true;

    // At the end of every drag: the pressed tile and whether its cell changed.
    Engine::Event<Item*, bool> Dropped;

    // The centre of the nearest cell of the grid's lattice (which runs on beyond the grid), halves
    // going to the even cell.
    Engine::Vector2 SnapPoint(Engine::Vector3 position) const;

private:
    bool Walkable(Coord cell) const;
    Range WorkOutRangeX() const;
    Range WorkOutRangeY() const;
    static Engine::Vector2 Offset(const Item* item);

    Grid<int32_t> _grid;
    Direction _direction;
    Predicate _predicate;
    std::vector<Engine::Ref<Item>> _dragingItems;
    Engine::Ref<Item> _selectedItem;
    Coord _selectedCoord = Coord::Default;
    Engine::Ref<Item> _left, _right, _top, _bottom;
    Range _dragRangeX;
    Range _dragRangeY;
    bool _isDrag = false;
};

} // namespace Vesk::Quillo
