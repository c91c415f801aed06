#pragma once
// A rewarded video has just advanced or unlocked a picture set: the player's state of that set.
// Sent on RewardedVideoAggregator.
#include "game/data/pictures/ChooseImageData.h"

#include <memory>

namespace Vesk::Quillo {

struct ChooseImageRewardedMessage {
    std::shared_ptr<ChooseImageData> ChooseImage;
};

} // namespace Vesk::Quillo
