#pragma once
// The board container as the level record sees it when the board in play is saved: the board's
// size and, for an occupied cell, the records of its item's whole block. The board room's container
// answers these; the record writes what it is told and knows nothing of tiles.
#include "engine/json/JsonConvert.h"
#include "framework/Coord.h"

#include <cstdint>
#include <vector>

namespace Vesk::Quillo {

// One item of a block: the cell it holds and its item record, as the saved board keeps it.
struct CreatorRecord {
    Coord Cell = Coord::Default;
    Engine::Json Data;
};

class ICreator {
public:
    virtual ~ICreator() = default;
    // The playable board's columns and rows.
    virtual int32_t Column() const = 0;
    virtual int32_t Row() const = 0;
    // The records of every item of the block whose item stands in cell (x, y); nothing for an
    // empty cell.
    virtual std::vector<CreatorRecord> GetBlockRecords(int32_t x, int32_t y) const = 0;
};

} // namespace Vesk::Quillo
