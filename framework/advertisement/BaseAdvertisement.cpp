/*
 * Turns each reported ad outcome into an event and, for rewarded videos and interstitials, into
 * the request's callback; banner results and show notices end at the event.
 */
#include "framework/advertisement/BaseAdvertisement.h"

namespace Vesk::Advertisement {

void BaseAdvertisement::OnRewardedVideoAdResult(RewardedResult result, RewardRequestPtr request) {
    RewardedVideoAdResult.Raise(result, request);
    // CustomAdvertisement reports failed loads with a null request, so those reach the listeners
    // and nobody else.
    if (!request) return;
    const auto& callback = result == RewardedResult::Rewarded ? request->Succeed() : request->Failed();
    if (callback) callback();
}

void BaseAdvertisement::OnInterstitialAdResult(InterstitialResult result, InterstitialRequestPtr request) {
    InterstitialAdResult.Raise(result, request);
    if (request && request->Completed()) request->Completed()();
}

void BaseAdvertisement::OnBannerAdResult(BannerResult result) {
    BannerAdResult.Raise(result);
}

void BaseAdvertisement::OnRewardedVideoAdShowed(RewardRequestPtr request) {
    RewardedVideoAdShowed.Raise(request);
}

void BaseAdvertisement::OnInterstitialAdShowed(InterstitialRequestPtr request) {
    InterstitialAdShowed.Raise(request);
}

} // namespace Vesk::Advertisement
