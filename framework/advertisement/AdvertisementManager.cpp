/*
 * Makes one back-end on creation, passes requests down to it and raises its events again as the
 * manager's own. Requests go through a weak reference checked on each call, so with no back-end
 * readiness reads false and the other calls are dropped. Events come back through handlers added
 * right after the back-end is made and removed at teardown.
 */
#include "framework/advertisement/AdvertisementManager.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "framework/advertisement/BaseAdvertisement.h"
#include "framework/advertisement/DummyAdTemplates.h"

namespace Vesk::Advertisement {

void AdvertisementManager::OnCreated() {
    SingletonBehaviour::OnCreated();
    // The default name is stored, not just used, so BackendTemplate() afterwards reports the
    // template that was asked for.
    if (_backendTemplate.empty()) {
        Engine::Log::Info(DummyLoadedLog);
        _backendTemplate = std::string(DummyTemplateName);
    }
    // The simulated back-end and its fake ads come with the framework; a project that registered
    // its own templates under those names keeps them.
    DummyAdTemplates::EnsureRegistered();
    // Registration has to come first, or the default name might not resolve. Passing the manager's
    // own object makes the back-end its child.
    BaseAdvertisement* backend =
        Engine::Templates::Instantiate<BaseAdvertisement>(_backendTemplate, &GetGameObject());
    if (!backend) {
        // A scene naming a back-end that isn't there must not take the game down: without a back-end
        // nothing is ever ready, so callers that check readiness simply show no ads.
        Engine::Log::Error(std::string(MissingBackendLog) + _backendTemplate);
        // Leaves the reference empty and no handler added; teardown then skips the removals.
        return;
    }
    _backend = Engine::Ref<BaseAdvertisement>(backend);
    ListenToBackend(*backend);
}

// The handlers capture a bare this, so their tokens must be kept for teardown. They call the
// virtual methods, so a subclass's override runs first and the manager's event follows only if it
// calls the base.
void AdvertisementManager::ListenToBackend(BaseAdvertisement& backend) {
    _interstitialShowedToken = backend.InterstitialAdShowed.Add(
        [this](InterstitialRequestPtr request) { OnInstertitialAdShowed(request); });
    _rewardedShowedToken = backend.RewardedVideoAdShowed.Add(
        [this](RewardRequestPtr request) { OnRewardedVideoAdShowed(request); });
    _interstitialResultToken =
        backend.InterstitialAdResult.Add([this](InterstitialResult result, InterstitialRequestPtr request) {
            OnInstertitialAdResult(result, request);
        });
    _rewardedResultToken =
        backend.RewardedVideoAdResult.Add([this](RewardedResult result, RewardRequestPtr request) {
            OnRewardedVideoAdResult(result, request);
        });
    _bannerResultToken =
        backend.BannerAdResult.Add([this](BannerResult result) { OnBannerAdResult(result); });
}

void AdvertisementManager::OnTeardown() {
    // The back-end normally goes with the manager's object; one moved elsewhere must not call back.
    if (BaseAdvertisement* backend = _backend.Get()) {
        // Each token goes back to the event that issued it. A back-end already destroyed is
        // skipped by the null check above.
        backend->InterstitialAdShowed.Remove(_interstitialShowedToken);
        backend->RewardedVideoAdShowed.Remove(_rewardedShowedToken);
        backend->InterstitialAdResult.Remove(_interstitialResultToken);
        backend->RewardedVideoAdResult.Remove(_rewardedResultToken);
        backend->BannerAdResult.Remove(_bannerResultToken);
    }
    SingletonBehaviour::OnTeardown();
}

bool AdvertisementManager::IsInterstitialReady() const {
    const BaseAdvertisement* backend = _backend.Get();
    return backend && backend->IsInterstitialReady();
}

bool AdvertisementManager::IsRewardedVideoReady() const {
    const BaseAdvertisement* backend = _backend.Get();
    return backend && backend->IsRewardedVideoReady();
}

void AdvertisementManager::Init() {
    if (BaseAdvertisement* backend = _backend.Get()) backend->Init();
}

void AdvertisementManager::LoadBanner() {
    if (BaseAdvertisement* backend = _backend.Get()) backend->LoadBanner();
}

void AdvertisementManager::HideBanner() {
    if (BaseAdvertisement* backend = _backend.Get()) backend->HideBanner();
}

void AdvertisementManager::LoadInterstitial() {
    if (BaseAdvertisement* backend = _backend.Get()) backend->LoadInterstitial();
}

void AdvertisementManager::LoadRewardedVideo() {
    if (BaseAdvertisement* backend = _backend.Get()) backend->LoadRewardedVideo();
}

// The request is moved on, so the manager keeps no hold on it. Without a back-end it is dropped
// and no showed or result event is raised here, so a caller waiting for one must check readiness
// first.
void AdvertisementManager::ShowInterstitial(InterstitialRequestPtr request) {
    if (BaseAdvertisement* backend = _backend.Get()) backend->ShowInterstitial(std::move(request));
}

void AdvertisementManager::ShowRewardedVideo(RewardRequestPtr request) {
    if (BaseAdvertisement* backend = _backend.Get()) backend->ShowRewardedVideo(std::move(request));
}

// For example, a Clicked from the back-end reaches the handler, then this method, then the
// listeners of the manager's own BannerAdResult.
void AdvertisementManager::OnBannerAdResult(BannerResult result) {
    BannerAdResult.Raise(result);
}

void AdvertisementManager::OnRewardedVideoAdShowed(RewardRequestPtr request) {
    RewardedVideoAdShowed.Raise(request);
}

void AdvertisementManager::OnInstertitialAdShowed(InterstitialRequestPtr request) {
    InterstitialAdShowed.Raise(request);
}

// Result and request are passed on unchanged, so listeners can match an outcome to the request it
// belongs to.
void AdvertisementManager::OnRewardedVideoAdResult(RewardedResult result, RewardRequestPtr request) {
    RewardedVideoAdResult.Raise(result, request);
}

void AdvertisementManager::OnInstertitialAdResult(InterstitialResult result, InterstitialRequestPtr request) {
    InterstitialAdResult.Raise(result, request);
}

} // namespace Vesk::Advertisement
