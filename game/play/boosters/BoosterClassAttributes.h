#pragma once
// What a booster class names in the rooms above it, each by the short class name that is also the
// name of its template: its button on the booster bar, its out-of-stock offer popup and its
// section of the shop. A booster class carries an attribute as a static member
//
//   static constexpr BoosterButtonAttribute ButtonAttribute{"ShuffleBoosterButton"};
//
// (PopupViewAttribute, IAPItemAttribute likewise); a class without the member has none of it.
// The top-rows booster carries none: it is only ever run by code.
#include <string_view>
#include <typeindex>

namespace Vesk::Quillo {

struct BoosterButtonAttribute {
    std::string_view Type;
};

struct BoosterPopupViewAttribute {
    std::string_view Type;
};

struct BoosterIAPItemAttribute {
    std::string_view Type;
};

// The attribute a booster class carries, or null when it has none. Throws std::invalid_argument
// (the class's name followed by " must be Booster Type.") for a class no booster kind names.
// Defined for the three attributes above.
template <class A> const A* GetBoosterAttribute(std::type_index boosterClass);

// The member a class carries, for the booster table: null without one.
template <class T> constexpr const BoosterButtonAttribute* ButtonAttributeOf() {
    if constexpr (requires { T::ButtonAttribute; })
        return &T::ButtonAttribute;
    else
        return nullptr;
}
template <class T> constexpr const BoosterPopupViewAttribute* PopupViewAttributeOf() {
    if constexpr (requires { T::PopupViewAttribute; })
        return &T::PopupViewAttribute;
    else
        return nullptr;
}
template <class T> constexpr const BoosterIAPItemAttribute* IAPItemAttributeOf() {
    if constexpr (requires { T::IAPItemAttribute; })
        return &T::IAPItemAttribute;
    else
        return nullptr;
}

} // namespace Vesk::Quillo
