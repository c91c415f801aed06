/*
 * Ties each booster kind to a record describing its class, in one table that the factory, the
 * stock and the attribute lookup search. BoosterClassOf fills a record from the class itself, so
 * lookups go from a type index to an entry and from there to a maker or an attribute.
 */
#pragma once
// The booster kinds, each with its class: the name analytics and push hooks use, whether push
// hooks hear of it, how the factory makes it for a game mode, and the attributes its class
// carries (BoosterClassAttributes.h).
#include "engine/core/EnumTable.h"
#include "game/data/progress/ForwardTypes.h"
#include "game/play/boosters/BoosterClassAttributes.h"
#include "game/play/boosters/ChangeImagesBooster.h"
#include "game/play/boosters/HammerBooster.h"
#include "game/play/boosters/RemoveSameItemsBooster.h"
#include "game/play/boosters/RemoveTopItemsBooster.h"
#include "game/play/boosters/ShuffleBooster.h"

#include <array>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace Vesk::Quillo {

// The stock record is a map sorted by these numbers, so they also decide which kind counts as the
// later one in a tie for the least stock.
enum class BoosterType : int32_t {
    Shuffle = 0,
    Hammer = 1,
    RemoveSameItems = 2,
    ChangeImages = 3,
    RemoveTopItems = 4,
};

struct BoosterClass {
    // Points to the class's typeid object, which lives as long as the program. Lookups compare it
    // as a type_index and follow it unchecked, so an entry must not leave it null.
    const std::type_info* Type = nullptr;
    std::string_view EventName;
    bool Push = false;
    // A plain function pointer; the lambda in BoosterClassOf converts to it because it captures
    // nothing.
    std::unique_ptr<Booster> (*Create)(GameMode* mode) = nullptr;
    const BoosterButtonAttribute* Button = nullptr;
    const BoosterPopupViewAttribute* PopupView = nullptr;
    const BoosterIAPItemAttribute* IAPItem = nullptr;
};

// T must derive from Booster and be constructible from a GameMode pointer. The attribute pointers
// refer to T's static members, or are null where T has none.
template <class T> BoosterClass BoosterClassOf(std::string_view eventName, bool push) {
    return {&typeid(T),
            eventName,
            push,
            [](GameMode* mode) -> std::unique_ptr<Booster> { return std::make_unique<T>(mode); },
            ButtonAttributeOf<T>(),
            PopupViewAttributeOf<T>(),
            IAPItemAttributeOf<T>()};
}

} // namespace Vesk::Quillo

template <> struct Engine::EnumInfo<Vesk::Quillo::BoosterType> {
    using T = Vesk::Quillo::BoosterType;
    static constexpr std::string_view Name = "BoosterType";
    // A new kind needs an enum value, an entry here and a larger array size. Being inline, the
    // table is one object shared by all sources that include this header, so references into it
    // stay good anywhere.
    static inline const std::array<Engine::EnumEntry<T, Vesk::Quillo::BoosterClass>, 5> Table{{
        {T::Shuffle, "Shuffle", Vesk::Quillo::BoosterClassOf<Vesk::Quillo::ShuffleBooster>("Shuffle", true)},
        {T::Hammer, "Hammer", Vesk::Quillo::BoosterClassOf<Vesk::Quillo::HammerBooster>("Hammer", true)},
        {T::RemoveSameItems, "RemoveSameItems",
         Vesk::Quillo::BoosterClassOf<Vesk::Quillo::RemoveSameItemsBooster>("RemoveSameItems", true)},
        {T::ChangeImages, "ChangeImages",
         Vesk::Quillo::BoosterClassOf<Vesk::Quillo::ChangeImagesBooster>("ChangeImages", true)},
        {T::RemoveTopItems, "RemoveTopItems",
         Vesk::Quillo::BoosterClassOf<Vesk::Quillo::RemoveTopItemsBooster>("RemoveTopItems", false)},
    }};
};
