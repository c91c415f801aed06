#pragma once
// A level's picture pool: the picture indexes, within the level's picture set, that its picture
// tiles may show, in the order they were drawn.
#include "framework/utilities/SeededRandom.h"
#include "game/board/records/ItemAsset.h"
#include "game/board/records/ItemData.h"
#include "game/board/records/ItemType.h"

#include <memory>
#include <vector>

namespace Vesk::Quillo {

class DataSource {
public:
    std::vector<ItemAsset> Assets;

    // A new record of the kind's record class. A picture record draws its picture from the pool
    // with generator (one draw per picture record, also for an empty sliding cell that drops it);
    // other records draw nothing. Without a generator a clock-seeded one is used. An empty pool
    // still spends the draw but gives no picture. Null for None.
    std::shared_ptr<ItemData> GetItemData(ItemType type, SeededRandom* generator = nullptr) const;
};

} // namespace Vesk::Quillo
