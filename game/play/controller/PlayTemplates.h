#pragma once
// The templates the level controller places by name: the "Firework" over a chain, and the
// confetti of a gain (the confetti manager's list, indexes 1 and 2 for a won picture set or the
// treasure, 1 for the daily gift). Each removes itself once its particles are gone.
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class PlayTemplates {
public:
    static constexpr std::string_view ConfettiRain = "ConfettiRain";
    static constexpr std::string_view ConfettiBurst = "ConfettiBurst";

    // Registers the ones not registered yet.
    static void EnsureRegistered();
    // The confetti manager's list, in index order.
    static std::vector<std::string> ConfettiTemplates();
};

} // namespace Vesk::Quillo
