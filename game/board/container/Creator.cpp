/*
 * Builds a level's tiles from records and keeps a table from cells to weak tile references. A
 * record passes its checks, MakeTile creates the tile, marks it with a CreatorItem and subscribes
 * to its events, and ChangeItemPosition keys it in the table; tiles of rising rows wait in
 * _nextItems until GoUp brings them in. GoDown and GoUp change the table, markers and draw orders
 * but leave transforms alone, while CellOf reads the transforms, so the caller must move the tiles
 * to their new cells before the next such call.
 */
#include "game/board/container/Creator.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/CoroutineManager.h"
#include "game/board/container/CreatorItem.h"
#include "game/board/container/ItemFactory.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/IDamageable.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/records/SpriteItemData.h"

#include <algorithm>
#include <stdexcept>

namespace Vesk::Quillo {

namespace {

std::string Describe(const ItemData& record) {
    return Engine::Format("{0} {1}", record.ClassName(),
                          record.ID ? "\"" + *record.ID + "\"" : std::string("(no ID)"));
}

} // namespace

Creator::Creator() : _grid(2, 2, 1, Engine::Vector2(0, 0), 1, 1) {
    ResetTable();
}

// Call this before Initialize: tiles already made are neither moved nor destroyed here, they
// merely drop out of the table.
void Creator::SetGrid(const ModifiedGrid& grid) {
    _grid = grid;
    ResetTable();
}

// ---- the cell table ----

void Creator::ResetTable() {
    // Both containers are emptied together because _slots holds indexes into _items. The fill
    // order, x inside y, is what FindSlot's index arithmetic relies on.
    _items.clear();
    _slots.clear();
    for (int32_t y = 0; y < _grid.Row(); ++y)
        for (int32_t x = 0; x < _grid.Column(); ++x)
            _items.emplace_back(Coord(x, y), nullptr);
}

std::optional<size_t> Creator::FindSlot(Coord coord) const {
    // The rectangle's cells lead the table row by row, so their entries need no search.
    if (coord.x >= 0 && coord.x < _grid.Column() && coord.y >= 0 && coord.y < _grid.Row()) {
        // With 6 columns, cell (2, 1) is entry 1 * 6 + 2 = 8.
        const size_t slot =
            static_cast<size_t>(coord.y) * static_cast<size_t>(_grid.Column()) + static_cast<size_t>(coord.x);
        // The stored coordinate is compared too, because Grid() hands out a mutable grid that may
        // no longer match the table; an emptied table fails the size test.
        if (slot < _items.size() && _items[slot].first == coord) return slot;
    }
    if (auto found = _slots.find(coord); found != _slots.end()) return found->second;
    return std::nullopt;
}

// Finds the cell's entry or appends an empty one. Entries are not erased singly, so an index stays
// good until the next ResetTable.
size_t Creator::Slot(Coord coord) {
    if (const auto found = FindSlot(coord)) return *found;
    // Cells outside the rectangle (a tile risen above row 0) join the table after all others.
    _slots.emplace(coord, _items.size());
    _items.emplace_back(coord, nullptr);
    return _items.size() - 1;
}

// Uses the tile's current transform, not its marker, so a tile in mid-flight yields the cell it is
// over.
Coord Creator::CellOf(const Item* item) const {
    return _grid.GetCoord(item->GetTransform().Position());
}

void Creator::ChangeItemPosition(Item* item, Coord coord) {
    if (!item) return;
    _items[Slot(coord)].second = item;
    if (auto* placed = PlacedOf(item)) placed->Coord = coord;
    // Higher rows draw in front: row 3 gets 17, and a tile risen to row -1 gets 21.
    item->SetOrder(ITEM_MAX_ORDER - coord.y);
}

void Creator::RemoveItem(Item* item) {
    if (!item || item->IsDestroyed()) return;
    // The cell the tile is keyed in, not the one under its position: a tile thrown off the board
    // on a loss flies over other cells, whose tiles must stay.
    for (auto& entry : _items)
        if (entry.second == item) {
            // The search stops at the first match, so a tile should be keyed in one cell at a
            // time. The tile itself stays alive and registered.
            entry.second = nullptr;
            return;
        }
}

void Creator::RemoveItem(int32_t x, int32_t y) {
    _items[Slot(Coord(x, y))].second = nullptr;
}

Item* Creator::FindItem(int32_t x, int32_t y) const {
    const auto found = FindSlot(Coord(x, y));
    return found ? _items[*found].second.Get() : nullptr;
}

// Answers from the marker, so the result holds while the tile is being animated. A preview tile
// has a marker too, but is not in the table and so gives Coord::Default.
Coord Creator::GetCoord(Item* item) const {
    if (!item) return Coord::Default;
    const bool onBoard =
        std::any_of(_items.begin(), _items.end(), [item](const auto& e) { return e.second == item; });
    const auto* placed = PlacedOf(item);
    return onBoard && placed ? placed->Coord : Coord::Default;
}

std::vector<Item*> Creator::GetItems() const {
    std::vector<Item*> items;
    for (const auto& entry : _items)
        if (Item* item = entry.second.Get()) items.push_back(item);
    return items;
}

std::vector<Item*> Creator::GetItemsInRow(int32_t row) const {
    std::vector<Item*> items;
    if (row < 0 || row >= _grid.Row()) return items;
    for (int32_t x = 0; x < _grid.Column(); ++x)
        if (Item* item = FindItem(x, row)) items.push_back(item);
    return items;
}

std::vector<Item*> Creator::GetBlock(Item* item) const {
    std::vector<Item*> block;
    if (!item) return block;
    block.push_back(item);
    auto* anchored = dynamic_cast<AnchoredItem*>(item);
    if (!anchored) return block;
    // Follows one direction's links until they end or reach a tile already collected, which keeps
    // circular links from looping forever. For linked tiles A-B-C, starting at B gives B, C, A, so
    // the result is not sorted by column.
    auto walk = [&block](AnchoredItem* from, AnchoredItem* (AnchoredItem::*next)() const) {
        for (AnchoredItem* cell = (from->*next)(); cell; cell = (cell->*next)()) {
            if (std::find(block.begin(), block.end(), cell) != block.end()) break;
            block.push_back(cell);
        }
    };
    walk(anchored, &AnchoredItem::Right);
    walk(anchored, &AnchoredItem::Left);
    return block;
}

std::vector<std::vector<Item*>> Creator::GetBlocks() const {
    std::vector<std::vector<Item*>> blocks;
    for (int32_t y = 0; y < _grid.Row(); ++y)
        for (int32_t x = 0; x < _grid.Column(); ++x) {
            Item* item = FindItem(x, y);
            if (!item) continue;
            blocks.push_back(GetBlock(item));
            // Skips the block's other cells: a block of 3 found at x = 2 sets x to 4 and the loop
            // goes on at 5. This relies on a block filling adjacent cells of one row and being met
            // at its left end.
            x += static_cast<int32_t>(blocks.back().size()) - 1;
        }
    return blocks;
}

std::vector<Item*> Creator::GetNextItems() const {
    std::vector<Item*> items;
    for (const auto& row : _nextItems)
        for (const auto& tile : row)
            if (Item* item = tile.Get()) items.push_back(item);
    return items;
}

std::vector<Item*> Creator::GetAllItems() const {
    std::vector<Item*> items = GetItems();
    std::vector<Item*> next = GetNextItems();
    items.insert(items.end(), next.begin(), next.end());
    return items;
}

std::vector<Coord> Creator::GetCoords() const {
    std::vector<Coord> coords;
    for (const auto& entry : _items)
        if (entry.second) coords.push_back(entry.first);
    return coords;
}

// Turns a row-by-row index into a cell: with 5 columns, index 7 is (2, 1). The fallback to 1
// avoids dividing by zero on a grid without columns.
Coord Creator::GetItemPosition(int32_t index) const {
    const int32_t column = _grid.Column() > 0 ? _grid.Column() : 1;
    return Coord(index % column, index / column);
}

void Creator::SetItemOrderInLayer(Item* item, int32_t order) {
    if (item) item->SetOrder(order);
}

// ---- making tiles ----

bool Creator::IsUsable(const ItemData& record, std::string_view where) const {
    // Records of other kinds, and sprite records without an asset, pass unchecked.
    if (const auto* sprite = dynamic_cast<const SpriteItemData*>(&record)) {
        // Negative indexes are the unique "no picture" values of fresh assets.
        if (sprite->Asset && sprite->Asset->SpriteIndex >= 0 &&
            !ItemPictures::IsValidIndex(sprite->Asset->SpriteIndex)) {
            Engine::Log::Error(
                Engine::Format("{0}: {1} is skipped: picture {2} is not in the picture set {3}.", where,
                               Describe(record), sprite->Asset->SpriteIndex, ItemPictures::CurrentSetName()));
            return false;
        }
    }
    return true;
}

bool Creator::IsPlayable(const ItemData& record, const std::string& what) const {
    const Coord cell = record.Position;
    // The base grid's check is named explicitly and comes first, so that a cell outside the
    // rectangle is reported differently from a hole, which the mask-aware check below finds.
    if (!_grid.Grid<int32_t>::IsValid(cell)) {
        Engine::Log::Error(Engine::Format("{0}: its cell ({1}, {2}) is outside the {3} x {4} board.", what,
                                          cell.x, cell.y, _grid.Column(), _grid.Row()));
        return false;
    }
    // A tile in a hole could neither fall nor be reached by a match, and would never leave.
    if (!_grid.IsValid(cell)) {
        Engine::Log::Error(
            Engine::Format("{0}: its cell ({1}, {2}) is a hole of the board.", what, cell.x, cell.y));
        return false;
    }
    return true;
}

// Leaves the tile out of the table: Initialize and AddItem key it afterwards, while Create puts it
// in the preview queue. A factory error costs just this tile and returns null; other exceptions
// pass through.
Item* Creator::MakeTile(const ItemData& record, Coord cell) {
    Item* item = nullptr;
    try {
        item = ItemFactory::Create(record, &GetGameObject());
    } catch (const ItemFactoryError& error) {
        Engine::Log::Error(Engine::Format("{0} is skipped: {1}", Describe(record), error.what()));
        return nullptr;
    }
    // The marker must exist before Register, which stores a reference to it for PlacedOf.
    item->GetGameObject().AddComponent<CreatorItem>();
    item->GetGameObject().SetName(record.ID.value_or(std::string()));
    const Engine::Vector2 at = _grid.GetPosition(cell);
    item->GetTransform().SetPosition(Engine::Vector3(at.x, at.y, 0));
    Register(item);
    return item;
}

// Sets both directions at once. If either tile is missing or not an AnchoredItem, no link is made
// and the two fall as separate blocks.
void Creator::Link(Item* previous, Item* item) {
    auto* left = dynamic_cast<AnchoredItem*>(previous);
    auto* right = dynamic_cast<AnchoredItem*>(item);
    if (!left || !right) return;
    right->SetLeft(left);
    left->SetRight(right);
}

std::vector<Engine::Ref<Item>> Creator::Refs(const std::vector<Item*>& items) {
    return std::vector<Engine::Ref<Item>>(items.begin(), items.end());
}

void Creator::Initialize(int32_t step) {
    // Emptying the preview queue matters here as well, because Create counts its rows from the
    // queue's length.
    Clear();
    for (size_t r = 0; r < Datas.size(); ++r)
        for (const BlockData& block : Datas[r]) {
            Item* previous = nullptr;
            for (const auto& record : block) {
                Item* tile = nullptr;
                if (record) {
                    const Coord cell = record->Position;
                    const std::string where = Engine::Format("Saved board row {0}", r);
                    if (!IsPlayable(*record,
                                    Engine::Format("{0}: {1} is skipped", where, Describe(*record)))) {
                        // reported
                    } else if (FindItem(cell.x, cell.y)) {
                        Engine::Log::Error(
                            Engine::Format("{0}: {1} is skipped: its cell ({2}, {3}) holds a tile already.",
                                           where, Describe(*record), cell.x, cell.y));
                    } else if (IsUsable(*record, where) && (tile = MakeTile(*record, cell))) {
                        ChangeItemPosition(tile, cell);
                    }
                }
                // A skipped cell breaks the block: cells on both sides of it are not neighbours.
                if (tile) Link(previous, tile);
                previous = tile;
            }
        }
    // Signed 64-bit arithmetic lets a step beyond the last row go negative, so the loop below does
    // not run. With 10 rows, step 8 and a row count of 3, 2 rows are queued.
    const int64_t available = static_cast<int64_t>(NextDatas.size()) - step;
    const int64_t rows = std::min<int64_t>(available, NextDataRowCount);
    for (int64_t i = 0; i < rows; ++i)
        Create(step);
}

std::vector<Item*> Creator::Create(int32_t step) {
    std::vector<Item*> row;
    const int32_t queued = static_cast<int32_t>(_nextItems.size());
    const int64_t index = static_cast<int64_t>(step) + queued;
    if (index < 0 || index >= static_cast<int64_t>(NextDatas.size())) {
        Engine::Log::Error(Engine::Format("The rising row {0} is asked for, but the level has {1} rows.",
                                          index, NextDatas.size()));
        return row;
    }
    // On an 8-row board with one row queued, the new row stands in row 9, just below the queued
    // one.
    const int32_t r = _grid.Row() + queued;
    const NextRow& data = NextDatas[static_cast<size_t>(index)];
    const auto& bottoms = _grid.GetBottomCoords();
    const std::string where = Engine::Format("Rising row {0}", index);
    for (size_t c = 0; c < data.size(); ++c) {
        if (c >= bottoms.size() || bottoms[c].empty()) {
            Engine::Log::Error(
                Engine::Format("{0}: segment {1} is skipped: the board's bottom row has {2} segments.", where,
                               c, bottoms.size()));
            continue;
        }
        // Blocks carry no column of their own here; they are laid side by side from the segment's
        // first column, and the Position in their records is not used.
        int32_t x = bottoms[c].front().x;
        const int32_t last = bottoms[c].back().x;
        for (const BlockData& block : data[c]) {
            Item* previous = nullptr;
            for (size_t i = 0; i < block.size(); ++i) {
                Item* tile = nullptr;
                const Coord cell(x + static_cast<int32_t>(i), r);
                if (const auto& record = block[i]) {
                    if (cell.x > last)
                        Engine::Log::Error(
                            Engine::Format("{0}: {1} is skipped: column {2} is beyond its segment, "
                                           "which ends at column {3}.",
                                           where, Describe(*record), cell.x, last));
                    else if (IsUsable(*record, where))
                        tile = MakeTile(*record, cell);
                }
                if (tile) {
                    tile->SetOrder(ITEM_MAX_ORDER - r);
                    // The tile stays disabled until GoUp brings its row onto the board.
                    tile->SetIsEnabled(false);
                    row.push_back(tile);
                    Link(previous, tile);
                }
                previous = tile;
            }
            // An empty block stands for one free column, and null records inside a block keep
            // theirs. From x = 1, blocks of 2, 0 and 3 entries take columns 1-2, 3 and 4-6.
            x += block.empty() ? 1 : static_cast<int32_t>(block.size());
        }
    }
    CoroutineManager::StartCoroutine(ShowItems(Refs(row)));
    // The row is queued even if none of its tiles could be made, so the queue's length still
    // counts rows and the next call moves on to the next index.
    _nextItems.push_back(Refs(row));
    return row;
}

Item* Creator::AddItem(const ItemData& record) {
    const Coord cell = record.Position;
    if (!IsPlayable(record, Engine::Format("{0} is not added", Describe(record)))) return nullptr;
    // Checked before the picture, so a taken cell throws even for a record that would otherwise be
    // skipped.
    if (FindItem(cell.x, cell.y)) throw std::logic_error(std::string(OccupiedCellMessage));
    if (!IsUsable(record, "Added item")) return nullptr;
    Item* tile = MakeTile(record, cell);
    if (!tile) return nullptr;
    ChangeItemPosition(tile, cell);
    StartCoroutine(ShowItems({Engine::Ref<Item>(tile)}));
    return tile;
}

// ---- moves ----

bool Creator::GoDown() {
    bool moved = false;
    // A cell can be fallen into when it lies in the rectangle, is not a hole and holds no living
    // tile.
    auto free = [this](Coord c) {
        return c.x >= 0 && c.x < _grid.Column() && c.y >= 0 && c.y < _grid.Row() && _grid(c.x, c.y) != 0 &&
               !FindItem(c.x, c.y);
    };
    // Rows are handled from the second lowest upwards, so whatever lies below a block has already
    // settled and freed its cells. The bottom row cannot fall.
    for (int32_t n = _grid.Row() - 2; n >= 0; --n)
        for (int32_t x = 0; x < _grid.Column(); ++x) {
            Item* item = FindItem(x, n);
            if (!item) continue;
            const std::vector<Item*> block = GetBlock(item);
            std::vector<Coord> cells;
            for (Item* tile : block)
                cells.push_back(CellOf(tile));
            int32_t fall = 0;
            // Each step down must be free for the whole block, so it stops above the first tile or
            // hole under any of its cells. On 8 rows, a block in row 5 tries at most 2 steps.
            for (int32_t i = 1; i <= _grid.Row() - 1 - n; ++i) {
                const bool passes = std::all_of(cells.begin(), cells.end(),
                                                [&](Coord c) { return free(Coord(c.x, c.y + i)); });
                if (!passes) break;
                fall = i;
            }
            x += static_cast<int32_t>(block.size()) - 1;
            if (fall < 1) continue;
            moved = true;
            // The block's cells share one row and move to a lower one, so clearing a tile's old
            // cell cannot erase a tile of the block placed just before.
            for (size_t t = 0; t < block.size(); ++t) {
                RemoveItem(cells[t].x, cells[t].y);
                ChangeItemPosition(block[t], Coord(cells[t].x, cells[t].y + fall));
            }
        }
    return moved;
}

void Creator::GoUp() {
    // Going from the top down, the cell above has been vacated before a tile enters it; the
    // reverse order would overwrite the upper tile's entry. Row 0 goes to row -1, outside the
    // rectangle.
    for (int32_t x = 0; x < _grid.Column(); ++x)
        for (int32_t y = 0; y < _grid.Row(); ++y)
            if (Item* item = FindItem(x, y)) {
                RemoveItem(x, y);
                ChangeItemPosition(item, Coord(x, y - 1));
            }
    // Nothing queued (the level's rows have run out): the board rises and no row enters.
    if (_nextItems.empty()) return;
    std::vector<Engine::Ref<Item>> head = std::move(_nextItems.front());
    _nextItems.pop_front();
    for (const auto& tile : head)
        if (Item* item = tile.Get()) {
            // The position is read because a new preview tile's marker is still (0, 0). On 8 rows
            // the head row goes from row 8 to row 7.
            const Coord c = CellOf(item);
            item->SetIsEnabled(true);
            ChangeItemPosition(item, Coord(c.x, c.y - 1));
        }
    // The remaining rows get a new marker and draw order but stay disabled and out of the table.
    // Once the caller has lifted them, the next Create again finds the row below them free.
    for (const auto& row : _nextItems)
        for (const auto& tile : row)
            if (Item* item = tile.Get()) {
                const Coord c = CellOf(item);
                if (auto* placed = PlacedOf(item)) placed->Coord = Coord(c.x, c.y - 1);
                item->SetOrder(ITEM_MAX_ORDER - (c.y - 1));
            }
}

void Creator::UpdateItems() {
    const std::vector<Item*> items = GetItems();
    // A tile whose only listeners are this container's would be subscribed again exactly as it
    // is, so it keeps its registration; re-subscribing every tile was most of a re-key's cost.
    std::vector<bool> kept(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        kept[i] = HoldsOnlyOwnRegistration(items[i]);
        if (!kept[i]) Unregister(items[i]);
    }
    // The tiles were collected above because this empties the table, dropping entries outside the
    // rectangle too. Each tile is then keyed by position; if two stand over the same cell, the
    // later one takes it.
    ResetTable();
    for (size_t i = 0; i < items.size(); ++i) {
        Item* item = items[i];
        if (item->IsDestroyed()) continue;
        ChangeItemPosition(item, CellOf(item));
        if (!kept[i]) Register(item);
    }
}

bool Creator::HoldsOnlyOwnRegistration(Item* item) const {
    if (item->IsDestroyed()) return false;
    auto found = _registrations.find(item->InstanceId());
    if (found == _registrations.end() || found->second.Tile.Get() != item) return false;
    // Registering added one listener to each of these events, so a higher count means somebody
    // else listens too, and zero means ours is gone. Either way the tile is registered afresh.
    if (item->Down.ListenerCount() != 1 || item->Up.ListenerCount() != 1 || item->Click.ListenerCount() != 1)
        return false;
    // A tile's kind never changes, so whether it takes damage is what it was when registered.
    IDamageable* damageable = found->second.DamageableTile;
    return !damageable || damageable->HealthChanged().ListenerCount() == 1;
}

// The instance id is backed by a comparison with the living tile. While UpdateItems has a tile
// unregistered, the component search serves instead; the result may be null, which callers test.
CreatorItem* Creator::PlacedOf(Item* item) const {
    if (auto found = _registrations.find(item->InstanceId());
        found != _registrations.end() && found->second.Tile.Get() == item)
        if (CreatorItem* placed = found->second.Placed.Get()) return placed;
    return item->GetComponent<CreatorItem>();
}

// ---- events ----

void Creator::Register(Item* item) {
    if (!item) return;
    // Drops an earlier registration first, so registering twice does not forward each event twice.
    Unregister(item);
    Registration registration;
    registration.Tile = item;
    // The listeners hold the container weakly, so one that fires after the container is gone does
    // nothing.
    Engine::Ref<Creator> self(this);
    auto forward = [self](ItemEvent Creator::*event) {
        return [self, event](Item* sender) {
            if (Creator* creator = self.Get()) creator->Forward(creator->*event, sender);
        };
    };
    registration.Tokens[0] = item->Down.Add(forward(&Creator::ItemDown));
    registration.Tokens[1] = item->Up.Add(forward(&Creator::ItemUp));
    registration.Tokens[2] = item->Click.Add(forward(&Creator::ItemClick));
    registration.Placed = item->GetComponent<CreatorItem>();
    if (auto* damageable = dynamic_cast<IDamageable*>(item)) {
        registration.Damageable = true;
        registration.DamageableTile = damageable;
        registration.Tokens[3] = damageable->HealthChanged().Add([self](Item* sender, const DamagingPtr&) {
            if (Creator* creator = self.Get()) creator->OnTileHealthChanged(sender);
        });
    }
    _registrations[item->InstanceId()] = registration;
}

void Creator::Unregister(Item* item) {
    if (!item) return;
    auto found = _registrations.find(item->InstanceId());
    if (found == _registrations.end()) return;
    // A destroyed tile has no events left to detach from, and DamageableTile must not be used
    // then, so just the record is erased.
    if (Item* tile = found->second.Tile.Get()) {
        tile->Down.Remove(found->second.Tokens[0]);
        tile->Up.Remove(found->second.Tokens[1]);
        tile->Click.Remove(found->second.Tokens[2]);
        if (IDamageable* damageable = found->second.DamageableTile)
            damageable->HealthChanged().Remove(found->second.Tokens[3]);
    }
    _registrations.erase(found);
}

void Creator::Forward(const ItemEvent& event, Item* item) {
    // The cell is worked out when the event fires, so releasing a dragged tile reports the cell it
    // is over, not the one it is keyed in.
    event.Raise(item, CreatorItemEventArgs{CellOf(item)});
}

void Creator::OnTileHealthChanged(Item* item) {
    auto* damageable = dynamic_cast<IDamageable*>(item);
    if (!damageable || damageable->Health() != 0) return;
    // Unregistering before the event keeps a handler that touches the tile's health again from
    // raising a second death. The tile keeps its table cell until it is removed or destroyed.
    Unregister(item);
    ItemDestructed.Raise(item, CreatorItemEventArgs{CellOf(item)});
}

// ---- routines and teardown ----

Engine::Routine Creator::ShowItems(std::vector<Engine::Ref<Item>> items) {
    // The list is taken by value because the routine outlives the caller's temporary. Its
    // references are weak, so tiles destroyed before the routine runs are passed over.
    for (const auto& tile : items)
        if (Item* item = tile.Get()) item->Show();
    co_yield Engine::Wait::Seconds(ShowItemsWait);
}

Engine::Routine Creator::ItemsHide(std::vector<Engine::Ref<Item>> items) {
    for (const auto& tile : items)
        if (Item* item = tile.Get()) item->Hide();
    co_yield Engine::Wait::Seconds(HideItemsWait);
}

void Creator::Clear() {
    // Walks a copy, because Unregister erases from the map being read. Listeners are detached
    // while the tiles still live; the clear() below drops the records of dead ones.
    for (auto& [id, registration] : std::unordered_map<uint64_t, Registration>(_registrations))
        if (Item* tile = registration.Tile.Get()) Unregister(tile);
    _registrations.clear();
    ResetTable();
    _nextItems.clear();
    // The children are gathered before the first is destroyed, so the loop does not depend on
    // child indexes that may shift.
    std::vector<Engine::GameObject*> children;
    for (size_t i = 0; i < GetGameObject().ChildCount(); ++i)
        children.push_back(GetGameObject().Child(i));
    for (Engine::GameObject* child : children)
        Engine::DestroyImmediate(child);
}

void Creator::OnTeardown() {
    BaseBehaviour::OnTeardown();
    Clear();
    // Clear has just refilled the table with empty cells, so it is emptied again; look-ups after
    // this find no entry and return null.
    _items.clear();
    _slots.clear();
    Datas.clear();
    NextDatas.clear();
}

} // namespace Vesk::Quillo
