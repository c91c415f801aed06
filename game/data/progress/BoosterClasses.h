#pragma once
// Which class each booster kind names. The booster classes live in the play room, above this one,
// so the booster room lists each of them here when the game starts (Register); the data room then
// turns the configured and level-listed kinds into classes, and a class back into its kind,
// without naming the classes itself.
#include "game/data/progress/ForwardTypes.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Vesk::Quillo {

class BoosterClasses {
public:
    // Follows the name of a class that is no booster class.
    static constexpr std::string_view MustBeBoosterTypeText = " must be Booster Type.";

    static void Register(BoosterType type, const std::type_info& boosterClass);
    // The class a kind names. Throws std::out_of_range for a kind no class was registered for.
    static std::type_index ClassOf(BoosterType type);
    // The kind naming a class; nothing for a class that is no registered booster class.
    static std::optional<BoosterType> TypeOf(std::type_index boosterClass);
    // The kind naming a class; throws std::invalid_argument with the class's name followed by
    // MustBeBoosterTypeText for any other class.
    static BoosterType RequireTypeOf(std::type_index boosterClass);
    // The class's name without its namespaces, as failure texts give it.
    static std::string ClassName(std::type_index type);

    // Tests: forget every registration (the world's reset does it too).
    static void ResetForTests();
};

} // namespace Vesk::Quillo
