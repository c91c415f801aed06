#pragma once
// The game scene's HUD in one call: a canvas standing before the main camera (so UI and board
// share world positions), the HUD object with the menu, play and tutorial views under it (all hidden until
// a state shows one), the popup stack above them with the popups' templates, and the connection
// notice.
#include <functional>

namespace Engine {
class Canvas;
class GameObject;
} // namespace Engine

namespace Vesk::UI {
class PopupManager;
}

namespace Vesk::Quillo {

class ConnectionManager;
class MenuHUD;
class PlayHUD;
class TutorialHUD;

struct HudScene {
    Engine::Canvas* Canvas = nullptr;
    Engine::GameObject* Hud = nullptr;
    MenuHUD* Menu = nullptr;
    PlayHUD* Play = nullptr;
    TutorialHUD* Tutorial = nullptr;
    UI::PopupManager* Popups = nullptr;
    ConnectionManager* Connection = nullptr;

    // probe: the connection notice's reachability look (the system's when empty).
    static HudScene Build(std::function<bool()> probe = {});
};

} // namespace Vesk::Quillo
