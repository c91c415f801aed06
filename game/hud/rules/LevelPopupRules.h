#pragma once
// The game scene's ad rules, behind IWrapper::LevelRules: every interstitial and rewarded video a
// screen asks for comes through here, and so does the choice of popup after a won level.
//
// - After a won level (LevelCompleted): beyond the last level of the configuration's end-of-level
//   table the interstitial gate runs; at a level the table lists, the first row naming it decides
//   (rate dialog, VIP offer, shop or the gate); at other levels up to the table's last, nothing.
// - Interstitials asked for by screens (ShowInterstitial) go to the gate only beyond the table's
//   last level; before that their completion runs at once, so early levels bring no ads.
// - Rewarded videos are shown whenever one is ready; otherwise the "No Videos" warning.
// - While any ad is on screen the music is muted, unless the player muted it themselves.
//
// It is a scene component. The game scene adds it after the ad manager, the rate dialog, the
// popup stack and the alert toast, and hands it to the wrapper:
//
//   auto* rules = Engine::GameObject::Create("LevelPopupRules")->AddComponent<LevelPopupRules>();
//   Engine::GameObject::Create("Wrapper")->AddComponent<Wrapper>(game, *rules);
//
// At creation, once the player is past level 20, it arms the rate dialog's launch check for the
// next scene load (RateUs::Initialize) and removes a stale key no part of the game writes.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "framework/BaseBehaviour.h"
#include "game/hud/states/ILevelPopupRules.h"

#include <cstdint>
#include <string_view>

namespace Vesk::Advertisement {
class AdvertisementManager;
}

namespace Vesk::Quillo {

class LevelPopupRules : public BaseBehaviour, public ILevelPopupRules {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.LevelPopupRules")

    static constexpr std::string_view StaleRateUsKey = "ShownLevelIDToRateUs";
    // Past this level ID the rate dialog's launch check is armed.
    static constexpr int32_t RateUsLaunchCheckAfter = 20;

    // The highest level ID of the end-of-level table, -1 for an empty table (then looked up again
    // on the next read, which costs nothing).
    int32_t LastLevelID();

    void ShowRewardedVideo(Advertisement::RewardRequestPtr reward) override;
    void ShowInterstitial(Advertisement::InterstitialRequestPtr request) override;
    // For the level the player's record is on now.
    void LevelCompleted() override;
    void LevelCompleted(int32_t levelId) override;

    // The level ID of the player's current level record.
    static int32_t CurrentLevelID();

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    // The music follows the ads only for a player who has not muted it.
    void SetAdMute(bool mute);

    int32_t _lastLevelID = -1;
    Engine::Ref<Advertisement::AdvertisementManager> _ads;
    Engine::EventToken _rewardedResultToken = 0;
    Engine::EventToken _interstitialResultToken = 0;
    Engine::EventToken _rewardedShowedToken = 0;
    Engine::EventToken _interstitialShowedToken = 0;
};

} // namespace Vesk::Quillo
