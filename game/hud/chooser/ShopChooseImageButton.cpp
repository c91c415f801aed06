/*
 * Shows the shop popup, then points it at the picture-set section.
 */
#include "game/hud/chooser/ShopChooseImageButton.h"

#include "framework/ui/popups/PopupManager.h"
#include "game/hud/popups/ShopPopupView.h"
#include "game/hud/popups/ShopSections.h"

#include <typeindex>

namespace Vesk::Quillo {

bool ShopChooseImageButton::OnExecute() {
    UI::PopupManager* popups = UI::PopupManager::Instance();
    // Without a popup manager the press reports false and nothing opens.
    if (!popups) return false;
    OpenPictureSetSection(*popups->Show<ShopPopupView>(false));
    return true;
}

void ShopChooseImageButton::OpenPictureSetSection(ShopPopupView& shop) {
    shop.Initialize(GetShopItemTypes()); // sets the player's sections and rebuilds them
    // The section is looked up by its type, so Initialize has to build the sections first.
    shop.ShowItem(std::type_index(typeid(AssetShopViewIAPItem)), true);
}

} // namespace Vesk::Quillo
