#pragma once
// The packaged templates of the item kinds, registered with the engine under the names of their
// classes ("DefaultItem", "JailFrozenItem", ...), so that the factory finds a kind's template by
// the class name the kind table gives.
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class ItemTemplates {
public:
    // Registers every item template (again, when one is registered already).
    static void Register();
    // Registers the ones not registered yet.
    static void EnsureRegistered();
    // The class names that have a template here.
    static std::vector<std::string_view> Names();
};

} // namespace Vesk::Quillo
