#include "game/hud/screens/HUDPauseState.h"

#include "engine/core/GameObject.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/hud/screens/HUDResumeState.h"

#include <string>

namespace Vesk::Quillo {

namespace {
void Show(Engine::Button* button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}
} // namespace

void HUDPauseState::OnActivated(bool activated) {
    HUDMenuPauseState::OnActivated(activated);
    MenuHUD* view = View();
    Show(view->RestartButton(), activated);
    Show(view->ResumeButton(), activated);
    Show(view->PlayButton(), !activated);
    if (activated)
        if (IWrapper* manager = Manager()) _level = manager->Level().NumberOf();
}

void HUDPauseState::RegisteredEvents() {
    HUDMenuPauseState::RegisteredEvents();
    Wire(View()->RestartButton(), [this] { OnRestart(); });
    Wire(View()->ResumeButton(), [this] { OnResume(); });
}

void HUDPauseState::OnRestart() {
    if (IWrapper* manager = Manager())
        if (IHUDManager* hud = manager->HUD()) hud->SetState(std::make_shared<HUDPlayState>(*manager));
}

void HUDPauseState::OnResume() {
    IWrapper* manager = Manager();
    if (!manager || _resuming) return;
    _resuming = true;
    // The request holds this state until the ad has ended, however long that takes.
    auto self = Self<HUDPauseState>();
    manager->LevelRules().ShowInterstitial(std::make_shared<Advertisement::InterstitialRequest>(
        std::string(ResumeAdTag), [self] { self->ResumeCompleted(); }));
}

void HUDPauseState::ResumeCompleted() {
    IWrapper* manager = Manager();
    IHUDManager* hud = manager ? manager->HUD() : nullptr;
    // An ad that ends after the screen has changed (a second press, the admin panel) changes
    // nothing: only the pause screen still showing goes on from here.
    if (!hud || hud->State() != this) return;
    if (manager->Level().NumberOf() == _level)
        hud->SetState(std::make_shared<HUDResumeState>(*manager));
    else
        OnRestart();
}

} // namespace Vesk::Quillo
