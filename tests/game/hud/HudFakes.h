/*
 * Gives HUD tests in-memory versions of the two interfaces the screens drive, with results read
 * back from public fields. The manager appends a name to Calls for commands such as Play or Pause,
 * and its event accessors return references, so a test raises an event through the same accessor a
 * screen subscribes to. The ad rules log a request first, then run its callback inside the call or
 * park it in Held until FinishAds. Switches such as PauseAllowed, HoldAds and VideoReady are read
 * at the moment of the call, so set them before the action they should affect.
 */
#pragma once
// Stand-ins for what the screens drive: a level controller that only counts what it is asked,
// and ad rules that either complete every interstitial at once or keep it until told.
#include "game/hud/states/ILevelPopupRules.h"
#include "game/play/controller/IGameManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

// No command here raises an event: Play, for example, does not fire LevelCreated. A test that
// needs one raises it itself.
class FakeGameManager : public Vesk::Quillo::IGameManager {
public:
    using Date = Vesk::Quillo::Date;

    Engine::Event<const Vesk::Quillo::StepCompletedEventArgs&>& StepCompleted() override { return _step; }
    Engine::Event<const Vesk::Quillo::MatchedEventArgs&>& Matched() override { return _matched; }
    Engine::Event<int32_t>& Collected() override { return _collected; }
    Engine::Event<const Vesk::Quillo::LevelCompletedEventArgs&>& LevelCompleted() override {
        return _completed;
    }
    Engine::Event<const Vesk::Quillo::LevelCompletingEventArgs&>& LevelCompleting() override {
        return _completing;
    }
    Engine::Event<>& LevelCreated() override { return _created; }
    Engine::Event<const Vesk::Quillo::BoosterExecutedEventArgs&>& BoosterExecuted() override {
        return _booster;
    }

    bool AdminMode() const override { return Admin; }
    void SetAdminMode(bool value) override { Admin = value; }
    // Follows Built, which Play sets and Prepare clears. Restart, LoadLevel and CreateLevel leave
    // it as it was.
    bool IsPlaying() const override { return Built; }
    int32_t KeyCount() const override { return 0; }
    std::vector<std::type_index> Boosters() const override { return {}; }
    std::shared_ptr<Date> DailyDateTime() const override { return Daily; }
    std::shared_ptr<Date> SubscriptionDateTime() const override { return Subscription; }
    Vesk::Quillo::GameMode* Mode() const override { return nullptr; }

    void Prepare() override {
        Calls.push_back("Prepare");
        Built = false;
    }
    void Play() override {
        Calls.push_back("Play");
        Built = true;
    }
    void Restart() override { Calls.push_back("Restart"); }
    // A refusal is logged under its own text, so a test can tell a refused pause from one that was
    // never requested.
    bool Pause() override {
        Calls.push_back(PauseAllowed ? "Pause" : "Pause refused");
        return PauseAllowed;
    }
    void Resume() override { Calls.push_back("Resume"); }
    void NextLevelLoad() override { Calls.push_back("NextLevelLoad"); }
    void SkipLevel() override { Calls.push_back("SkipLevel"); }
    // Answers without adding to Calls, as GetTreasure does, so neither shows up in a comparison of
    // the whole list.
    std::pair<int32_t, bool> ExecuteBooster(Vesk::Quillo::BoosterType) override { return {0, false}; }
    void ReceiveDailyReward() override { Calls.push_back("ReceiveDailyReward"); }
    std::pair<Vesk::Quillo::LevelRewardType, std::optional<int32_t>> GetTreasure() override {
        return {Vesk::Quillo::LevelRewardType{}, std::nullopt};
    }
    void LoadLevel(int32_t) override { Calls.push_back("LoadLevel"); }
    void CreateLevel(std::unique_ptr<Vesk::Quillo::LevelData>) override { Calls.push_back("CreateLevel"); }
    Engine::Bounds GetGridBounds() const override { return {}; }

    std::vector<std::string> Calls;
    bool PauseAllowed = true;
    bool Admin = false;
    bool Built = false;
    // The accessor returns a copy of the pointer, so the test and the screens share one Date.
    std::shared_ptr<Date> Daily = std::make_shared<Date>();
    std::shared_ptr<Date> Subscription = std::make_shared<Date>();

private:
    Engine::Event<const Vesk::Quillo::StepCompletedEventArgs&> _step;
    Engine::Event<const Vesk::Quillo::MatchedEventArgs&> _matched;
    Engine::Event<int32_t> _collected;
    Engine::Event<const Vesk::Quillo::LevelCompletedEventArgs&> _completed;
    Engine::Event<const Vesk::Quillo::LevelCompletingEventArgs&> _completing;
    Engine::Event<> _created;
    Engine::Event<const Vesk::Quillo::BoosterExecutedEventArgs&> _booster;
};

class FakeLevelPopupRules : public Vesk::Quillo::ILevelPopupRules {
public:
    // A video pays out at once while one is ready; otherwise nothing runs, as with "No Videos".
    void ShowRewardedVideo(Vesk::Advertisement::RewardRequestPtr reward) override {
        // Logged before the checks, so Videos also holds requests that never paid, even a null
        // one.
        Videos.push_back(reward);
        if (VideoReady && reward && reward->Succeed()) reward->Succeed()();
    }
    void ShowInterstitial(Vesk::Advertisement::InterstitialRequestPtr request) override {
        // Needs a non-null request whose data is exactly a std::string; any_cast throws for other
        // types, a plain character literal included.
        Tags.push_back(std::any_cast<std::string>(request->Data()));
        if (HoldAds)
            Held.push_back(std::move(request));
        else if (request->Completed())
            request->Completed()();
    }
    void LevelCompleted() override { Completed.push_back(-1); }
    void LevelCompleted(int32_t levelId) override { Completed.push_back(levelId); }

    // Ends every kept ad, in the order asked.
    void FinishAds() {
        // The list is taken out before the callbacks run. An ad requested from inside a callback
        // lands in the fresh Held and waits for the next FinishAds instead of growing the vector
        // being walked.
        auto held = std::move(Held);
        Held.clear();
        for (const auto& request : held)
            if (request->Completed()) request->Completed()();
    }

    bool HoldAds = false;
    bool VideoReady = true;
    std::vector<std::string> Tags;
    std::vector<Vesk::Advertisement::RewardRequestPtr> Videos;
    std::vector<Vesk::Advertisement::InterstitialRequestPtr> Held;
    // The level IDs the end-of-level rules were run for; -1 for the player's current level.
    std::vector<int32_t> Completed;
};

} // namespace Testing
