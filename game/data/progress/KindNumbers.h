#pragma once
// The numbers each kind of ForwardTypes.h may take in outside data (level files, the configuration,
// stored records). The data room checks numbers it reads against these ranges without seeing the
// kinds themselves; each owning room asserts, next to its enum's table, that its members are
// exactly this range, so the two cannot drift apart.
#include "game/data/progress/ForwardTypes.h"

#include <cstdint>
#include <string_view>

namespace Vesk::Quillo {

struct KindRange {
    std::string_view Name;
    int32_t Min;
    int32_t Max;
    constexpr bool Contains(int32_t number) const { return number >= Min && number <= Max; }
};

template <class E> struct KindNumbers;
template <> struct KindNumbers<GridType> {
    static constexpr KindRange Range{"GridType", 0, 51}; // Grid6x6 .. Matryoshka
};
template <> struct KindNumbers<BlockType> {
    static constexpr KindRange Range{"BlockType", 0, 38}; // None .. Jelly
};
template <> struct KindNumbers<BoosterType> {
    static constexpr KindRange Range{"BoosterType", 0, 4}; // Shuffle .. RemoveTopItems
};
template <> struct KindNumbers<GameModeType> {
    static constexpr KindRange Range{"GameModeType", -1, 1}; // Tutorial .. AlwaysUp
};
template <> struct KindNumbers<ExplodeType> { static constexpr KindRange Range{"ExplodeType", 0, 0}; };
template <> struct KindNumbers<CollectType> { static constexpr KindRange Range{"CollectType", 0, 0}; };
template <> struct KindNumbers<LevelRewardType> {
    static constexpr KindRange Range{"LevelRewardType", -1, 5}; // None .. Asset
};
template <> struct KindNumbers<LevelPopupRuleType> {
    static constexpr KindRange Range{"LevelPopupRuleType", 0, 4}; // None .. Shop
};

template <class E> constexpr int32_t KindNumber(E value) {
    return static_cast<int32_t>(value);
}

template <class E> constexpr bool IsKnownKind(E value) {
    return KindNumbers<E>::Range.Contains(KindNumber(value));
}

// For the owning rooms: whether an enum table lists exactly the members min..max, in order.
template <class Table> constexpr bool TableIsRange(const Table& table, KindRange range) {
    if (static_cast<int64_t>(table.size()) != int64_t{range.Max} - range.Min + 1) return false;
    for (size_t i = 0; i < table.size(); ++i)
        if (static_cast<int32_t>(table[i].Value) != range.Min + static_cast<int32_t>(i)) return false;
    return true;
}

} // namespace Vesk::Quillo
