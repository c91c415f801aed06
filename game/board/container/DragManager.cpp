/*
 * Moves a block of linked tiles with the pointer and keeps it within limits worked out at the
 * press. Start records how far each tile lies from the pointer; Update clamps one shared pointer
 * position and derives each tile's place from that record, so the block stays rigid; Stop rounds
 * it onto the lattice. The four end tiles tie the steps together: the ranges are walked from them
 * and the clamps are measured at them, so they must be set before the ranges are worked out.
 */
#include "game/board/container/DragManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/DraggableItem.h"

#include <cmath>

namespace Vesk::Quillo {

namespace {

// As the grid does it: a tile resting on a cell border lands on the same cell on every path.
float RoundHalfToEven(float value) {
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. This holds below zero too,
    // because floor rounds down: -0.5 has the odd floor -1 and gives 0.
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) return floor + 1.0f;
    return floor;
}

// The pointer in the world, through the main camera; nothing without one.
bool PointerWorld(Engine::Vector3& world) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    world = camera->ScreenToWorldPoint(Engine::Vector3(Engine::Input::PointerPosition()));
    return true;
}

} // namespace

DragManager::DragManager(const Grid<int32_t>& grid, Direction direction, Predicate predicate)
    : _grid(grid), _direction(direction), _predicate(std::move(predicate)) {}

std::vector<Item*> DragManager::DragingItems() const {
    std::vector<Item*> items;
    for (const auto& tile : _dragingItems)
        if (Item* item = tile.Get()) items.push_back(item);
    return items;
}

// Start stores pointer minus tile position, so pointer minus this offset gives the tile's place
// again.
Engine::Vector2 DragManager::Offset(const Item* item) {
    const auto* draggable = item->GetComponent<DraggableItem>();
    return draggable ? Engine::Vector2(draggable->StartPositionX, draggable->StartPositionY)
                     : Engine::Vector2();
}

// ox and oy are the centres of the leftmost column and the lowest row. With five columns one unit
// wide around origin 0, ox is -2; x 0.5 is then step 2.5, which rounds to 2 and lands on 0.
Engine::Vector2 DragManager::SnapPoint(Engine::Vector3 position) const {
    const float hu = _grid.HorizontalUnit();
    const float vu = _grid.VerticalUnit();
    const float ox = _grid.Origin().x - hu * static_cast<float>(_grid.Column() - 1) * 0.5f;
    const float oy = _grid.Origin().y - vu * static_cast<float>(_grid.Row() - 1) * 0.5f;
    const float i = RoundHalfToEven((position.x - ox) / hu);
    const float j = RoundHalfToEven((position.y - oy) / vu);
    return {ox + i * hu, oy + j * vu};
}

// The bounds test comes first because the range walks step past the edge to find their end; the
// predicate and the cell lookup must not get such a coordinate.
bool DragManager::Walkable(Coord cell) const {
    if (!_grid.Grid<void>::IsValid(cell)) return false;
    if (_predicate && _predicate(cell)) return false;
    return _grid(cell.x, cell.y) != 0;
}

// min limits the centre of the left end and max that of the right end, so the block's width needs
// no allowance. In a row 1 1 0 1 1 1 with a single tile in column 4, the left walk stops at column
// 3, before the hole, and the right walk at column 5, on the edge.
DragManager::Range DragManager::WorkOutRangeX() const {
    const int32_t row = _selectedCoord.y;
    Range range{_grid.GetPosition(Coord(0, row)).x, _grid.GetPosition(Coord(_grid.Column() - 1, row)).x};
    // The walks start at the block's ends: the cells the block stands on are never tested.
    Coord cell = _grid.GetCoord(_left->GetTransform().Position());
    while (Walkable(Coord(cell.x - 1, cell.y)))
        cell.x -= 1;
    range.min = _grid.GetPosition(cell).x;
    cell = _grid.GetCoord(_right->GetTransform().Position());
    while (Walkable(Coord(cell.x + 1, cell.y)))
        cell.x += 1;
    range.max = _grid.GetPosition(cell).x;
    return range;
}

DragManager::Range DragManager::WorkOutRangeY() const {
    const int32_t column = _selectedCoord.x;
    // World y grows upwards while rows grow downwards.
    Range range{_grid.GetPosition(Coord(column, _grid.Row() - 1)).y, _grid.GetPosition(Coord(column, 0)).y};
    // A step up lowers the row but raises y, so the top end gives the maximum and the bottom end
    // the minimum.
    Coord cell = _grid.GetCoord(_top->GetTransform().Position());
    while (Walkable(Coord(cell.x, cell.y - 1)))
        cell.y -= 1;
    range.max = _grid.GetPosition(cell).y;
    cell = _grid.GetCoord(_bottom->GetTransform().Position());
    while (Walkable(Coord(cell.x, cell.y + 1)))
        cell.y += 1;
    range.min = _grid.GetPosition(cell).y;
    return range;
}

void DragManager::Start(Item* item) {
    // Both early returns come before any member is written, so a refused press changes nothing.
    if (!item || !item->GetComponent<DraggableItem>()) return;
    Engine::Vector3 pointer;
    if (!PointerWorld(pointer)) return;

    _selectedItem = item;
    _selectedCoord = _grid.GetCoord(item->GetTransform().Position());
    _dragingItems = {item};
    _left = _right = _top = _bottom = item;
    if (auto* anchored = dynamic_cast<AnchoredItem*>(item)) {
        // Follows one kind of link from the pressed tile and leaves end on the last tile added;
        // with no link that way, end stays the pressed tile.
        auto walk = [this, anchored](AnchoredItem* (AnchoredItem::*next)() const, Engine::Ref<Item>& end) {
            for (AnchoredItem* cell = (anchored->*next)(); cell; cell = (cell->*next)()) {
                bool seen = false;
                for (const auto& tile : _dragingItems)
                    seen = seen || tile == cell;
                if (seen) break; // a ring of links: each tile once
                _dragingItems.emplace_back(cell);
                end = cell;
            }
        };
        walk(&AnchoredItem::Left, _left);
        walk(&AnchoredItem::Right, _right);
        walk(&AnchoredItem::Top, _top);
        walk(&AnchoredItem::Bottom, _bottom);
    }
    for (Item* tile : DragingItems()) {
        // Stop subtracts the same amount, so IsTopMost has to keep its value for the whole drag.
        if (IsTopMost) tile->SetOrder(tile->Order() + ORDER);
        if (auto* draggable = tile->GetComponent<DraggableItem>()) {
            const Engine::Vector3 at = tile->GetTransform().Position();
            // A pointer at 2.3 over a tile at 2 gives 0.3, and the right neighbour at 3 gives
            // -0.7. Once the pointer is at 2.8 they belong at 2.5 and 3.5, still one unit apart.
            draggable->StartPositionX = pointer.x - at.x;
            draggable->StartPositionY = pointer.y - at.y;
        }
    }
    // Must follow the walks above, since it reads _selectedCoord and the four ends.
    _dragRangeX = WorkOutRangeX();
    _dragRangeY = WorkOutRangeY();
    _isDrag = true;
}

void DragManager::Update() {
    if (!_isDrag) return;
    Item* left = _left.Get();
    Item* right = _right.Get();
    Item* top = _top.Get();
    Item* bottom = _bottom.Get();
    Engine::Vector3 pointer;
    if (!left || !right || !top || !bottom || !PointerWorld(pointer)) return;

    float px = pointer.x;
    // The pointer is clamped, not the tiles, so one limit holds the whole block. With min -1 and a
    // left offset of 0.3, a pointer at -1.5 would put the left end at -1.8; px becomes -0.7 and
    // the end stops at -1.
    if (_dragRangeX.min >= px - Offset(left).x) px = _dragRangeX.min + Offset(left).x;
    if (_dragRangeX.max <= px - Offset(right).x) px = _dragRangeX.max + Offset(right).x;
    float py = pointer.y;
    if (_dragRangeY.min >= py - Offset(bottom).y) py = _dragRangeY.min + Offset(bottom).y;
    if (_dragRangeY.max <= py - Offset(top).y) py = _dragRangeY.max + Offset(top).y;

    for (Item* tile : DragingItems()) {
        const Engine::Vector3 current = tile->GetTransform().Position();
        const Engine::Vector2 offset = Offset(tile);
        const Engine::Vector2 target(px - offset.x, py - offset.y);
        // The pull is towards the cell nearest the tile's present place, not its target. With
        // cells centred on whole numbers and SnapFactor 0.2, a tile at 1 stays there for target
        // 1.15 and leaves for 1.25; a jump to 2.1 is followed as it is and pulled onto 2 in the
        // next frame.
        const Engine::Vector2 snap = SnapPoint(current);
        const float x = std::fabs(snap.x - target.x) < SnapFactor ? snap.x : target.x;
        const float y = std::fabs(snap.y - target.y) < SnapFactor ? snap.y : target.y;
        switch (_direction) {
        case Direction::Horizontal:
            tile->GetTransform().SetPosition({x, current.y, 0});
            break;
        case Direction::Vertical:
            tile->GetTransform().SetPosition({current.x, y, 0});
            break;
        case Direction::All:
            tile->GetTransform().SetPosition({x, y, 0});
            break;
        }
    }
}

void DragManager::Stop() {
    Item* selected = _selectedItem.Get();
    if (!selected) {
        // The pressed tile went meanwhile: the drag ends without a drop.
        _isDrag = false;
        _dragingItems.clear();
        _left.Reset(), _right.Reset(), _top.Reset(), _bottom.Reset();
        return;
    }
    _isDrag = false;

    // One offset for the whole block, from the pressed tile, in lattice steps.
    const float hu = _grid.HorizontalUnit();
    const float vu = _grid.VerticalUnit();
    const Engine::Vector3 pressed = selected->GetTransform().Position();
    const Engine::Vector2 pressedSnap = SnapPoint(pressed);
    // With cell centres on whole numbers, a pressed tile at 0.5 snaps to 0, a shift of -0.5. Its
    // neighbour at 1.5 then goes to 1, where rounding by itself would have sent it to 2.
    const float shiftX = (pressedSnap.x - pressed.x) / hu;
    const float shiftY = (pressedSnap.y - pressed.y) / vu;
    for (Item* tile : DragingItems()) {
        const Engine::Vector3 at = tile->GetTransform().Position();
        // Moved by the pressed tile's shift, each tile lands near a lattice point; round onto it
        // exactly so that no float error accumulates drag after drag.
        const Engine::Vector2 landing = SnapPoint(Engine::Vector3(at.x + shiftX * hu, at.y + shiftY * vu, 0));
        tile->GetTransform().SetPosition({landing.x, landing.y, 0});
        if (IsTopMost) tile->SetOrder(tile->Order() - ORDER);
    }

    const bool changed = _grid.GetCoord(selected->GetTransform().Position()) != _selectedCoord;
    // Raised after the tiles have landed and before the block is cleared, so a handler finds
    // IsDrag false and can still read DragingItems.
    Dropped.Raise(selected, changed);
    _dragingItems.clear();
    _selectedItem.Reset();
    _left.Reset(), _right.Reset(), _top.Reset(), _bottom.Reset();
}

} // namespace Vesk::Quillo
