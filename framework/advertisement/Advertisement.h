#pragma once
// The host of one ad network, typed by that network's three format components:
//
//   class ANAdvertisement : public Advertisement<ANBanner, ANInterstitial, ANRewarded> {};
//
// Each getter answers the host object's own component of that format, or, when the object has
// none, a no-op format that never loads, and keeps the answer. A network without a banner
// component thus offers a banner that never shows.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/advertisement/AdvertisementBehaviour.h"
#include "framework/advertisement/DummyBannerFormat.h"
#include "framework/advertisement/DummyInterstitialFormat.h"
#include "framework/advertisement/DummyRewardedFormat.h"

#include <memory>
#include <type_traits>

namespace Vesk::Advertisement {

template <class TBannerFormat, class TInterstitialFormat, class TRewardedFormat>
class Advertisement : public AdvertisementBehaviour {
    static_assert(std::is_base_of_v<IBannerFormat, TBannerFormat>,
                  "the banner format implements IBannerFormat");
    static_assert(std::is_base_of_v<IInterstitialFormat, TInterstitialFormat>,
                  "the interstitial format implements IInterstitialFormat");
    static_assert(std::is_base_of_v<IRewardedFormat, TRewardedFormat>,
                  "the rewarded format implements IRewardedFormat");

public:
    IBannerFormat* GetBanner() override { return _banner.Get(GetGameObject()); }
    IInterstitialFormat* GetInterstitial() override { return _interstitial.Get(GetGameObject()); }
    IRewardedFormat* GetRewarded() override { return _rewarded.Get(GetGameObject()); }

private:
    // The kept answer of one getter: the component (held weakly, looked up again should it be
    // destroyed) or the no-op format, which belongs to the host.
    template <class TInterface, class TComponent, class TDummy> class CachedFormat {
    public:
        TInterface* Get(const Engine::GameObject& host) {
            if (TComponent* component = _component.Get()) return component;
            if (_dummy) return _dummy.get();
            if (TComponent* component = host.GetComponent<TComponent>()) {
                _component = Engine::Ref<TComponent>(component);
                return component;
            }
            _dummy = std::make_unique<TDummy>();
            return _dummy.get();
        }

    private:
        Engine::Ref<TComponent> _component;
        std::unique_ptr<TDummy> _dummy;
    };

    CachedFormat<IBannerFormat, TBannerFormat, DummyBannerFormat> _banner;
    CachedFormat<IInterstitialFormat, TInterstitialFormat, DummyInterstitialFormat> _interstitial;
    CachedFormat<IRewardedFormat, TRewardedFormat, DummyRewardedFormat> _rewarded;
};

} // namespace Vesk::Advertisement
