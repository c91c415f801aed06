#pragma once
// The contracts an item class implements, as flags, so that the kind table can state them and the
// tests can check every class against it.
#include <cstdint>

namespace Vesk::Quillo {

enum class ItemMarker : uint32_t {
    None = 0,
    Sprite = 1u << 0,         // ISpriteItem
    Empty = 1u << 1,          // IEmptyItem
    Lockable = 1u << 2,       // ILockable
    Hammer = 1u << 3,         // IHammerItem
    MatchBooster = 1u << 4,   // IMatchBooster
    DefaultShuffle = 1u << 5, // IDefaultShuffleItem (and so IShuffleItem), likewise the other families
    JailShuffle = 1u << 6,
    VaultShuffle = 1u << 7,
    WideShuffle = 1u << 8,
    SlidingShuffle = 1u << 9,
    SlidingFrozenShuffle = 1u << 10,
    MatchDuration = 1u << 11, // IItemMatchDuration
    DownDuration = 1u << 12,  // IItemDownDuration
    UpDuration = 1u << 13,    // IItemUpDuration
    DropDuration = 1u << 14,  // IItemDropDuration
};

constexpr ItemMarker operator|(ItemMarker a, ItemMarker b) {
    return static_cast<ItemMarker>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasMarker(ItemMarker set, ItemMarker marker) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(marker)) != 0;
}

} // namespace Vesk::Quillo
