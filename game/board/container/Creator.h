#pragma once
// The board container of one level. It owns every tile of the board and of the dimmed preview rows
// below it, maps each cell of the board's rectangle to its tile or to nothing, keeps the queue of
// preview rows, creates tiles from records, moves tiles between cells when the board falls or
// rises and when a dragged block is dropped, answers look-ups by cell, block and row, and forwards
// the tiles' press, release, click and death as its own events.
//
// It holds no rules and animates nothing: the game mode decides and tweens. Cells are held weakly,
// so a tile destroyed by any means reads as an empty cell everywhere, even when nothing took it off
// the table. Tiles are found by their world positions (Grid().GetCoord), so callers keep each tile
// within half a cell of its cell's centre when they call GoDown, GoUp, UpdateItems or RemoveItem.
//
// Records come from level files and the saved board: a record whose cell lies outside the board or
// in one of its holes, whose cell is taken, or whose picture the current picture set lacks is
// reported and skipped.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/BaseBehaviour.h"
#include "framework/Coord.h"
#include "game/board/container/CreatorItem.h"
#include "game/board/container/CreatorItemEventArgs.h"
#include "game/board/items/IDamageable.h"
#include "game/board/items/Item.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/board/records/BlockData.h"
#include "game/data/progress/ICreator.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vesk::Quillo {

class Creator : public BaseBehaviour, public ICreator {
public:
    static constexpr int32_t ITEM_MAX_ORDER = 20; // a tile in row r draws at 20 - r
    static constexpr float ShowItemsWait = 0.4f;
    static constexpr float HideItemsWait = 0.3f;
    static constexpr std::string_view OccupiedCellMessage = "There is already an item in Coord.";

    using ItemEvent = Engine::Event<Item*, const CreatorItemEventArgs&>;
    using SavedRow = std::vector<BlockData>;             // the blocks of one board row
    using NextRow = std::vector<std::vector<BlockData>>; // one rising row: per bottom segment, its blocks

    ItemEvent ItemDown;
    ItemEvent ItemUp;
    ItemEvent ItemClick;
    // A damageable tile whose health has just reached 0.
    ItemEvent ItemDestructed;

    Creator();

    // The playable board: Column x Row cells and their mask. Preview rows stand below it, in rows
    // Row, Row + 1, ... placed with the same GetPosition.
    ModifiedGrid& Grid() { return _grid; }
    const ModifiedGrid& Grid() const { return _grid; }
    void SetGrid(const ModifiedGrid& grid);

    // The board as the level record saves it: the grid's size, and for an occupied cell the
    // records of its tile's whole block, each with the cell its tile stands in. Throws
    // ItemFactoryError for a tile the records cannot describe.
    int32_t Column() const override { return _grid.Column(); }
    int32_t Row() const override { return _grid.Row(); }
    std::vector<CreatorRecord> GetBlockRecords(int32_t x, int32_t y) const override;

    // The saved board to rebuild (empty when none was saved); every record keeps its own Position.
    std::vector<SavedRow> Datas;
    // The rows that rise from below, one per step.
    std::vector<NextRow> NextDatas;
    // How many preview rows stand queued.
    int32_t NextDataRowCount = 1;

    // Clears everything, rebuilds the saved board (placed, not shown) and queues
    // min(NextDatas count - step, NextDataRowCount) preview rows from the row of step.
    void Initialize(int32_t step);
    // Builds the next row not yet queued (NextDatas[step + queued]) below the queued ones, queues it
    // dimmed and disabled, starts showing it and returns its tiles. A row NextDatas lacks is
    // reported and builds nothing.
    std::vector<Item*> Create(int32_t step);
    // Creates, places and shows the tile of one record in its cell. Throws std::logic_error with
    // OccupiedCellMessage when the cell holds a tile; a cell outside the board is reported and
    // gives null.
    Item* AddItem(const ItemData& record);

    // Lets every block fall as far as it can; true when one moved. Reads the tiles' positions
    // before the game mode animates the move.
    bool GoDown();
    // Every board tile moves up a row, the head of the queue enters the bottom row and the other
    // queued rows move up. With nothing queued the board rises and no row enters.
    void GoUp();
    // Re-keys every board tile by its current position (after a drop, after boosters).
    void UpdateItems();

    // Puts a tile into a cell (replacing whatever it held) without emptying its old cell.
    void ChangeItemPosition(Item* item, Coord coord);
    // Empties the cell the tile is keyed in, when the tile lives and stands in a cell.
    void RemoveItem(Item* item);
    void RemoveItem(int32_t x, int32_t y);

    // The tile of a cell; null for an empty cell or one outside the table.
    Item* FindItem(int32_t x, int32_t y) const;
    // The tile's cell on the board; Coord::Default for a tile that is not on the board.
    Coord GetCoord(Item* item) const;
    // Board tiles, rows from the top, each left to right.
    std::vector<Item*> GetItems() const;
    template <class T> std::vector<T*> GetItems() const;
    // The tiles of one board row, left to right; nothing for a row outside the board.
    std::vector<Item*> GetItemsInRow(int32_t row) const;
    // The tile, then its Right chain, then its Left chain.
    std::vector<Item*> GetBlock(Item* item) const;
    // Every block on the board once, rows from the top, columns from the left.
    std::vector<std::vector<Item*>> GetBlocks() const;
    // The tiles of the queued rows, head row first.
    std::vector<Item*> GetNextItems() const;
    std::vector<Item*> GetAllItems() const;
    std::vector<Coord> GetCoords() const;
    Coord GetItemPosition(int32_t index) const;
    void SetItemOrderInLayer(Item* item, int32_t order);

    // Shows each tile in turn, then waits ShowItemsWait seconds.
    Engine::Routine ShowItems(std::vector<Engine::Ref<Item>> items);
    // Hides each tile in turn, then waits HideItemsWait seconds.
    Engine::Routine ItemsHide(std::vector<Engine::Ref<Item>> items);

    // Forgets every tile and destroys them all at once, board and preview.
    void Clear();

protected:
    void OnTeardown() override;

private:
    struct Registration {
        Engine::Ref<Item> Tile;
        std::array<Engine::EventToken, 4> Tokens{};
        bool Damageable = false;
        IDamageable* DamageableTile = nullptr; // the tile itself, valid while Tile lives
        Engine::Ref<CreatorItem> Placed;       // the tile's cell marker, found once
    };

    void ResetTable();
    size_t Slot(Coord coord);
    std::optional<size_t> FindSlot(Coord coord) const;
    Item* MakeTile(const ItemData& record, Coord cell);
    void Link(Item* previous, Item* item);
    void Register(Item* item);
    void Unregister(Item* item);
    // True when the tile is registered here and nothing else listens to its events.
    bool HoldsOnlyOwnRegistration(Item* item) const;
    // The tile's CreatorItem: through its registration when it has one, else by search.
    CreatorItem* PlacedOf(Item* item) const;
    void Forward(const ItemEvent& event, Item* item);
    void OnTileHealthChanged(Item* item);
    bool IsUsable(const ItemData& record, std::string_view where) const;
    // The record's cell is a playable cell of the board; reports what is skipped otherwise.
    bool IsPlayable(const ItemData& record, const std::string& what) const;
    Coord CellOf(const Item* item) const;
    static std::vector<Engine::Ref<Item>> Refs(const std::vector<Item*>& items);

    ModifiedGrid _grid;
    // Every cell of the rectangle in table order, then cells outside it as they were first used.
    std::vector<std::pair<Coord, Engine::Ref<Item>>> _items;
    std::unordered_map<Coord, size_t> _slots; // the entries of cells outside the rectangle
    std::deque<std::vector<Engine::Ref<Item>>> _nextItems;
    std::unordered_map<uint64_t, Registration> _registrations; // by the tile's instance id
};

template <class T> std::vector<T*> Creator::GetItems() const {
    std::vector<T*> found;
    for (Item* item : GetItems())
        if (auto* t = dynamic_cast<T*>(item)) found.push_back(t);
    return found;
}

} // namespace Vesk::Quillo
