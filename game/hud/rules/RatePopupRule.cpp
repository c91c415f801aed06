#include "game/hud/rules/RatePopupRule.h"

#include "framework/ui/rateus/RateUs.h"
#include "framework/ui/rateus/RateUsView.h"
#include "game/hud/rules/InterstitialPopupRule.h"
#include "game/hud/rules/LevelPopupRulePrefsData.h"

namespace Vesk::Quillo {

void RatePopupRule::Execute(const std::any&, int32_t levelId) {
    UI::RateUs* rateUs = UI::RateUs::Instance();
    // The ID is marked only when the dialog really opens, so a rated app never uses up a level.
    if (rateUs && !rateUs->IsAppRated() && LevelPopupRulePrefsData::MarkShown(levelId)) {
        rateUs->Show();
        return;
    }
    InterstitialPopupRule().Execute({}, levelId);
}

} // namespace Vesk::Quillo
