/*
 * Opens the subscription popup for a player without VIP and reports whether it did.
 */
#include "game/hud/chooser/VIPChooseImageButton.h"

#include "framework/ui/popups/PopupManager.h"
#include "game/data/progress/PlayerData.h"
#include "game/data/progress/PurchasePrefsData.h"
#include "game/hud/popups/SubscriptionPopupView.h"

namespace Vesk::Quillo {

bool VIPChooseImageButton::OnExecute() {
    // Checked first, so a VIP player's press returns false before the popup manager is asked for.
    if (PlayerData::Purchase().IsVIP()) return false;
    UI::PopupManager* popups = UI::PopupManager::Instance();
    if (!popups) return false;
    popups->Show<SubscriptionPopupView>(true);
    return true;
}

} // namespace Vesk::Quillo
