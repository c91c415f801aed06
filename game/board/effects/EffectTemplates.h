#pragma once
// The packaged templates of the collectables and explosions ("DefaultCollect", "Collect",
// "Explode", "StarExplode"), registered with the engine under the names of their classes, so
// that the managers find a level's kind by the class name its table gives.
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class EffectTemplates {
public:
    // Registers every template (again, when one is registered already).
    static void Register();
    // Registers the ones not registered yet.
    static void EnsureRegistered();
    static std::vector<std::string_view> Names();
};

} // namespace Vesk::Quillo
