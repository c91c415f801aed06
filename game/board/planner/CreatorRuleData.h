#pragma once
// One planned run of cells in a rising row: a block kind (None for a gap of one cell) and the
// seed of the row it belongs to, from which the block's pictures are drawn later.
#include "game/board/records/BlockType.h"

#include <cstdint>

namespace Vesk::Quillo {

struct CreatorRuleData {
    BlockType Type = BlockType::None;
    int32_t Seed = 0;

    bool operator==(const CreatorRuleData&) const = default;
};

} // namespace Vesk::Quillo
