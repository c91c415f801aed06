/*
 * Turns a block kind into records, one per cell of its BlockAttribute, in the same left-to-right
 * order.
 */
#include "game/board/records/BlockData.h"

#include "framework/EnumExtension.h"

namespace Vesk::Quillo {

BlockData BlockData::Create(BlockType type) {
    BlockData block;
    const BlockAttribute* attribute = EnumExtension::GetCustomAttribute<BlockAttribute>(type);
    // None has no attribute and stays empty.
    if (!attribute) return block;
    for (ItemType kind : attribute->ItemTypes())
        block.push_back(ItemData::Create(kind));
    return block;
}

} // namespace Vesk::Quillo
