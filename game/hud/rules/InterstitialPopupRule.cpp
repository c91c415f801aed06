/*
 * Turns the data it is given into an interstitial request, then hands that to the ad manager or
 * runs its completion itself.
 */
#include "game/hud/rules/InterstitialPopupRule.h"

#include "framework/advertisement/AdvertisementManager.h"
#include "game/data/progress/PlayerData.h"

#include <memory>
#include <string>

namespace Vesk::Quillo {

void InterstitialPopupRule::Execute(const std::any& data, int32_t) {
    using Advertisement::InterstitialRequest;
    using Advertisement::InterstitialRequestPtr;
    InterstitialRequestPtr request;
    // any_cast matches only the exact stored type, so a pointer to a non-const request needs its
    // own try. A null pointer of either type ends in the new request below.
    if (const auto* given = std::any_cast<InterstitialRequestPtr>(&data))
        request = *given;
    else if (const auto* mutableGiven = std::any_cast<std::shared_ptr<InterstitialRequest>>(&data))
        request = *mutableGiven;
    if (!request) request = std::make_shared<const InterstitialRequest>(std::string(LevelCompleteTag));

    const bool seesAds = !PlayerData::SettingsData().AdminMode() && !PlayerData::Purchase().IsVIP() &&
                         !PlayerData::Purchase().IsRemoveAds();
    auto* ads = Advertisement::AdvertisementManager::Instance();
    if (seesAds && ads && ads->IsInterstitialReady()) {
        ads->ShowInterstitial(std::move(request));
        return;
    }
    // The completion may be empty, as in the request made above.
    if (request->Completed()) request->Completed()();
}

} // namespace Vesk::Quillo
