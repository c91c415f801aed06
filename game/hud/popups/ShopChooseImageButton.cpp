#include "game/hud/popups/ShopChooseImageButton.h"

#include "framework/ui/popups/PopupManager.h"
#include "game/hud/popups/ShopPopupView.h"

namespace Vesk::Quillo {

bool ShopChooseImageButton::OnExecute() {
    UI::PopupManager* popups = UI::PopupManager::Instance();
    if (!popups) return false;
    OpenPictureSetSection(*popups->Show<ShopPopupView>(false));
    return true;
}

void ShopChooseImageButton::OpenPictureSetSection(ShopPopupView&) {
    // The shop's sections come with the shop itself. Once it has them, this is where it is
    // given the player's section list, refreshed, and opened at its picture-set section.
}

} // namespace Vesk::Quillo
