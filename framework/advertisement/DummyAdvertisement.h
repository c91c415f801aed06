#pragma once
// The simulated back-end: always ready, it puts fake ads on screen (a banner along the bottom,
// a full-screen interstitial and rewarded video with a countdown) and reports their outcomes as
// a network back-end would. Nothing is loaded and no network is ever contacted.
#include "engine/core/Ref.h"
#include "framework/advertisement/BaseAdvertisement.h"

#include <string_view>

namespace Vesk::Advertisement {

class DummyBanner;
class DummyInsterstitial;
class DummyRewardedVideo;

class DummyAdvertisement : public BaseAdvertisement {
public:
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedVideoReady() const override { return true; }

    void Init() override;
    // Each call puts a new banner on screen and reports Loaded; a tap on it reports Clicked.
    void LoadBanner() override;
    // Removes the newest banner.
    void HideBanner() override;
    void LoadInterstitial() override {}
    void LoadRewardedVideo() override {}
    void ShowInterstitial(InterstitialRequestPtr request) override;
    void ShowRewardedVideo(RewardRequestPtr request) override;

private:
    void Interstitial_Closed(DummyInsterstitial* panel, InterstitialRequestPtr request,
                             InterstitialResult result);
    void RewardedVideo_Closed(DummyRewardedVideo* panel, RewardRequestPtr request, RewardedResult result);

    Engine::Ref<DummyBanner> _banner;
    Engine::EventToken _bannerClickToken = 0;
    Engine::Ref<DummyInsterstitial> _interstitial;
    Engine::Ref<DummyRewardedVideo> _rewardedVideo;
    RewardRequestPtr _reward;
    InterstitialRequestPtr _insterstitialRequest;
};

} // namespace Vesk::Advertisement
