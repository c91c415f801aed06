#include "game/hud/screens/HUDResumeState.h"

namespace Vesk::Quillo {

void HUDResumeState::OnActivated(bool activated) {
    HUDPlayResumeState::OnActivated(activated);
    if (!activated) return;
    SetCollectorToLevel();
    if (IWrapper* manager = Manager()) manager->Game().Resume();
    // The pause screen cleared the bar.
    FillBoosterBar();
}

} // namespace Vesk::Quillo
