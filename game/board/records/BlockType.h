/*
 * Numbers the block kinds and ties each one, in a compile-time table, to its name and its cells.
 * BlockData::Create looks a kind up there and makes one record per listed cell, so a change to a
 * row changes both the width and the contents of the blocks built from it. The enum, the table and
 * the KindNumbers range have to change together. The check at the end compares the table with the
 * range, so a new member needs its own row here to be covered.
 */
#pragma once
// The kinds of block a row is built of, each with its cells left to right. Beware: these numbers
// are not those of ItemType (BlockType::Jail is 9, ItemType::Jail is 10).
#include "engine/core/EnumTable.h"
#include "game/data/progress/KindNumbers.h"
#include "game/board/records/BlockAttribute.h"
#include "game/board/records/ItemType.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vesk::Quillo {

// Numbers read from files are checked against this range, so renumbering a member would change
// what stored numbers mean; add new kinds at the end.
enum class BlockType : int32_t {
    None = 0,
    DefaultSingle = 1,
    DefaultDouble = 2,
    DefaultTriple = 3,
    // The widest kind: its four cells fill BlockAttribute::MaxCells.
    DefaultQuad = 4,
    HorizontalRocket = 5,
    VerticalRocket = 6,
    Dynamite = 7,
    Rainbow = 8,
    Jail = 9,
    Vault = 10,
    FrozenSingle = 11,
    FrozenDouble = 12,
    FrozenTriple = 13,
    WoodenSingle = 14,
    WoodenDouble = 15,
    WoodenTriple = 16,
    WoodenSinglex2 = 17,
    WoodenSinglex3 = 18,
    // The digits after the x go cell by cell: 21 is Woodenx2 then Wooden, and 131 below is Wooden,
    // Woodenx3, Wooden.
    WoodenDoublex21 = 19,
    WoodenDoublex22 = 20,
    WoodenTriplex121 = 21,
    WoodenTriplex131 = 22,
    StoneSingle = 23,
    StoneDouble = 24,
    StoneTriple = 25,
    // Left or Right names the cell that holds the Wide item, and WideEmpty fills the other; the
    // triple holds it in the middle.
    WideDoubleLeft = 26,
    WideDoubleRight = 27,
    WideTriple = 28,
    WideFrozenDoubleLeft = 29,
    WideFrozenDoubleRight = 30,
    WideFrozenTriple = 31,
    // The Sliding item starts in the leftmost cell and each further cell is a SlidingEmpty, so a
    // triple gives one Sliding and two SlidingEmpty records.
    SlidingDouble = 32,
    SlidingTriple = 33,
    SlidingFrozenDouble = 34,
    SlidingFrozenTriple = 35,
    // This pair runs in the opposite order to Jail (9) and Vault (10), so no single offset leads
    // from a kind to its frozen form: 10 to 36 adds 26, 9 to 37 adds 28.
    VaultFrozen = 36,
    JailFrozen = 37,
    Jelly = 38,
};

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::BlockType> {
    using T = Vesk::Quillo::BlockType;
    using I = Vesk::Quillo::ItemType;
    using B = Vesk::Quillo::BlockAttribute;
    static constexpr std::string_view Name = "BlockType";
    // One row per member, 0 to 38, hence 39. The attribute is optional because None has no cells,
    // while a BlockAttribute needs at least one.
    static constexpr std::array<Engine::EnumEntry<T, std::optional<B>>, 39> Table{{
        {T::None, "None", std::nullopt},
        {T::DefaultSingle, "DefaultSingle", B{I::Default}},
        {T::DefaultDouble, "DefaultDouble", B{I::Default, I::Default}},
        {T::DefaultTriple, "DefaultTriple", B{I::Default, I::Default, I::Default}},
        {T::DefaultQuad, "DefaultQuad", B{I::Default, I::Default, I::Default, I::Default}},
        {T::HorizontalRocket, "HorizontalRocket", B{I::HorizontalRocket}},
        {T::VerticalRocket, "VerticalRocket", B{I::VerticalRocket}},
        {T::Dynamite, "Dynamite", B{I::Dynamite}},
        {T::Rainbow, "Rainbow", B{I::Rainbow}},
        {T::Jail, "Jail", B{I::Jail}},
        {T::Vault, "Vault", B{I::Vault}},
        {T::FrozenSingle, "FrozenSingle", B{I::Frozen}},
        {T::FrozenDouble, "FrozenDouble", B{I::Frozen, I::Frozen}},
        {T::FrozenTriple, "FrozenTriple", B{I::Frozen, I::Frozen, I::Frozen}},
        {T::WoodenSingle, "WoodenSingle", B{I::Wooden}},
        {T::WoodenDouble, "WoodenDouble", B{I::Wooden, I::Wooden}},
        {T::WoodenTriple, "WoodenTriple", B{I::Wooden, I::Wooden, I::Wooden}},
        {T::WoodenSinglex2, "WoodenSinglex2", B{I::Woodenx2}},
        {T::WoodenSinglex3, "WoodenSinglex3", B{I::Woodenx3}},
        {T::WoodenDoublex21, "WoodenDoublex21", B{I::Woodenx2, I::Wooden}},
        {T::WoodenDoublex22, "WoodenDoublex22", B{I::Woodenx2, I::Woodenx2}},
        {T::WoodenTriplex121, "WoodenTriplex121", B{I::Wooden, I::Woodenx2, I::Wooden}},
        {T::WoodenTriplex131, "WoodenTriplex131", B{I::Wooden, I::Woodenx3, I::Wooden}},
        {T::StoneSingle, "StoneSingle", B{I::Stone}},
        {T::StoneDouble, "StoneDouble", B{I::Stone, I::Stone}},
        {T::StoneTriple, "StoneTriple", B{I::Stone, I::Stone, I::Stone}},
        {T::WideDoubleLeft, "WideDoubleLeft", B{I::Wide, I::WideEmpty}},
        {T::WideDoubleRight, "WideDoubleRight", B{I::WideEmpty, I::Wide}},
        {T::WideTriple, "WideTriple", B{I::WideEmpty, I::Wide, I::WideEmpty}},
        {T::WideFrozenDoubleLeft, "WideFrozenDoubleLeft", B{I::WideFrozen, I::WideEmpty}},
        {T::WideFrozenDoubleRight, "WideFrozenDoubleRight", B{I::WideEmpty, I::WideFrozen}},
        {T::WideFrozenTriple, "WideFrozenTriple", B{I::WideEmpty, I::WideFrozen, I::WideEmpty}},
        {T::SlidingDouble, "SlidingDouble", B{I::Sliding, I::SlidingEmpty}},
        {T::SlidingTriple, "SlidingTriple", B{I::Sliding, I::SlidingEmpty, I::SlidingEmpty}},
        {T::SlidingFrozenDouble, "SlidingFrozenDouble", B{I::SlidingFrozen, I::SlidingEmptyFrozen}},
        {T::SlidingFrozenTriple, "SlidingFrozenTriple",
         B{I::SlidingFrozen, I::SlidingEmptyFrozen, I::SlidingEmptyFrozen}},
        {T::VaultFrozen, "VaultFrozen", B{I::VaultFrozen}},
        {T::JailFrozen, "JailFrozen", B{I::JailFrozen}},
        {T::Jelly, "Jelly", B{I::Jelly}},
    }};
};

// The data room checks numbers read from files against this range without seeing the enum.
static_assert(Vesk::Quillo::TableIsRange(Engine::EnumInfo<Vesk::Quillo::BlockType>::Table,
                                         Vesk::Quillo::KindNumbers<Vesk::Quillo::BlockType>::Range),
              "KindNumbers<BlockType> must list exactly the members of BlockType.");
