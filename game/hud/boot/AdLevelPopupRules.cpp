/*
 * Hands a request to the ad manager when there is one and it has an ad ready, and otherwise runs
 * the request's own callback before returning.
 */
#include "game/hud/boot/AdLevelPopupRules.h"

#include "framework/advertisement/AdvertisementManager.h"

namespace Vesk::Quillo {

void AdLevelPopupRules::ShowRewardedVideo(Advertisement::RewardRequestPtr reward) {
    auto* ads = Advertisement::AdvertisementManager::Instance();
    if (ads && ads->IsRewardedVideoReady()) {
        ads->ShowRewardedVideo(std::move(reward));
        return;
    }
    // An unshown video ends as failed, unlike an unshown interstitial; a null request or empty
    // callback is passed over.
    if (reward && reward->Failed()) reward->Failed()();
}

void AdLevelPopupRules::ShowInterstitial(Advertisement::InterstitialRequestPtr request) {
    auto* ads = Advertisement::AdvertisementManager::Instance();
    if (ads && ads->IsInterstitialReady()) {
        ads->ShowInterstitial(std::move(request));
        return;
    }
    if (request && request->Completed()) request->Completed()();
}

} // namespace Vesk::Quillo
