#include "game/hud/screens/HUDPlayResumeState.h"

#include "game/hud/screens/HUDPauseState.h"

#include <string>

namespace Vesk::Quillo {

void HUDPlayResumeState::OnActivated(bool activated) {
    if (!activated) return;
    if (IWrapper* manager = Manager())
        if (Engine::Text* level = View()->LevelText())
            level->SetText(std::to_string(manager->Level().NumberOf()));
}

void HUDPlayResumeState::RegisteredEvents() {
    if (Engine::Button* pause = View()->PauseButton())
        _pauseToken = pause->Click.Add(Guarded(std::function<void()>([this] { OnPauseButtonClick(); })));
}

void HUDPlayResumeState::UnregisteredEvents() {
    if (Engine::Button* pause = View()->PauseButton()) pause->Click.Remove(_pauseToken);
    _pauseToken = 0;
}

void HUDPlayResumeState::OnPauseButtonClick() {
    IWrapper* manager = Manager();
    if (!manager || !manager->HUD()) return;
    if (manager->Game().Pause()) manager->HUD()->SetState(std::make_shared<HUDPauseState>(*manager));
}

} // namespace Vesk::Quillo
