#include "game/hud/screens/HUDPlayState.h"

namespace Vesk::Quillo {

void HUDPlayState::OnActivated(bool activated) {
    HUDPlayResumeState::OnActivated(activated);
    if (!activated) return;
    IWrapper* manager = Manager();
    if (!manager) return;
    manager->Game().Play();
    SetCollectorToLevel();
    if (UI::Accessory::CounterText* level = View()->Level()) level->SetValue(manager->Level().NumberOf());
}

} // namespace Vesk::Quillo
