/*
 * Pairs each tuning value with a default, a getter and an asset key. Fields walks all the members
 * by key, so a visitor can fill or read the whole object, and what it leaves untouched keeps its
 * default. After loading, GameConfiguration filters the lists through their setters and then
 * shares the object as const, which puts the setters out of reach of its users. The look-ups built
 * on the lists live in GameConfiguration; this class only stores them.
 */
#pragma once
// The game's read-only tuning asset. The constructor holds the numbers and switches the code relies
// on; the authored asset (data/GameConfigurationData.json) may override any of them and is the only
// source of the link, the admin password and the lists. Keys are the property names.
#include "engine/core/TypeName.h"
#include "game/data/progress/ForwardTypes.h"
#include "game/data/progress/GameConfigurationRows.h"
#include "game/data/progress/PasswordVerifier.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class GameConfigurationData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.GameConfigurationData")

    const std::string& PolicyLink() const { return _policyLink; }
    // This value and those down to the admin password have no setter: once the object is built,
    // they change only through Fields.
    float RewardedButtonInterval() const { return _rewardedButtonInterval; }
    int32_t TotalNumberOfKeys() const { return _totalNumberOfKeys; }
    int32_t ChooseImagesAtLeastCount() const { return _chooseImagesAtLeastCount; }
    bool HasTutorial() const { return _hasTutorial; }
    bool HasShopIntroduce() const { return _hasShopIntroduce; }
    int32_t NextDataRowCount() const { return _nextDataRowCount; }
    int32_t WarningRowCount() const { return _warningRowCount; }
    int32_t SuccessProgressUnitCount() const { return _successProgressUnitCount; }
    int32_t LevelRewardStartingUnit() const { return _levelRewardStartingUnit; }
    int32_t LevelContinueCount() const { return _levelContinueCount; }
    // The admin password's verifier (PasswordVerifier), never the password itself; an empty one
    // lets no password through. Not to be logged.
    const std::string& AdminModePassword() const { return _adminModePassword; }
    // Whether typed is the admin password.
    bool IsAdminModePassword(std::string_view typed) const {
        // The stored text is a verifier, so comparing it with typed directly would not answer the
        // question.
        return PasswordVerifier::Matches(_adminModePassword, typed);
    }

    // Remote Configs.
    bool HasVIP() const { return _hasVIP; }
    // The setters store what they are given, without a range check or a change event, so the
    // caller must bring a usable value and tell others itself.
    void SetHasVIP(bool value) { _hasVIP = value; }
    bool HasIAPBoostSystem() const { return _hasIAPBoostSystem; }
    void SetHasIAPBoostSystem(bool value) { _hasIAPBoostSystem = value; }
    float InterstitialAdIntensity() const { return _interstitialAdIntensity; }
    void SetInterstitialAdIntensity(float value) { _interstitialAdIntensity = value; }
    float InterstitialCooldown() const { return _interstitialCooldown; }
    void SetInterstitialCooldown(float value) { _interstitialCooldown = value; }
    float AnimatedAdCooldown() const { return _animatedAdCooldown; }
    void SetAnimatedAdCooldown(float value) { _animatedAdCooldown = value; }
    int32_t AnimatedAdShowedLimit() const { return _animatedAdShowedLimit; }
    void SetAnimatedAdShowedLimit(int32_t value) { _animatedAdShowedLimit = value; }
    bool HasRewardedAd() const { return _hasRewardedAd; }
    void SetHasRewardedAd(bool value) { _hasRewardedAd = value; }
    bool HasBannerAd() const { return _hasBannerAd; }
    void SetHasBannerAd(bool value) { _hasBannerAd = value; }
    // GameConfiguration returns this for a VIP as both the initial and the extra count of every
    // booster, in place of the two amount lists.
    int32_t DailyBoosterAmount() const { return _dailyBoosterAmount; }
    void SetDailyBoosterAmount(int32_t value) { _dailyBoosterAmount = value; }

    // The lists: nothing until authored.
    const std::optional<std::vector<BoosterType>>& DefaultBoosters() const { return _defaultBoosters; }
    // Taken by value and moved in, so a caller that moves its list pays for no copy. Passing
    // nullopt makes the list absent again, which is distinct from an empty list.
    void SetDefaultBoosters(std::optional<std::vector<BoosterType>> value) {
        _defaultBoosters = std::move(value);
    }
    // At most one row per booster: the look-up throws on a second row for the type it is asked
    // about, and counts a missing row as 1.
    const std::optional<std::vector<BoosterAmount>>& InitialBoosterAmounts() const {
        return _initialBoosterAmounts;
    }
    void SetInitialBoosterAmounts(std::optional<std::vector<BoosterAmount>> value) {
        _initialBoosterAmounts = std::move(value);
    }
    // Read by the same rules as InitialBoosterAmounts, for the extra count of a player who is not
    // a VIP.
    const std::optional<std::vector<BoosterAmount>>& BoosterAmountAfterRewardedAd() const {
        return _boosterAmountAfterRewardedAd;
    }
    void SetBoosterAmountAfterRewardedAd(std::optional<std::vector<BoosterAmount>> value) {
        _boosterAmountAfterRewardedAd = std::move(value);
    }
    // The type needs its Quillo:: prefix because inside this class the plain name means this
    // getter. A row's index is its difficulty, so reordering or removing rows changes what each
    // level difficulty gets.
    const std::optional<std::vector<Quillo::DifficultyRateOfLevel>>& DifficultyRateOfLevel() const {
        return _difficultyRateOfLevel;
    }
    void SetDifficultyRateOfLevel(std::optional<std::vector<Quillo::DifficultyRateOfLevel>> value) {
        _difficultyRateOfLevel = std::move(value);
    }
    // The load check covers each row's Type only; the numbers in IDs pass through unchecked.
    const std::optional<std::vector<EndOfLevelPopup>>& EndOfLevelPopups() const { return _endOfLevelPopups; }
    void SetEndOfLevelPopups(std::optional<std::vector<EndOfLevelPopup>> value) {
        _endOfLevelPopups = std::move(value);
    }
    // These rows are plain text with no kind numbers, so they arrive exactly as the asset gives
    // them.
    const std::optional<std::vector<BundleProductHeader>>& BundleHeaders() const { return _bundleHeaders; }
    void SetBundleHeaders(std::optional<std::vector<BundleProductHeader>> value) {
        _bundleHeaders = std::move(value);
    }

    // Advertisement.
    float BannerDelay() const { return _bannerDelay; }
    void SetBannerDelay(float value) { _bannerDelay = value; }

    // Members are passed by reference, so one walk serves both reading and writing. The key
    // strings are the contract with the asset: a changed key no longer meets its authored value,
    // and a new member missing here could not be set from the asset.
    template <class V> void Fields(V& v) {
        v("PolicyLink", _policyLink);
        v("RewardedButtonInterval", _rewardedButtonInterval);
        v("TotalNumberOfKeys", _totalNumberOfKeys);
        v("ChooseImagesAtLeastCount", _chooseImagesAtLeastCount);
        v("HasTutorial", _hasTutorial);
        v("HasShopIntroduce", _hasShopIntroduce);
        v("NextDataRowCount", _nextDataRowCount);
        v("WarningRowCount", _warningRowCount);
        v("SuccessProgressUnitCount", _successProgressUnitCount);
        v("LevelRewardStartingUnit", _levelRewardStartingUnit);
        v("LevelContinueCount", _levelContinueCount);
        v("AdminModePassword", _adminModePassword);
        v("HasVIP", _hasVIP);
        v("HasIAPBoostSystem", _hasIAPBoostSystem);
        v("InterstitialAdIntensity", _interstitialAdIntensity);
        v("InterstitialCooldown", _interstitialCooldown);
        v("AnimatedAdCooldown", _animatedAdCooldown);
        v("AnimatedAdShowedLimit", _animatedAdShowedLimit);
        v("HasRewardedAd", _hasRewardedAd);
        v("HasBannerAd", _hasBannerAd);
        v("DailyBoosterAmount", _dailyBoosterAmount);
        // The lists are passed as optionals, so a visitor can tell an absent list from an empty
        // one.
        v("DefaultBoosters", _defaultBoosters);
        v("InitialBoosterAmounts", _initialBoosterAmounts);
        v("BoosterAmountAfterRewardedAd", _boosterAmountAfterRewardedAd);
        v("DifficultyRateOfLevel", _difficultyRateOfLevel);
        v("EndOfLevelPopups", _endOfLevelPopups);
        v("BundleHeaders", _bundleHeaders);
        v("BannerDelay", _bannerDelay);
    }

private:
    std::string _policyLink;
    float _rewardedButtonInterval = 5;
    int32_t _totalNumberOfKeys = 3;
    int32_t _chooseImagesAtLeastCount = 5;
    bool _hasTutorial = true;
    bool _hasShopIntroduce = true;
    int32_t _nextDataRowCount = 4;
    int32_t _warningRowCount = 3;
    int32_t _successProgressUnitCount = 9;
    int32_t _levelRewardStartingUnit = 5;
    int32_t _levelContinueCount = 2;
    std::string _adminModePassword;
    // The booster counts do not consult this switch; they take the VIP state from the purchase
    // record or from their caller.
    bool _hasVIP = false;
    bool _hasIAPBoostSystem = true;
    float _interstitialAdIntensity = 100;
    float _interstitialCooldown = 30;
    float _animatedAdCooldown = 20;
    int32_t _animatedAdShowedLimit = 3;
    bool _hasRewardedAd = true;
    bool _hasBannerAd = true;
    // When the asset fails to load, a VIP still gets 15 of any booster from this default, while
    // other players get 1, as there are no lists.
    int32_t _dailyBoosterAmount = 15;
    // The lists start absent. The booster look-ups cope with that by giving no default boosters
    // and a count of 1, but GetDifficultyRate throws until at least one rate row exists.
    std::optional<std::vector<BoosterType>> _defaultBoosters;
    std::optional<std::vector<BoosterAmount>> _initialBoosterAmounts;
    std::optional<std::vector<BoosterAmount>> _boosterAmountAfterRewardedAd;
    std::optional<std::vector<Quillo::DifficultyRateOfLevel>> _difficultyRateOfLevel;
    std::optional<std::vector<EndOfLevelPopup>> _endOfLevelPopups;
    std::optional<std::vector<BundleProductHeader>> _bundleHeaders;
    float _bannerDelay = 30;
};

} // namespace Vesk::Quillo
