#pragma once
// Base of the ad back-ends (the mediating one over the networks, the simulated one). A back-end
// reports every outcome through the raisers below: the result event goes out first (the ad
// manager listens), then the request's own callback runs, exactly once per reported outcome.
#include "framework/BaseBehaviour.h"
#include "framework/advertisement/IAdvertisement.h"

namespace Vesk::Advertisement {

class BaseAdvertisement : public BaseBehaviour, public IAdvertisement {
protected:
    BaseAdvertisement() = default;

    // Raises RewardedVideoAdResult; then, with a request, Succeed on Rewarded and Failed on any
    // other result. A missing callback is skipped.
    virtual void OnRewardedVideoAdResult(RewardedResult result, RewardRequestPtr request);
    // Raises InterstitialAdResult; then, with a request, Completed whatever the result.
    virtual void OnInterstitialAdResult(InterstitialResult result, InterstitialRequestPtr request);
    virtual void OnBannerAdResult(BannerResult result);
    virtual void OnRewardedVideoAdShowed(RewardRequestPtr request);
    virtual void OnInterstitialAdShowed(InterstitialRequestPtr request);
};

} // namespace Vesk::Advertisement
