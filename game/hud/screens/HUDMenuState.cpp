/*
 * Runs the start menu: entering it shows Play, hides Resume and Restart and prepares the game, and
 * pressing Play hands the HUD a new play state.
 */
#include "game/hud/screens/HUDMenuState.h"

#include "engine/core/GameObject.h"
#include "game/hud/screens/HUDPlayState.h"

namespace Vesk::Quillo {

namespace {
void Show(Engine::Button* button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}
} // namespace

void HUDMenuState::OnActivated(bool activated) {
    HUDMenuPauseState::OnActivated(activated);
    MenuHUD* view = View();
    // On leaving, the three buttons take the opposite settings, so the same calls serve both
    // directions.
    Show(view->PlayButton(), activated);
    Show(view->RestartButton(), !activated);
    Show(view->ResumeButton(), !activated);
    if (activated)
        if (IWrapper* manager = Manager()) manager->Game().Prepare();
}

void HUDMenuState::RegisteredEvents() {
    HUDMenuPauseState::RegisteredEvents();
    Wire(View()->PlayButton(), [this] {
        if (IWrapper* manager = Manager())
            if (IHUDManager* hud = manager->HUD()) hud->SetState(std::make_shared<HUDPlayState>(*manager));
    });
}

} // namespace Vesk::Quillo
