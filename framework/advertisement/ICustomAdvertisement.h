#pragma once
// One ad network as the mediating back-end sees it: its three formats.
namespace Vesk::Advertisement {

class IBannerFormat;
class IInterstitialFormat;
class IRewardedFormat;

class ICustomAdvertisement {
public:
    virtual ~ICustomAdvertisement() = default;

    // Never nullptr: a network without a format offers one that never loads.
    virtual IBannerFormat* GetBanner() = 0;
    virtual IInterstitialFormat* GetInterstitial() = 0;
    virtual IRewardedFormat* GetRewarded() = 0;
};

} // namespace Vesk::Advertisement
