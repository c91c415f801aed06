#pragma once
// The chooser's video for a picture set unlocked by videos: which set.
#include "game/data/pictures/AssetName.h"
#include "game/data/progress/RewardData.h"

namespace Vesk::Quillo {

class ChooseImageRewardData : public RewardData {
public:
    explicit ChooseImageRewardData(Quillo::AssetName assetName) : RewardData(assetName) {}

    Quillo::AssetName AssetName() const { return std::any_cast<Quillo::AssetName>(Data()); }
};

} // namespace Vesk::Quillo
