#pragma once
// A network's rewarded video: Rewarded when the player has earned the reward, which counts only
// when it comes before Closed.
#include "framework/advertisement/IFormat.h"

namespace Vesk::Advertisement {

class IRewardedFormat : public IFormat<IRewardedFormat> {
public:
    Engine::Event<IRewardedFormat&> Rewarded;
    Engine::Event<IRewardedFormat&> Closed;

    virtual void ShowAd() = 0;
};

} // namespace Vesk::Advertisement
