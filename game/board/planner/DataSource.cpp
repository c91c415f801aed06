#include "game/board/planner/DataSource.h"

#include "game/board/records/SpriteItemData.h"

#include <optional>

namespace Vesk::Quillo {

std::shared_ptr<ItemData> DataSource::GetItemData(ItemType type, SeededRandom* generator) const {
    std::shared_ptr<ItemData> record = ItemData::Create(type);
    auto* picture = dynamic_cast<SpriteItemData*>(record.get());
    if (!picture) return record;

    std::optional<SeededRandom> clockSeeded;
    if (!generator) generator = &clockSeeded.emplace();
    // The draw is spent even when the pool is empty, so the pictures of the cells after it do
    // not shift; a pool of no pictures leaves the record without one.
    const int32_t index = generator->Next(0, static_cast<int32_t>(Assets.size()));
    if (!Assets.empty()) picture->Initialize(Assets[static_cast<size_t>(index)]);
    return record;
}

} // namespace Vesk::Quillo
