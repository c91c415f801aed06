#include "game/hud/screens/HUDPlayState.h"

namespace Vesk::Quillo {

void HUDPlayState::OnActivated(bool activated) {
    if (activated)
        if (IWrapper* manager = Manager()) manager->Game().Play();
    HUDPlayResumeState::OnActivated(activated);
}

} // namespace Vesk::Quillo
