#include "framework/advertisement/DummyRewardedVideo.h"

namespace Vesk::Advertisement {

void DummyRewardedVideo::CloseButton_Click() {
    // The countdown's last step takes the time a hair below zero a frame before it settles at 0;
    // a close in that frame has watched the whole video and is paid.
    Closed.Raise(TimeLeft() <= 0 ? RewardedResult::Rewarded : RewardedResult::Closed);
    Destruct();
}

} // namespace Vesk::Advertisement
