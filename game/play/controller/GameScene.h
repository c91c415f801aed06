#pragma once
// The game scene's level side: the main camera, the scene's sound, haptics and confetti, and the
// level controller with the booster keys. The screens on top of it start and end its levels; on
// its own (Play) it starts the player's current level at once, and (GoOn) a level end goes on by
// itself: the next level after a win, the same one after a loss.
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
        // Whether the level goes on by itself after its end.
        bool GoOn = true;
    };

    // Builds the scene (and starts the current level when asked); the level controller.
    static GameManager* Build(const Options& options);
    // What the program's help says about the mouse and the booster keys.
    static std::string KeysHelp();
};

} // namespace Vesk::Quillo
