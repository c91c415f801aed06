#pragma once
// A picture tile's picture: an index into the current picture set. A new asset takes a unique
// negative index, which shows no picture and matches nothing until the row planner gives it a
// real one.
#include <cstdint>

namespace Vesk::Quillo {

struct ItemAsset {
    int32_t SpriteIndex;

    ItemAsset();
    explicit ItemAsset(int32_t spriteIndex) : SpriteIndex(spriteIndex) {}

    bool operator==(const ItemAsset&) const = default;

    template <class V> void Fields(V& v) { v("SpriteIndex", SpriteIndex); }
};

} // namespace Vesk::Quillo
