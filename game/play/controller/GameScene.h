#pragma once
// The game scene: the main camera, the scene's sound, haptics and confetti, and the level
// controller on the player's current level, with the keys and (for runs without a person) the
// scripted pointer. Until the game's screens are in, a level end goes on by itself: the next
// level after a win, the same one after a loss. Escape closes the window (the program's own
// handling, which no screen of this scene takes over).
#include "game/play/controller/GameManager.h"
#include "game/play/controller/PointerScript.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class GameScene {
public:
    static constexpr std::string_view Name = "Game";

    struct Options {
        // Steps for the scripted pointer; none: the mouse.
        std::optional<std::vector<PointerStep>> Pointer;
        // Whether the level goes on by itself after its end.
        bool GoOn = true;
    };

    // Builds the scene and starts the current level; the level controller.
    static GameManager* Build(const Options& options);
    // What the program's help says about the keys of the game scene.
    static std::string KeysHelp();
};

} // namespace Vesk::Quillo
