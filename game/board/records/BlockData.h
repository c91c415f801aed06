#pragma once
// One block's cells, left to right, as records (a null record is a cell with no item). In a row
// each record takes the next column from the segment's first one, and an empty block leaves a gap
// of one cell; in the saved board every record keeps its own Position.
#include "game/board/records/BlockType.h"
#include "game/board/records/ItemData.h"

#include <memory>
#include <vector>

namespace Vesk::Quillo {

class BlockData : public std::vector<std::shared_ptr<ItemData>> {
public:
    using std::vector<std::shared_ptr<ItemData>>::vector;

    // A block of the kind's cells with their records' defaults; None gives a block with no cells.
    static BlockData Create(BlockType type);
};

} // namespace Vesk::Quillo
