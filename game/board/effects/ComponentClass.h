#pragma once
// A component class that a level names by an enum member (the collectable, the explosion): its
// name, which is also the name of its packaged template, how to add it to an object that has no
// template, and how to tell its live instances among the family's.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string_view>
#include <type_traits>

namespace Vesk::Quillo {

template <class TBase> struct ComponentClass {
    std::string_view Name;
    TBase* (*Add)(Engine::GameObject& object) = nullptr;
    bool (*Is)(const TBase& instance) = nullptr;
};

// The class T as a member of the family TBase; T names itself with QUILLO_TYPE_NAME.
template <class T, class TBase> constexpr ComponentClass<TBase> ComponentClassOf() {
    static_assert(std::is_base_of_v<TBase, T>, "The class must belong to the family it is listed in.");
    return {T::ShortTypeName(), [](Engine::GameObject& object) -> TBase* { return object.AddComponent<T>(); },
            [](const TBase& instance) { return dynamic_cast<const T*>(&instance) != nullptr; }};
}

} // namespace Vesk::Quillo
