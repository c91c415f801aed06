// The level controller's half that ends a level: its status and save, the maximum score, the
// picture set a win unlocks, the rewards by the share of the maximum collected, and the treasure,
// the VIP daily gift and the confetti of a gain.
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "framework/ConfettiManager.h"
#include "framework/EnumExtension.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "framework/messaging/PurchasedMessage.h"
#include "framework/utilities/SeededRandom.h"
#include "game/board/container/Creator.h"
#include "game/board/layout/LayoutSettings.h"
#include "game/board/records/BoosterItemData.h"
#include "game/board/records/SpriteItemData.h"
#include "game/data/pictures/AssetType.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/data/rewards/AssetLevelCompletedReward.h"
#include "game/data/rewards/BoosterLevelCompletedReward.h"
#include "game/data/rewards/LevelRewardFactory.h"
#include "game/play/GameCompletedEventArgs.h"
#include "game/play/GameCompletingEventArgs.h"
#include "game/play/GameMode.h"
#include "game/play/boosters/BoosterData.h"
#include "game/play/controller/GameManager.h"

#include <cmath>
#include <exception>
#include <limits>
#include <unordered_map>

namespace Vesk::Quillo {

namespace {

constexpr std::string_view RewardSkippedText =
    "The level-end reward {0} could not be granted ({1}); the others still are.";
constexpr std::string_view TreasureFailedText = "The treasure's reward {0} could not be granted ({1}).";
constexpr std::string_view NoDailyRuleText =
    "The daily gift cannot top up the boosters yet; nothing was granted.";

int Sound(AudioType type) {
    return static_cast<int>(Engine::ToUnderlying(type));
}

// EnumName is asked only for defined values; a value outside the enum is logged as its number, so
// the message still tells which reward failed.
std::string RewardName(LevelRewardType type) {
    if (Engine::IsEnumDefined(type)) return Engine::EnumName(type);
    return std::to_string(Engine::ToUnderlying(type));
}

// The reward kind that grants boosters of this kind; Shuffle when none does (RemoveTopItems is
// never a reward).
LevelRewardType RewardOfBooster(BoosterType booster) {
    using Reward = CustomTypeAttribute<BaseLevelCompletedReward>;
    // Each entry's reward is created only to read which booster it grants and is dropped without
    // Receive, so the search itself grants nothing. The first match in table order wins.
    for (const auto& entry : Engine::EnumTableOf<LevelRewardType>()) {
        const auto* attribute = EnumExtension::GetCustomAttribute<Reward>(entry.Value);
        if (!attribute) continue;
        std::unique_ptr<BaseLevelCompletedReward> reward = attribute->Create();
        if (auto* boosters = dynamic_cast<BoosterLevelCompletedReward*>(reward.get()))
            if (boosters->BoosterType() == booster) return entry.Value;
    }
    return LevelRewardType::Shuffle;
}

// The rule lives in a function-local static, returned by reference so that setting and reading
// share one instance. The first call also registers a reset hook, once per process, that empties
// the rule; after a world reset it has to be installed again. The hook is only registered during
// the static's initialisation, not run there, so its call back into this function finds both
// statics ready.
GameManager::DailyRule& InstalledDailyRule() {
    static GameManager::DailyRule rule;
    static const bool resetHooked = [] {
        Engine::World::AddResetHook([] { InstalledDailyRule() = nullptr; });
        return true;
    }();
    (void)resetHooked;
    return rule;
}

} // namespace

void GameManager::SetDailyRule(DailyRule rule) {
    InstalledDailyRule() = std::move(rule);
}

// ---- the level's end ----

void GameManager::GameMode_Completing(const GameCompletingEventArgs& args) {
    AudioService().Play(Sound(args.Succeed ? AudioType::Success : AudioType::Failure));
    // Boosters stay locked from here until GameMode_Completed has raised LevelCompleted, so none
    // should start while the result is being worked out and announced.
    _boosterManager.Locked = true;
    _levelCompleting.Raise(LevelCompletingEventArgs{args.Succeed, args.StepsLeft});
}

void GameManager::GameMode_Completed(const GameCompletedEventArgs& args) {
    LevelPrefsData& level = PlayerData::Level();
    level.SetStatus(args.Succeed ? LevelStatus::Succeed : LevelStatus::Failed);
    UpdateLevelData();
    if (_elapsedTimer) _elapsedTimer->Pause();

    LevelCompletedEventArgs completed;
    completed.IsSucceed = args.Succeed;
    completed.MaxScore = GetMaxScore();
    // A failed level still reports its maximum score, but its picture set stays null and its
    // reward map empty.
    if (args.Succeed) {
        completed.EarnedImageSet = UpdateLevelChooseImage();
        ReceiveLevelCompletedRewards(completed.EarnedRewards, level.CollectedItemCount(), completed.MaxScore);
    }
    completed.LevelID = level.Data()->ID;
    completed.CollectItemCount = level.CollectedItemCount();
    // The timer was paused above, so this is the final play time; without a timer the time stored
    // in the level record is used.
    const float seconds = _elapsedTimer ? _elapsedTimer->Value() : level.ElapsedTime();
    // The largest int32_t rounds up to 2147483648 as a float, so the comparison catches each value
    // whose cast would overflow, which is undefined behaviour. Below that the fraction is cut off:
    // 83.9 seconds are reported as 83.
    completed.ElapsedTime = seconds >= static_cast<float>(std::numeric_limits<int32_t>::max())
                                ? std::numeric_limits<int32_t>::max()
                                : static_cast<int32_t>(seconds);
    completed.MatchCount = args.MatchCount;
    completed.TileLeft = args.TileLeft;
    completed.StepsLeft = args.StepsLeft;
    _levelCompleted.Raise(completed);

    _boosterManager.Locked = false;
    // Confetti here marks a newly unlocked picture set only; a win that brings just rewards plays
    // none from this method.
    if (completed.EarnedImageSet) ShowEarnConfetti();
}

int32_t GameManager::GetMaxScore() const {
    const Creator* creator = _creator.Get();
    if (!creator) return 0;
    int32_t score = 0;
    // A valid index is one of the current set's pictures (asked once: the set does not change here).
    const size_t pictures = ChooseImageManager::GetSprites(ChooseImageManager::CurrentAsset()).size();
    // Counted over all planned rows together, so the three pictures of a triple may come from
    // different rows.
    std::unordered_map<int32_t, int32_t> occurrences;
    for (const Creator::NextRow& row : creator->NextDatas)
        for (const std::vector<BlockData>& segment : row)
            for (const BlockData& block : segment)
                for (const std::shared_ptr<ItemData>& record : block) {
                    if (!record) continue;
                    // Special items are tested first and score by themselves, so a record that
                    // passes this test is not also counted as a picture.
                    if (dynamic_cast<const BoosterItemData*>(record.get())) {
                        score += SpecialItemScore;
                    } else if (const auto* picture = dynamic_cast<const SpriteItemData*>(record.get())) {
                        if (!picture->Asset) continue;
                        const int32_t index = picture->Asset->SpriteIndex;
                        if (index >= 0 && static_cast<size_t>(index) < pictures) ++occurrences[index];
                    }
                }
    // Integer division drops the incomplete triple of each picture. With 7 of one picture, 5 of
    // another and one special item the score is 6 + 3 + 2 = 11.
    for (const auto& [index, count] : occurrences)
        score += count / ScoreGroup * ScoreGroup;
    return score;
}

ChooseImageManager::DataPtr GameManager::UpdateLevelChooseImage() {
    ChooseImageManager::DataPtr unlocked = ChooseImageManager::UnlockByLevel(PlayerData::Level().Data()->ID);
    // A null result means this level unlocked no set; the caller then hands null to the listeners
    // and plays no confetti.
    if (!unlocked) ChooseImageManager::Save();
    return unlocked;
}

int32_t GameManager::ProgressUnits(int32_t itemCount, int32_t maxScore, int32_t unitCount) {
    // With nothing to score against there is no share to pay by: no units rather than a division
    // by zero.
    if (maxScore <= 0 || unitCount <= 0) return 0;
    const float share = static_cast<float>(itemCount) / static_cast<float>(maxScore);
    // For 30 of 40 items and 4 units this is 0.75 / 0.25 = 3. Keep the arithmetic in float: 7 of
    // 10 at ten units gives 7 here, while the same steps in double give 6.999... and floor to 6.
    const float units = std::floor(share / (1.f / static_cast<float>(unitCount)));
    // Zero and negative counts end here, and the negated test would stop a NaN too. There is no
    // cap at unitCount: collecting more than the maximum score yields more units.
    if (!(units > 0)) return 0;
    if (units >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(units);
}

std::map<LevelRewardType, int32_t> GameManager::ReceiveRewardsType(int32_t itemCount, int32_t maxScore) {
    std::map<LevelRewardType, int32_t> rewards;
    if (PlayerData::IsTutorial()) return rewards;
    const GameConfigurationData& configuration = GameConfiguration::Instance();
    const int32_t units = ProgressUnits(itemCount, maxScore, configuration.SuccessProgressUnitCount());
    const std::vector<LevelRewardType> listed = PlayerData::Level().Rewards();
    for (size_t i = 0; i < listed.size(); ++i) {
        // Each place in the list needs one unit more than the place before. With a starting unit
        // of 2, three rewards fall due at 2, 3 and 4 units, so 3 units earn the first two. The sum
        // is made in 64 bits so that it cannot overflow.
        const int64_t due = static_cast<int64_t>(i) + configuration.LevelRewardStartingUnit();
        if (units < due) continue;
        const LevelRewardType type = listed[i];
        try {
            std::unique_ptr<BaseLevelCompletedReward> reward = LevelRewardFactory::Create(type);
            if (!reward) continue;
            const int32_t granted = reward->Receive();
            // A picture-set reward with no set left to win granted nothing.
            if (type == LevelRewardType::Asset && granted == AssetLevelCompletedReward::NoSetLeft) continue;
            // A type listed twice adds up in one entry, since a new entry starts at 0.
            rewards[type] += granted;
        } catch (const std::exception& error) {
            Engine::Log::Error(Engine::Format(RewardSkippedText, RewardName(type), error.what()));
        }
    }
    return rewards;
}

void GameManager::ReceiveLevelCompletedRewards(std::map<LevelRewardType, int32_t>& rewards, int32_t itemCount,
                                               int32_t maxScore) {
    rewards = ReceiveRewardsType(itemCount, maxScore);
    RewardReceived.Raise(rewards);
    // The event above is raised even for an empty map, but this message goes out only when a
    // reward was granted, although nothing was bought.
    if (!rewards.empty()) PurchaseAggregator::Instance().Publish(PurchasedMessage{});
}

// ---- the treasure, the daily gift, the confetti ----

std::pair<LevelRewardType, std::optional<int32_t>> GameManager::GetTreasure() {
    // The keys are spent before the draw, so they are gone even if the reward then fails.
    PlayerData::GameData().SetKeyCount(0);

    LevelRewardType type = LevelRewardType::Asset;
    SeededRandom coin;
    const bool noRewardedSetLeft = ChooseImageManager::GetAllByAssetType(AssetType::Rewarded).empty();
    // The coin is tossed only while a rewarded picture set is left to win; without one the
    // treasure is a booster reward.
    if (noRewardedSetLeft || coin.Next(0, 2) == 0) {
        // The stock answers Shuffle when it holds no booster yet.
        type = RewardOfBooster(BoosterData::GetLeastBoosterType());
    }

    std::unique_ptr<BaseLevelCompletedReward> reward;
    try {
        reward = LevelRewardFactory::Create(type);
    } catch (const std::exception& error) {
        Engine::Log::Error(Engine::Format(TreasureFailedText, RewardName(type), error.what()));
    }
    // The count has to be set before Receive. The cast gives null both for a picture-set reward
    // and for one that failed to be created, so either passes through untouched.
    if (auto* boosters = dynamic_cast<BoosterLevelCompletedReward*>(reward.get()))
        boosters->Count = TreasureBoosterCount;
    ShowEarnConfetti();
    // An empty amount tells the caller that the grant failed, while the type still names what was
    // drawn.
    if (!reward) return {type, std::nullopt};
    try {
        return {type, reward->Receive()};
    } catch (const std::exception& error) {
        Engine::Log::Error(Engine::Format(TreasureFailedText, RewardName(type), error.what()));
        return {type, std::nullopt};
    }
}

void GameManager::ReceiveDailyReward() {
    if (const DailyRule& rule = InstalledDailyRule())
        rule();
    else
        Engine::Log::Warning(std::string(NoDailyRuleText));
    if (ConfettiManager* confetti = ConfettiManager::Instance()) {
        // The button may be unset or already gone; the confetti then plays at the default
        // position.
        const Engine::GameObject* button = _dailyCollectButton.Get();
        confetti->Play(DailyConfetti, button ? button->GetTransform().Position() : Engine::Vector3());
    }
    // Raised after the rule has run, so listeners already see the topped-up stock.
    DailyRewardReceived.Raise();
}

void GameManager::ShowEarnConfetti() {
    ConfettiManager* confetti = ConfettiManager::Instance();
    if (!confetti) return;
    const int index = Engine::Random::Range(0, 2) == 0 ? EarnConfettiB : EarnConfettiA;
    // Centred horizontally, at two thirds of the orthographic size: a size of 9 gives a height of
    // 6.
    confetti->Play(index, Engine::Vector3(0, LayoutSettings::OrthographicSize() * 2.f / 3.f, 0));
}

} // namespace Vesk::Quillo
