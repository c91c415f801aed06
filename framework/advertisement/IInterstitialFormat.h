#pragma once
// A network's interstitial: loaded ahead, shown on request, Closed when the player leaves it.
#include "framework/advertisement/IFormat.h"

namespace Vesk::Advertisement {

class IInterstitialFormat : public IFormat<IInterstitialFormat> {
public:
    Engine::Event<IInterstitialFormat&> Closed;

    virtual void ShowAd() = 0;
    virtual void DestroyAd() = 0;
};

} // namespace Vesk::Advertisement
