#pragma once
// The boot scene, the first of the build order: the game's name over a row of picture tiles on an
// evening sky, shown while the boot's MainManager sets the run up and loads the game scene.
#include <string_view>

namespace Vesk::Quillo {

class MainManager;

struct BootScene {
    static constexpr std::string_view Name = "Boot";
    // The scene's MainManager.
    static MainManager* Build();
};

} // namespace Vesk::Quillo
