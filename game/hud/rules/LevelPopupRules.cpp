/*
 * Chooses between popups and ads around a level, with LastLevelID as the dividing line: above it
 * interstitials go to InterstitialPopupRule, at or below it the configuration table decides.
 * LevelCompleted finds the row for the level, takes the rule factory from the metadata of the
 * row's enum type and executes the rule it creates. Separately, OnCreated listens to the ad
 * manager's shown and result events so the master mute follows the ad, and OnTeardown takes the
 * same four listeners off.
 */
#include "game/hud/rules/LevelPopupRules.h"

#include "engine/store/PreferenceStore.h"
#include "framework/AlertType.h"
#include "framework/IAlertService.h"
#include "framework/IAudioService.h"
#include "framework/advertisement/AdvertisementManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/TermKeys.h"
#include "framework/ui/rateus/RateUs.h"
#include "framework/ui/rateus/RateUsView.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/hud/rules/InterstitialPopupRule.h"
#include "game/hud/rules/LevelPopupRuleType.h"

#include <algorithm>
#include <string>

namespace Vesk::Quillo {

// Without a level record the ID is 0, which is still above the -1 that LastLevelID gives for an
// empty table.
int32_t LevelPopupRules::CurrentLevelID() {
    const LevelData* data = PlayerData::Level().Data();
    return data ? data->ID : 0;
}

// Takes the maximum over all rows, so neither rows nor IDs need to be sorted: rows {3, 12} and {7}
// give 12. Once a value other than -1 is found it is kept, and later changes to the table are not
// seen.
int32_t LevelPopupRules::LastLevelID() {
    if (_lastLevelID != -1) return _lastLevelID;
    int32_t last = -1;
    if (const auto& rows = GameConfiguration::Instance().EndOfLevelPopups())
        for (const EndOfLevelPopup& row : *rows)
            for (int32_t id : row.IDs)
                last = std::max(last, id);
    _lastLevelID = last;
    return _lastLevelID;
}

void LevelPopupRules::ShowRewardedVideo(Advertisement::RewardRequestPtr reward) {
    auto* ads = Advertisement::AdvertisementManager::Instance();
    if (ads && ads->IsRewardedVideoReady()) {
        ads->ShowRewardedVideo(std::move(reward));
        return;
    }
    AlertService().Show(Localization::LocalizationManager::Terms()[Localization::TermKeys::NoVideos],
                        AlertType::Warning);
}

void LevelPopupRules::ShowInterstitial(Advertisement::InterstitialRequestPtr request) {
    const int32_t levelId = CurrentLevelID();
    if (levelId > LastLevelID()) {
        InterstitialPopupRule().Execute(request, levelId);
        return;
    }
    // The completion has to run even though no ad is shown, or a screen that continues from it
    // would wait forever. Both the request and its callback may be empty.
    if (request && request->Completed()) request->Completed()();
}

void LevelPopupRules::LevelCompleted() {
    LevelCompleted(CurrentLevelID());
}

void LevelPopupRules::LevelCompleted(int32_t levelId) {
    if (levelId > LastLevelID()) {
        InterstitialPopupRule().Execute({}, levelId);
        return;
    }
    const auto& rows = GameConfiguration::Instance().EndOfLevelPopups();
    if (!rows) return;
    auto row = std::find_if(rows->begin(), rows->end(), [levelId](const EndOfLevelPopup& r) {
        return std::find(r.IDs.begin(), r.IDs.end(), levelId) != r.IDs.end();
    });
    if (row == rows->end()) return;
    const auto& rule = Engine::GetEnumEntry(row->Type).Info;
    if (!rule.Create) return; // a None row
    rule.Create()->Execute({}, levelId);
}

void LevelPopupRules::OnCreated() {
    BaseBehaviour::OnCreated();
    if (CurrentLevelID() > RateUsLaunchCheckAfter) {
        Engine::PlayerPrefs::DeleteKey(StaleRateUsKey);
        UI::RateUs::Initialize();
    }
    auto* ads = Advertisement::AdvertisementManager::Instance();
    if (!ads) return;
    _ads = Engine::Ref<Advertisement::AdvertisementManager>(ads);
    using namespace Advertisement;
    _rewardedResultToken =
        ads->RewardedVideoAdResult.Add([this](RewardedResult, RewardRequestPtr) { SetAdMute(false); });
    _interstitialResultToken = ads->InterstitialAdResult.Add(
        [this](InterstitialResult, InterstitialRequestPtr) { SetAdMute(false); });
    _rewardedShowedToken = ads->RewardedVideoAdShowed.Add([this](RewardRequestPtr) { SetAdMute(true); });
    _interstitialShowedToken =
        ads->InterstitialAdShowed.Add([this](InterstitialRequestPtr) { SetAdMute(true); });
}

void LevelPopupRules::OnTeardown() {
    // The listeners capture this, so they must be gone before the component is; a manager that no
    // longer exists needs no removal.
    if (auto* ads = _ads.Get()) {
        ads->RewardedVideoAdResult.Remove(_rewardedResultToken);
        ads->InterstitialAdResult.Remove(_interstitialResultToken);
        ads->RewardedVideoAdShowed.Remove(_rewardedShowedToken);
        ads->InterstitialAdShowed.Remove(_interstitialShowedToken);
    }
    _ads.Reset();
    BaseBehaviour::OnTeardown();
}

void LevelPopupRules::SetAdMute(bool mute) {
    // Without this check the SetAdMute(false) after an ad would turn the sound back on for a
    // player who had muted it.
    if (PlayerData::SettingsData().MuteMaster()) return;
    AudioService().SetMuteMaster(mute);
}

} // namespace Vesk::Quillo
