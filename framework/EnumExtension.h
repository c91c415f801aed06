#pragma once
// Reads the data an enum member carries in its table (engine/core/EnumTable.h) by the data's type,
// so that factories can ask "the GridAttribute of this shape" or "the class named by this member".
//
// A member's data is one of:
//   T                    the member always carries a T
//   const T*             carries one when not null
//   std::optional<T>     carries one when it holds a value
//   std::tuple<...>      any mix of the above, one element per attribute
#include "engine/core/EnumTable.h"

#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Vesk {

class EnumExtension {
public:
    // The member's attribute of type T, or null when it carries none. Throws Engine::EnumNotFound
    // ("<Enum> not found.") when the value names no member.
    template <class T, class E> static const T* GetCustomAttribute(E value) {
        const T* found = nullptr;
        First<T>(Engine::GetEnumEntry(value).Info, found);
        return found;
    }

    // Every attribute of type T on the member, in table order; same failure as above.
    template <class T, class E> static std::vector<const T*> GetCustomAttributes(E value) {
        std::vector<const T*> found;
        Collect<T>(Engine::GetEnumEntry(value).Info, found);
        return found;
    }

private:
    template <class> struct IsTuple : std::false_type {};
    template <class... A> struct IsTuple<std::tuple<A...>> : std::true_type {};

    // The first attribute of type T, without building a list (factories ask inside loops).
    template <class T, class D> static void First(const D& data, const T*& found) {
        if (found) return;
        if constexpr (std::is_same_v<D, T> || std::is_base_of_v<T, D>) {
            found = &data;
        } else if constexpr (std::is_same_v<D, const T*>) {
            found = data;
        } else if constexpr (std::is_same_v<D, std::optional<T>>) {
            if (data) found = &*data;
        } else if constexpr (IsTuple<D>::value) {
            std::apply([&](const auto&... element) { (First<T>(element, found), ...); }, data);
        }
    }

    template <class T, class D> static void Collect(const D& data, std::vector<const T*>& found) {
        if constexpr (std::is_same_v<D, T> || std::is_base_of_v<T, D>) {
            found.push_back(&data);
        } else if constexpr (std::is_same_v<D, const T*>) {
            if (data) found.push_back(data);
        } else if constexpr (std::is_same_v<D, std::optional<T>>) {
            if (data) found.push_back(&*data);
        } else if constexpr (IsTuple<D>::value) {
            std::apply([&](const auto&... element) { (Collect<T>(element, found), ...); }, data);
        }
    }
};

} // namespace Vesk
