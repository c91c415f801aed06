/*
 * Lists the item kinds and binds each, at compile time, to its item class, record class, default
 * values and contract flags. ItemData::Create uses a row to pick the record class, and the
 * ItemDataKind constructor takes the starting Health from it. The flag sets in ItemKinds are
 * shared by rows whose classes keep the same contracts.
 */
#pragma once
// The kinds of board item. Beware: these numbers are not those of BlockType. Two kinds may share
// an item class (the x2 and x3 woods are woods with more health; the empty sliding cells are
// sliding cells whose IsOn is false); a live item's kind is the first kind, by value, naming its
// class.
#include "engine/core/EnumTable.h"
#include "game/board/records/ItemAttribute.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vesk::Quillo {

// The number itself is what a record's "Type" holds in JSON, so renumbering a kind would make
// stored records read back as another class.
enum class ItemType : int32_t {
    None = 0,
    Default = 1,
    HorizontalRocket = 2,
    VerticalRocket = 3,
    Dynamite = 4,
    Wooden = 5,
    // Accepted when read, giving a WoodenItemDatax2, but that record reports Wooden, so it is
    // written back as Type 5 with its Health.
    Woodenx2 = 6,
    Woodenx3 = 7,
    Frozen = 8,
    Stone = 9,
    Jail = 10,
    Vault = 11,
    Rainbow = 12,
    Wide = 13,
    WideFrozen = 14,
    WideEmpty = 15,
    Sliding = 16,
    SlidingFrozen = 17,
    SlidingEmpty = 18,
    // Shares SlidingItem with Sliding, so a live empty cell counts as kind 16, the lower value,
    // and its IsOn tells the two apart.
    SlidingEmptyFrozen = 19,
    VaultFrozen = 20,
    JailFrozen = 21,
    // With None, the kinds fill the 23 rows of Table. A new kind needs a row there, a larger array
    // size and a maker in ItemData.cpp.
    Jelly = 22,
};

namespace ItemKinds {
using M = ItemMarker;
// The flags combine as bits: 1 | 8 | 32 gives 41, and HasMarker(Picture, M::Hammer) tests 41 & 8,
// which is not zero.
constexpr ItemMarker Picture = M::Sprite | M::Hammer | M::DefaultShuffle;
// Differs from Vault only in the shuffle flag. The frozen jail uses this same set, since freezing
// changes its Health and not its contracts.
constexpr ItemMarker Jail = M::Sprite | M::Lockable | M::JailShuffle | M::MatchDuration | M::DownDuration;
constexpr ItemMarker Vault = M::Sprite | M::Lockable | M::VaultShuffle | M::MatchDuration | M::DownDuration;
// Filled and empty cells both carry Empty, because the flag describes the shared item class and
// not the state of one cell.
constexpr ItemMarker Sliding = M::Sprite | M::Empty | M::SlidingShuffle;
constexpr ItemMarker SlidingFrozen = M::Sprite | M::Empty | M::SlidingFrozenShuffle;
// Covers the wide picture cells, frozen or not; WideEmpty has no contracts and uses M::None.
constexpr ItemMarker Wide = M::Sprite | M::WideShuffle;
constexpr ItemMarker Rainbow = M::Sprite | M::MatchBooster | M::MatchDuration;
} // namespace ItemKinds

} // namespace Vesk::Quillo

// Every kind that has a record class must have an attribute here, because the ItemDataKind
// constructor reads Defaults.Health through the pointer without testing it. That constructor takes
// nothing else from the defaults: a record's starting door and IsOn come from LockedItemData and
// from the bool argument of SlidingItemDataOf, so a change to Locked or IsOn in a row must be made
// there too.
template <> struct Engine::EnumInfo<Vesk::Quillo::ItemType> {
    using T = Vesk::Quillo::ItemType;
    using A = Vesk::Quillo::ItemAttribute;
    using M = Vesk::Quillo::ItemMarker;
    // These short names keep the rows narrow. In a row, T::Jail is the kind while plain Jail is
    // the flag set.
    static constexpr M Picture = Vesk::Quillo::ItemKinds::Picture;
    static constexpr M Jail = Vesk::Quillo::ItemKinds::Jail;
    static constexpr M Vault = Vesk::Quillo::ItemKinds::Vault;
    static constexpr M Sliding = Vesk::Quillo::ItemKinds::Sliding;
    static constexpr M SlidingFrozen = Vesk::Quillo::ItemKinds::SlidingFrozen;
    static constexpr M Wide = Vesk::Quillo::ItemKinds::Wide;
    static constexpr M Rainbow = Vesk::Quillo::ItemKinds::Rainbow;
    // Holds the Locked place for kinds without a door, so that the next value lands in IsOn: {1,
    // Off, true} is Health 1 and IsOn true, whereas {1, true} is Health 1 and Locked true.
    static constexpr auto Off = std::nullopt;
    static constexpr std::string_view Name = "ItemType";
    // member, name, {item class, record class, count, {Health, Locked, IsOn}, contracts}
    // clang-format off
    static constexpr std::array<Engine::EnumEntry<T, std::optional<A>>, 23> Table{{
        {T::None,               "None",               std::nullopt},
        {T::Default,            "Default",            A{"DefaultItem",          "DefaultItemData",            1, {1},              Picture}},
        {T::HorizontalRocket,   "HorizontalRocket",   A{"HorizontalRocketItem", "HorizontalRocketItemData",   1, {1},              M::None}},
        {T::VerticalRocket,     "VerticalRocket",     A{"VerticalRocketItem",   "VerticalRocketItemData",     1, {1},              M::None}},
        {T::Dynamite,           "Dynamite",           A{"DynamiteItem",         "DynamiteItemData",           1, {1},              M::None}},
        {T::Wooden,             "Wooden",             A{"WoodenItem",           "WoodenItemData",             1, {1},              M::Hammer}},
        {T::Woodenx2,           "Woodenx2",           A{"WoodenItem",           "WoodenItemDatax2",           1, {2},              M::Hammer}},
        {T::Woodenx3,           "Woodenx3",           A{"WoodenItem",           "WoodenItemDatax3",           1, {3},              M::Hammer}},
        {T::Frozen,             "Frozen",             A{"FrozenItem",           "FrozenItemData",             1, {2},              Picture}},
        {T::Stone,              "Stone",              A{"StoneItem",            "StoneItemData",              1, {1},              M::Hammer}},
        {T::Jail,               "Jail",               A{"JailItem",             "JailItemData",               1, {1, true},        Jail}},
        {T::Vault,              "Vault",              A{"VaultItem",            "VaultItemData",              1, {1, true},        Vault}},
        {T::Rainbow,            "Rainbow",            A{"RainbowItem",          "RainbowItemData",            1, {1},              Rainbow}},
        {T::Wide,               "Wide",               A{"WideItem",             "WideItemData",               1, {1},              Wide}},
        {T::WideFrozen,         "WideFrozen",         A{"WideFrozenItem",       "WideFrozenItemData",         1, {2},              Wide}},
        {T::WideEmpty,          "WideEmpty",          A{"WideEmptyItem",        "WideEmptyItemData",          1, {1},              M::None}},
        {T::Sliding,            "Sliding",            A{"SlidingItem",          "SlidingItemData",            1, {1, Off, true},   Sliding}},
        {T::SlidingFrozen,      "SlidingFrozen",      A{"SlidingFrozenItem",    "SlidingFrozenItemData",      1, {2, Off, true},   SlidingFrozen}},
        {T::SlidingEmpty,       "SlidingEmpty",       A{"SlidingItem",          "SlidingEmptyItemData",       1, {1, Off, false},  Sliding}},
        {T::SlidingEmptyFrozen, "SlidingEmptyFrozen", A{"SlidingFrozenItem",    "SlidingEmptyFrozenItemData", 1, {2, Off, false},  SlidingFrozen}},
        {T::VaultFrozen,        "VaultFrozen",        A{"VaultFrozenItem",      "VaultFrozenItemData",        1, {2, true},        Vault}},
        {T::JailFrozen,         "JailFrozen",         A{"JailFrozenItem",       "JailFrozenItemData",         1, {2, true},        Jail}},
        {T::Jelly,              "Jelly",              A{"JellyItem",            "JellyItemData",              1, {1},              M::UpDuration}},
    }};
    // clang-format on
};
