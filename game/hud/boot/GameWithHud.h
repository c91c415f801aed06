#pragma once
// The game scene whole, in one place for the program and the tests: the level side (GameScene:
// camera, sound, haptics, confetti, the level controller and its booster keys), the HUD on top
// (HudScene: canvas, screens, popup stack, connection notice), the rate dialog and the alert
// toast, the ad rules (LevelPopupRules), the one-time tips (TutorialManager), the service
// locator that starts the first screen three frames in, the keys and window handling of the
// screens, and the toast's word on a damaged or read-only save.
#include "game/hud/screens/HudScene.h"
#include "game/hud/screens/Wrapper.h"

#include <functional>
#include <string>

namespace Vesk::Quillo {

class GameManager;
class ILevelPopupRules;
class ScreenKeys;
class TutorialManager;

struct GameWithHud {
    struct Options {
        // The connection notice's reachability look (the system's when empty).
        std::function<bool()> Reachability;
    };

    GameManager* Game = nullptr;
    HudScene Hud;
    ILevelPopupRules* Rules = nullptr;
    TutorialManager* Tips = nullptr;
    Wrapper* Locator = nullptr;
    ScreenKeys* Keys = nullptr;

    static GameWithHud Build(const Options& options);
    static GameWithHud Build() { return Build(Options{}); }
    // What the program's help says about the mouse, the keys and the window.
    static std::string KeysHelp();
};

} // namespace Vesk::Quillo
