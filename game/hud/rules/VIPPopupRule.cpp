/*
 * Lets MarkShown pick the branch after a won level: an accepted ID leads to the subscription
 * popup, a refused one to the check of the player's status.
 */
#include "game/hud/rules/VIPPopupRule.h"

#include "framework/ui/popups/PopupManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/hud/popups/SubscriptionPopupView.h"
#include "game/hud/rules/InterstitialPopupRule.h"
#include "game/hud/rules/LevelPopupRulePrefsData.h"

namespace Vesk::Quillo {

void VIPPopupRule::Execute(const std::any&, int32_t levelId) {
    if (LevelPopupRulePrefsData::MarkShown(levelId)) {
        if (auto* popups = UI::PopupManager::Instance()) popups->Show<SubscriptionPopupView>(true);
        return;
    }
    // Any one of the three conditions is enough for the interstitial gate.
    if (PlayerData::SettingsData().AdminMode() || PlayerData::Purchase().IsVIP() ||
        !GameConfiguration::Instance().HasVIP())
        InterstitialPopupRule().Execute({}, levelId);
}

} // namespace Vesk::Quillo
