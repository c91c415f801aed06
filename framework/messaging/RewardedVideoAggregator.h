#pragma once
// The channel of rewarded-video outcomes: ChooseImageRewardedMessage when a video advanced or
// unlocked a picture set.
#include "framework/messaging/BaseAggregator.h"

namespace Vesk::Quillo {

class RewardedVideoAggregator : public BaseAggregator<RewardedVideoAggregator> {};

} // namespace Vesk::Quillo
