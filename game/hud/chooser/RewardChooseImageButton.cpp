#include "game/hud/chooser/RewardChooseImageButton.h"

#include "framework/advertisement/AdvertisementManager.h"
#include "framework/messaging/RewardedVideoAggregator.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/rewards/ChooseImageRewardData.h"
#include "game/data/rewards/ChooseImageRewardedMessage.h"

#include <memory>

namespace Vesk::Quillo {

void RewardChooseImageButton::OnInitialize(const DataPtr& data) {
    if (Engine::Text* text = _text.Get(); text && data) text->SetText(data->Amount);
}

bool RewardChooseImageButton::OnExecute() {
    auto* ads = Advertisement::AdvertisementManager::Instance();
    if (!ads || !ads->IsRewardedVideoReady() || !Data()) return false;
    const AssetName name = Data()->AssetName;
    // The payload goes as the shared base, so whoever reads it can tell the kind of reward.
    // The callback holds the set's name only: the list may be rebuilt, or the chooser closed,
    // before the video ends.
    ads->ShowRewardedVideo(std::make_shared<Advertisement::RewardRequest>(
        std::shared_ptr<RewardData>(std::make_shared<ChooseImageRewardData>(name)), VideoGain,
        [name] { RewardedVideoWatched(name); }));
    return true;
}

void RewardChooseImageButton::RewardedVideoWatched(AssetName name) {
    ChooseImageManager::DataPtr data = ChooseImageManager::AddRewardedVideo(name);
    RewardedVideoAggregator::Instance().Publish(ChooseImageRewardedMessage{data});
}

} // namespace Vesk::Quillo
