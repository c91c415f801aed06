#include "framework/advertisement/CustomAdvertisement.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "framework/advertisement/DummyBannerFormat.h"
#include "framework/advertisement/IBannerFormat.h"
#include "framework/utilities/CoroutineUtil.h"

#include <string>

namespace Vesk::Advertisement {

template <class T>
CustomAdvertisement::HeldFormat<T>::HeldFormat(T& format)
    : _raw(&format), _ref(&format), _isComponent(dynamic_cast<Engine::Component*>(&format) != nullptr) {}

template <class T> T* CustomAdvertisement::HeldFormat<T>::Get() const {
    return _isComponent ? _ref.Get() : _raw;
}

template <class T> bool CustomAdvertisement::HasLive(const std::deque<HeldFormat<T>>& queue) {
    for (const auto& held : queue)
        if (held.Get()) return true;
    return false;
}

template <class T> T* CustomAdvertisement::TakeOldest(std::deque<HeldFormat<T>>& queue) {
    while (!queue.empty()) {
        T* format = queue.front().Get();
        queue.pop_front();
        if (format) return format;
    }
    return nullptr;
}

CustomAdvertisement::CustomAdvertisement(std::vector<AdvertisementBehaviour*> adsList) {
    _adsList.reserve(adsList.size());
    for (AdvertisementBehaviour* host : adsList)
        _adsList.emplace_back(host);
}

bool CustomAdvertisement::IsInterstitialReady() const {
    return HasLive(_loadedInterstitial);
}

bool CustomAdvertisement::IsRewardedVideoReady() const {
    return HasLive(_loadedRewarded);
}

void CustomAdvertisement::Init() {
    // The handlers hold this back-end weakly: formats on a host moved out from under it must not
    // call into a back-end that has gone.
    Engine::Ref<CustomAdvertisement> self(this);
    for (const auto& host : _adsList) {
        if (!host) continue;
        if (IRewardedFormat* rewarded = host->GetRewarded()) {
            rewarded->Loaded.Add([self](IRewardedFormat& format) {
                if (self) self->OnRewardedLoaded(format);
            });
            rewarded->Closed.Add([self](IRewardedFormat& format) {
                if (self) self->OnRewardedClosed(format);
            });
            rewarded->LoadFailed.Add([self](IRewardedFormat& format, const std::string&) {
                if (self) self->OnRewardedLoadFailed(format);
            });
            rewarded->ShowFailed.Add([self](IRewardedFormat& format, const std::string&) {
                if (self) self->OnRewardedShowFailed(format);
            });
            rewarded->Rewarded.Add([self](IRewardedFormat&) {
                if (self) self->_isRewarded = true;
            });
        }
        if (IInterstitialFormat* interstitial = host->GetInterstitial()) {
            interstitial->Loaded.Add([self](IInterstitialFormat& format) {
                if (self) self->OnInterstitialLoaded(format);
            });
            interstitial->Closed.Add([self](IInterstitialFormat& format) {
                if (self) self->OnInterstitialClosed(format);
            });
            interstitial->LoadFailed.Add([self](IInterstitialFormat& format, const std::string&) {
                if (self) self->OnInterstitialLoadFailed(format);
            });
            interstitial->ShowFailed.Add([self](IInterstitialFormat& format, const std::string&) {
                if (self) self->OnInterstitialShowFailed(format);
            });
        }
    }
    LoadInterstitial();
    LoadRewardedVideo();
}

void CustomAdvertisement::LoadBanner() {
    for (const auto& host : _adsList) {
        if (!host) continue;
        IBannerFormat* banner = host->GetBanner();
        if (!banner || dynamic_cast<DummyBannerFormat*>(banner)) continue;
        banner->LoadAd();
        return;
    }
}

void CustomAdvertisement::HideBanner() {
    for (const auto& host : _adsList)
        if (host)
            if (IBannerFormat* banner = host->GetBanner()) banner->DestroyAd();
}

void CustomAdvertisement::LoadInterstitial() {
    for (const auto& host : _adsList)
        if (host)
            if (IInterstitialFormat* interstitial = host->GetInterstitial()) interstitial->LoadAd();
}

void CustomAdvertisement::LoadRewardedVideo() {
    for (const auto& host : _adsList)
        if (host)
            if (IRewardedFormat* rewarded = host->GetRewarded()) rewarded->LoadAd();
}

void CustomAdvertisement::ShowInterstitial(InterstitialRequestPtr request) {
    if (!IsInterstitialReady()) return;
    _interstitialRequest = request;
    IInterstitialFormat* format = TakeOldest(_loadedInterstitial);
    // The show is announced before the network is asked: a network that turns it down inside
    // ShowAd reports its outcome after the notice, never before (the game mutes on the notice and
    // unmutes on the outcome).
    OnInterstitialAdShowed(std::move(request));
    format->ShowAd();
}

void CustomAdvertisement::ShowRewardedVideo(RewardRequestPtr request) {
    if (!IsRewardedVideoReady()) return;
    _rewardRequest = request;
    IRewardedFormat* format = TakeOldest(_loadedRewarded);
    OnRewardedVideoAdShowed(std::move(request));
    format->ShowAd();
}

void CustomAdvertisement::OnInterstitialLoaded(IInterstitialFormat& format) {
    _loadedInterstitial.emplace_back(format);
}

void CustomAdvertisement::OnInterstitialClosed(IInterstitialFormat& format) {
    // The request is let go before anyone hears of the close, so a callback that shows the next
    // ad at once keeps the request it gave.
    InterstitialRequestPtr request = std::move(_interstitialRequest);
    _interstitialRequest.reset();
    OnInterstitialAdResult(InterstitialResult::Closed, request);
    format.LoadAd();
}

void CustomAdvertisement::OnInterstitialShowFailed(IInterstitialFormat& format) {
    // The request stays remembered. The format loads again: it left the queue for the show, and
    // would otherwise never be offered again.
    OnInterstitialAdResult(InterstitialResult::ShowFailed, _interstitialRequest);
    format.LoadAd();
}

void CustomAdvertisement::OnInterstitialLoadFailed(IInterstitialFormat& format) {
    OnInterstitialAdResult(InterstitialResult::LoadFailed, nullptr);
    ReloadLater(format);
}

void CustomAdvertisement::OnRewardedLoaded(IRewardedFormat& format) {
    _loadedRewarded.emplace_back(format);
}

void CustomAdvertisement::OnRewardedClosed(IRewardedFormat& format) {
    Engine::Log::Info(RewardedClosedLog);
    format.LoadAd();
    // Taken before the report, as for the interstitial: a callback may show the next video.
    const bool rewarded = _isRewarded;
    RewardRequestPtr request = std::move(_rewardRequest);
    _isRewarded = false;
    _rewardRequest.reset();
    OnRewardedVideoAdResult(rewarded ? RewardedResult::Rewarded : RewardedResult::Closed, request);
}

void CustomAdvertisement::OnRewardedShowFailed(IRewardedFormat& format) {
    format.LoadAd();
    // The listeners hear of it without the request, as the networks report it; the caller who
    // asked for the video still learns it will not pay, through its Failed, and the request and
    // the reward flag go with the failed show so that a stray close later settles nothing.
    RewardRequestPtr request = std::move(_rewardRequest);
    _rewardRequest.reset();
    _isRewarded = false;
    OnRewardedVideoAdResult(RewardedResult::ShowFailed, nullptr);
    if (request && request->Failed()) request->Failed()();
}

void CustomAdvertisement::OnRewardedLoadFailed(IRewardedFormat& format) {
    OnRewardedVideoAdResult(RewardedResult::LoadFailed, nullptr);
    ReloadLater(format);
}

template <class T> void CustomAdvertisement::ReloadLater(T& format) {
    HeldFormat<T> held(format);
    StartCoroutine(Utilities::CoroutineUtil::WaitAndDo(ReloadDelay, [held] {
        if (T* alive = held.Get()) alive->LoadAd();
    }));
}

} // namespace Vesk::Advertisement
