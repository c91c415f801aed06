#pragma once
// The mediating back-end over the scene's ad networks. Init listens to every network's
// interstitial and rewarded formats and loads them all at once; whichever reports Loaded first
// is queued first and shown first. A format is queued again each time it reports Loaded and
// leaves the queue only when shown; it reloads at once after it closes or fails to show, and 5 s
// after a failed load, for as long as it fails. A show is announced before the network is asked. The banner
// comes from the first network in the list that has one.
//
// One interstitial request and one rewarded request are remembered: those of the ads on screen.
#include "engine/core/Ref.h"
#include "framework/advertisement/AdvertisementBehaviour.h"
#include "framework/advertisement/BaseAdvertisement.h"
#include "framework/advertisement/IInterstitialFormat.h"
#include "framework/advertisement/IRewardedFormat.h"

#include <deque>
#include <string_view>
#include <vector>

namespace Vesk::Advertisement {

class CustomAdvertisement : public BaseAdvertisement {
public:
    static constexpr std::string_view RewardedClosedLog = "Rewarded_Closed";
    static constexpr float ReloadDelay = 5;

    // adsList: the network hosts, in the priority the banner follows (set in the template).
    explicit CustomAdvertisement(std::vector<AdvertisementBehaviour*> adsList = {});

    bool IsInterstitialReady() const override;
    bool IsRewardedVideoReady() const override;

    void Init() override;
    void LoadBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    void ShowInterstitial(InterstitialRequestPtr request) override;
    void ShowRewardedVideo(RewardRequestPtr request) override;

protected:
    virtual void OnRewardedLoaded(IRewardedFormat& format);
    virtual void OnRewardedClosed(IRewardedFormat& format);
    virtual void OnRewardedShowFailed(IRewardedFormat& format);
    virtual void OnRewardedLoadFailed(IRewardedFormat& format);
    virtual void OnInterstitialLoaded(IInterstitialFormat& format);
    virtual void OnInterstitialClosed(IInterstitialFormat& format);
    virtual void OnInterstitialShowFailed(IInterstitialFormat& format);
    virtual void OnInterstitialLoadFailed(IInterstitialFormat& format);

private:
    // A queued format. The networks' formats are components of their hosts and are held weakly,
    // so a host destroyed while its ad waits is skipped instead of reached after its end.
    template <class T> class HeldFormat {
    public:
        explicit HeldFormat(T& format);
        T* Get() const;

    private:
        T* _raw;
        Engine::Ref<T> _ref;
        bool _isComponent;
    };

    template <class T> static bool HasLive(const std::deque<HeldFormat<T>>& queue);
    template <class T> static T* TakeOldest(std::deque<HeldFormat<T>>& queue);
    template <class T> void ReloadLater(T& format);

    bool _isRewarded = false;
    RewardRequestPtr _rewardRequest;
    InterstitialRequestPtr _interstitialRequest;
    std::vector<Engine::Ref<AdvertisementBehaviour>> _adsList;
    std::deque<HeldFormat<IRewardedFormat>> _loadedRewarded;
    std::deque<HeldFormat<IInterstitialFormat>> _loadedInterstitial;
};

} // namespace Vesk::Advertisement
