#pragma once
// The game scene's level side: the main camera, the scene's sound, haptics and confetti, and the
// level controller with the booster keys. The screens on top of it start its levels and go on
// from their ends; on its own (Play) it starts the player's current level at once.
#include "game/play/controller/GameManager.h"

#include <string>
#include <string_view>

namespace Vesk::Quillo {

class GameScene {
public:
    static constexpr std::string_view Name = "Game";

    struct Options {
        // Whether the scene starts the current level itself.
        bool Play = true;
    };

    // Builds the scene (and starts the current level when asked); the level controller.
    static GameManager* Build(const Options& options);
    // What the program's help says about the mouse and the booster keys.
    static std::string KeysHelp();
};

} // namespace Vesk::Quillo
