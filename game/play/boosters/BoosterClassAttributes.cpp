/*
 * Finds a booster class in the BoosterType table by its type index and hands out one of the three
 * attribute pointers kept in its entry.
 */
#include "game/play/boosters/BoosterClassAttributes.h"

#include "game/data/progress/BoosterClasses.h"
#include "game/play/boosters/BoosterType.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace Vesk::Quillo {

namespace {

const BoosterClass& RequireClass(std::type_index boosterClass) {
    for (const auto& entry : Engine::EnumTableOf<BoosterType>())
        if (std::type_index(*entry.Info.Type) == boosterClass) return entry.Info;
    throw std::invalid_argument(BoosterClasses::ClassName(boosterClass) +
                                std::string(BoosterClasses::MustBeBoosterTypeText));
}

} // namespace

template <class A> const A* GetBoosterAttribute(std::type_index boosterClass) {
    const BoosterClass& info = RequireClass(boosterClass);
    // Chosen at compile time. An attribute type other than these three would land in the last
    // branch and fail to compile there, as the pointer types differ.
    if constexpr (std::is_same_v<A, BoosterButtonAttribute>)
        return info.Button;
    else if constexpr (std::is_same_v<A, BoosterPopupViewAttribute>)
        return info.PopupView;
    else
        return info.IAPItem;
}

// The template's body is visible in this source only, so each attribute type needs its
// instantiation here for other sources to link.
template const BoosterButtonAttribute* GetBoosterAttribute<BoosterButtonAttribute>(std::type_index);
template const BoosterPopupViewAttribute* GetBoosterAttribute<BoosterPopupViewAttribute>(std::type_index);
template const BoosterIAPItemAttribute* GetBoosterAttribute<BoosterIAPItemAttribute>(std::type_index);

} // namespace Vesk::Quillo
