// The board container's side of the saved board: what the level record writes for each block.
#include "game/board/container/Creator.h"
#include "game/board/container/ItemFactory.h"
#include "game/board/records/ItemDataJsonConverter.h"

namespace Vesk::Quillo {

std::vector<CreatorRecord> Creator::GetBlockRecords(int32_t x, int32_t y) const {
    Item* item = FindItem(x, y);
    if (!item) return {};
    std::vector<CreatorRecord> records;
    for (Item* part : GetBlock(item)) {
        std::shared_ptr<ItemData> data = ItemFactory::GetData(*part);
        Engine::Json json;
        ItemDataJsonConverter::WriteJson(json, data.get());
        records.push_back({data->Position, std::move(json)});
    }
    return records;
}

} // namespace Vesk::Quillo
