/*
 * Opens the shop after a won level, with MarkShown as the gate for each level ID: a refused ID
 * ends here with neither shop nor ad. Without the booster system the interstitial rule takes over
 * before any ID is marked.
 */
#include "game/hud/rules/ShopPopupRule.h"

#include "framework/ui/popups/PopupManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/hud/popups/ShopPopupView.h"
#include "game/hud/popups/ShopSections.h"
#include "game/hud/rules/InterstitialPopupRule.h"
#include "game/hud/rules/LevelPopupRulePrefsData.h"

#include <algorithm>
#include <typeindex>

namespace Vesk::Quillo {

void ShopPopupRule::Execute(const std::any&, int32_t levelId) {
    if (!GameConfiguration::Instance().HasIAPBoostSystem()) {
        InterstitialPopupRule().Execute({}, levelId);
        return;
    }
    if (!LevelPopupRulePrefsData::MarkShown(levelId)) return;
    auto* popups = UI::PopupManager::Instance();
    if (!popups) return;
    auto* shop = popups->Show<ShopPopupView>(false);
    shop->Initialize(GetShopItemTypes());
    const auto& items = shop->Items();
    const bool hasBundles =
        std::find(items.begin(), items.end(), std::type_index(typeid(BundleShopViewIAPItem))) != items.end();
    // With bundles on offer the shop stays as Initialize left it. The empty check guards front(),
    // which is undefined on an empty list.
    if (!hasBundles && !items.empty()) shop->ShowItem(items.front(), true);
}

} // namespace Vesk::Quillo
