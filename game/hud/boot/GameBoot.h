#pragma once
// The game's start in the order of its scenes: the boot scene first (its MainManager sets the run
// up and loads the next scene), the game scene with its HUD next. Start installs what the data
// needs before anyone reads the player's level, reads the packaged data files so that a damaged
// one is named at once, lists the two scenes and loads the first.
#include "game/hud/boot/GameWithHud.h"
#include "game/play/controller/PointerScript.h"

#include <optional>
#include <vector>

namespace Vesk::Quillo {

class GameBoot {
public:
    struct Options {
        // A scripted player in place of the mouse and keyboard; it rides on the boot's object,
        // which lasts the whole run, so its frames count from the program's first.
        std::optional<std::vector<PointerStep>> Script;
        GameWithHud::Options Scene;
    };

    static void Start(const Options& options);
    static void Start() { Start(Options{}); }
};

} // namespace Vesk::Quillo
