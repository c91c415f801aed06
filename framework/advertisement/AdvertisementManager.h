#pragma once
// The one entry point of the ad layer. Every operation goes to the back-end, a child object made
// from a back-end template when the manager is created: the template named in the scene (given
// to the constructor), or the simulated "DummyAdvertisement" when none is named, which is also
// what a manager made on first use gets. The back-end's events reach the manager's overridable
// raisers, which raise the manager's own events; the game's subclass adds its pacing there and
// calls the base first.
//
//   auto* ads = AdvertisementManager::Instance();
//   if (ads && ads->IsRewardedVideoReady())
//       ads->ShowRewardedVideo(std::make_shared<RewardRequest>(payload, 1.f, [] { Grant(); }));
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/SingletonBehaviour.h"
#include "framework/advertisement/BaseAdvertisement.h"
#include "framework/advertisement/DummyAdTemplates.h"
#include "framework/advertisement/IAdvertisement.h"

#include <string>
#include <string_view>

namespace Vesk::Advertisement {

class AdvertisementManager : public SingletonBehaviour<AdvertisementManager>, public IAdvertisement {
public:
    QUILLO_TYPE_NAME("Vesk.Advertisement.AdvertisementManager")

    static constexpr std::string_view DummyTemplateName = DummyAdTemplates::AdvertisementName;
    static constexpr std::string_view DummyLoadedLog = "Dummy advertisement loaded.";
    static constexpr std::string_view MissingBackendLog = "Advertisement back-end template not found: ";

    AdvertisementManager() = default;
    // backendTemplate: the template of the back-end the scene names; empty for the simulated one.
    explicit AdvertisementManager(std::string backendTemplate)
        : _backendTemplate(std::move(backendTemplate)) {}

    // False without a back-end (its template could not be made): nothing is ever shown then.
    bool IsInterstitialReady() const override;
    bool IsRewardedVideoReady() const override;

    // Once, by the level controller when it is created: the back-end loads its ads.
    void Init() override;
    void LoadBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    void ShowInterstitial(InterstitialRequestPtr request) override;
    void ShowRewardedVideo(RewardRequestPtr request) override;

    const std::string& BackendTemplate() const { return _backendTemplate; }
    // The back-end made at creation; nullptr when its template could not be made.
    BaseAdvertisement* Backend() const { return _backend.Get(); }

protected:
    void OnCreated() override;
    void OnTeardown() override;

    // Each raises the manager's event of the same name (Instertitial: InterstitialAd...).
    virtual void OnBannerAdResult(BannerResult result);
    virtual void OnRewardedVideoAdShowed(RewardRequestPtr request);
    virtual void OnInstertitialAdShowed(InterstitialRequestPtr request);
    virtual void OnRewardedVideoAdResult(RewardedResult result, RewardRequestPtr request);
    virtual void OnInstertitialAdResult(InterstitialResult result, InterstitialRequestPtr request);

private:
    void ListenToBackend(BaseAdvertisement& backend);

    std::string _backendTemplate;
    Engine::Ref<BaseAdvertisement> _backend;
    Engine::EventToken _interstitialShowedToken = 0;
    Engine::EventToken _rewardedShowedToken = 0;
    Engine::EventToken _interstitialResultToken = 0;
    Engine::EventToken _rewardedResultToken = 0;
    Engine::EventToken _bannerResultToken = 0;
};

} // namespace Vesk::Advertisement
