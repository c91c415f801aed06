#pragma once
// What the ad manager and every back-end offer: readiness, loading and showing of the three
// formats, and events for shown ads and their outcomes. Outcomes are result values, never
// exceptions; an outcome without a request (a failed load) carries nullptr.
#include "engine/core/Event.h"
#include "framework/advertisement/BannerResult.h"
#include "framework/advertisement/InterstitialRequest.h"
#include "framework/advertisement/InterstitialResult.h"
#include "framework/advertisement/RewardRequest.h"
#include "framework/advertisement/RewardedResult.h"

namespace Vesk::Advertisement {

class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;

    // The back-end has begun showing an ad for this request.
    Engine::Event<RewardRequestPtr> RewardedVideoAdShowed;
    Engine::Event<InterstitialRequestPtr> InterstitialAdShowed;
    // An outcome, with the request it belongs to (nullptr when it came without one).
    Engine::Event<RewardedResult, RewardRequestPtr> RewardedVideoAdResult;
    Engine::Event<InterstitialResult, InterstitialRequestPtr> InterstitialAdResult;
    Engine::Event<BannerResult> BannerAdResult;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedVideoReady() const = 0;

    virtual void Init() = 0;
    virtual void LoadBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
    // With nothing loaded nothing happens, and the request's callbacks never run.
    virtual void ShowInterstitial(InterstitialRequestPtr request) = 0;
    virtual void ShowRewardedVideo(RewardRequestPtr request) = 0;
};

} // namespace Vesk::Advertisement
