// The play screen at its level's end: the picture-set-unlocked popup first when a set was earned,
// then the success or game-over popup, and what their buttons lead to: the treasure, Continue,
// Skip, Replay and Next.
#include "game/hud/screens/HUDPlayResumeState.h"

#include "engine/core/EnumTable.h"
#include "framework/CoroutineManager.h"
#include "framework/advertisement/InterstitialRequest.h"
#include "framework/advertisement/RewardRequest.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/utilities/CoroutineUtil.h"
#include "game/data/progress/GameOverRewardData.h"
#include "game/data/rewards/LevelRewardType.h"
#include "game/data/rewards/LevelRewards.h"
#include "game/hud/chooser/ChooseImagesPopupView.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/play/boosters/BoosterData.h"

#include <string>

namespace Vesk::Quillo {

namespace {

// Dereferenced without a check, so the popup manager must exist before any level-end step runs.
UI::PopupManager& Popups() {
    return *UI::PopupManager::Instance();
}

} // namespace

// A null button is skipped, so callers can pass whatever the popup returns. The token is kept
// beside its button for Unwire.
void HUDPlayResumeState::PopupWiring::Wire(Engine::Button* button, std::function<void()> handler) {
    if (button)
        Buttons.emplace_back(Engine::Ref<Engine::Button>(button), button->Click.Add(std::move(handler)));
}

// Takes back every wire and leaves the struct ready for the next popup. Buttons already gone are
// passed over, and popup may be null when the view went first.
void HUDPlayResumeState::PopupWiring::Unwire(UI::PopupView* popup) {
    for (auto& [button, token] : Buttons)
        if (Engine::Button* live = button.Get()) live->Click.Remove(token);
    Buttons.clear();
    if (popup) popup->Closed.Remove(Closed);
    Closed = 0;
}

// True only while the HUD still shows this very state. Answers that arrive late, after an ad or
// video, ask this before they change the screen.
bool HUDPlayResumeState::IsCurrent() const {
    IWrapper* manager = Manager();
    IHUDManager* hud = manager ? manager->HUD() : nullptr;
    return hud && hud->State() == this;
}

// ---- the level's end ----

void HUDPlayResumeState::OnLevelCompleted(const LevelCompletedEventArgs& args) {
    // Without an earned set the result popup comes at once. With one, it waits for the player:
    // closing the unlocked popup leads straight to the result, while Customize leads there by way
    // of the chooser.
    if (!args.EarnedImageSet) {
        CreateResultPopup(args);
        return;
    }
    auto* popup = Popups().Show<UnlockedAssetPopupView>(false);
    _unlockedPopupView = Engine::Ref<UnlockedAssetPopupView>(popup);
    popup->Initialize({std::any(static_cast<int32_t>(args.EarnedImageSet->Index))});
    std::weak_ptr<HUDPlayResumeState> self = WeakSelf<HUDPlayResumeState>();
    // The arguments are captured by copy because the handler runs long after this call has
    // returned.
    _unlockedWiring.Closed = popup->Closed.Add([self, args] {
        if (auto state = self.lock()) {
            state->CreateResultPopup(args);
            state->ReleaseUnlockedPopup();
        }
    });
    _unlockedWiring.Wire(popup->CustomizeButton(), [self, args] {
        auto state = self.lock();
        if (!state) return;
        // Released before Close, so the Closed handler above is already off. Otherwise closing
        // would open the result popup ahead of the chooser, and the chooser's own closing would
        // open a second one.
        state->ReleaseUnlockedPopup();
        Popups().Close();
        state->ShowChooser([self, args] {
            if (auto again = self.lock()) again->CreateResultPopup(args);
        });
    });
}

void HUDPlayResumeState::ShowChooser(std::function<void()> closed) {
    auto* chooser = Popups().Show<ChooseImagesPopupView>(true);
    // The chooser goes when it closes; its one subscription goes with it.
    chooser->Closed.Add(std::move(closed));
}

void HUDPlayResumeState::CreateResultPopup(const LevelCompletedEventArgs& args) {
    if (args.IsSucceed)
        ShowSuccessPopup(args);
    else
        ShowGameOverPopup();
}

void HUDPlayResumeState::ReleaseUnlockedPopup() {
    // Unwires before Destruct, so nothing the popup raises while it is taken down reaches this
    // state. With no popup left, only the wiring is cleared, so a repeated call is harmless.
    UnlockedAssetPopupView* popup = _unlockedPopupView.Get();
    _unlockedWiring.Unwire(popup);
    if (popup) popup->Destruct();
    _unlockedPopupView.Reset();
}

// ---- success ----

void HUDPlayResumeState::ShowSuccessPopup(const LevelCompletedEventArgs& args) {
    IWrapper* manager = Manager();
    if (!manager) return;
    auto* popup = Popups().Show<SuccessPopupView>(false);
    _successPopup = Engine::Ref<SuccessPopupView>(popup);
    popup->UpdateProgress(args.CollectItemCount, args.MaxScore);
    if (UI::Accessory::CounterText* counter = popup->CollectCounter())
        counter->SetValue(args.CollectItemCount);

    // One icon entry per reward of the level, in its order (none for a kind without an icon).
    std::vector<const LevelRewardItem*> items;
    for (LevelRewardType type : manager->Level().Rewards())
        items.push_back(LevelRewards::Instance().GetLevelRewardItem(type));
    // The key won here reaches the chest only when the bar reveals it.
    const int32_t wonKey = args.EarnedRewards.contains(LevelRewardType::Key) ? 1 : 0;
    if (Quillo::SuccessProgress* progress = popup->SuccessProgress()) {
        progress->InitializeRewards(items);
        _progressToken =
            progress->Completed.Add(Guarded(std::function<void()>([this] { OnSuccessProgressCompleted(); })));
    }
    if (Quillo::TreasureButton* treasure = popup->TreasureButton()) {
        // The game's count already includes a key won in this level. With 3 keys of which one was
        // just won, the chest starts at 2; without a win it starts at 3.
        treasure->SetKeyCount(manager->Game().KeyCount() - wonKey);
        _treasureButtonToken = treasure->Click.Add(Guarded(std::function<void()>([this] { OnTreasure(); })));
    }

    _successWiring.Closed =
        popup->Closed.Add(Guarded(std::function<void()>([this] { ReleaseSuccessPopup(); })));
    _successWiring.Wire(popup->ReplayButton(),
                        Guarded(std::function<void()>([this] { OnReplay(SuccessReplayAdTag); })));
    _successWiring.Wire(popup->NextButton(), Guarded(std::function<void()>([this] { OnNext(); })));
}

// Runs when the popup closes and again from UnregisteredEvents; the second call finds a null popup
// and has nothing to remove. Progress and treasure have tokens of their own because PopupWiring
// holds only buttons and Closed.
void HUDPlayResumeState::ReleaseSuccessPopup() {
    SuccessPopupView* popup = _successPopup.Get();
    _successWiring.Unwire(popup);
    if (popup) {
        if (Quillo::SuccessProgress* progress = popup->SuccessProgress())
            progress->Completed.Remove(_progressToken);
        if (Quillo::TreasureButton* treasure = popup->TreasureButton())
            treasure->Click.Remove(_treasureButtonToken);
    }
    _progressToken = _treasureButtonToken = 0;
    _successPopup.Reset();
}

void HUDPlayResumeState::OnSuccessProgressCompleted() {
    // Unsubscribes first, so the end-of-level rules are started once for this popup.
    if (SuccessPopupView* popup = _successPopup.Get())
        if (Quillo::SuccessProgress* progress = popup->SuccessProgress())
            progress->Completed.Remove(_progressToken);
    _progressToken = 0;
    IWrapper* manager = Manager();
    if (!manager) return;
    // The rules are for the level just won. Next may have moved the record on by the time they
    // run, so its ID is taken now.
    const int32_t levelId = manager->Level().NumberOf();
    // Held strongly, unlike in the board's delayed placement: the rules must still run if Next has
    // replaced this screen during the wait.
    auto self = Self<HUDPlayResumeState>();
    CoroutineManager::StartCoroutine(Utilities::CoroutineUtil::WaitAndDo(LevelRulesDelay, [self, levelId] {
        if (IWrapper* wrapper = self->Manager()) wrapper->LevelRules().LevelCompleted(levelId);
    }));
}

void HUDPlayResumeState::OnTreasure() {
    IWrapper* manager = Manager();
    if (!manager) return;
    const auto [type, value] = manager->Game().GetTreasure();
    // The second element of the reward type's table entry says which popup presents it; it is
    // empty for kinds that have none.
    const auto& popupType = std::get<1>(Engine::GetEnumEntry(type).Info);
    // A key names no popup; a grant that failed (logged by the controller) has nothing to show.
    if (!popupType || !value) return;
    auto* popup = dynamic_cast<EarnItemPopupView*>(Popups().Show(popupType->ClassName, false));
    if (!popup) return;
    _treasurePopup = Engine::Ref<EarnItemPopupView>(popup);
    // The value goes first and its type second; the popup receives them as untyped arguments, so
    // the order matters.
    popup->Initialize({std::any(*value), std::any(type)});
    std::weak_ptr<HUDPlayResumeState> self = WeakSelf<HUDPlayResumeState>();
    _treasureWiring.Closed = popup->Closed.Add([self] {
        if (auto state = self.lock()) state->ReleaseTreasurePopup();
    });
    // Only a treasure shown in the unlocked-asset popup offers Customize. As above, its wiring
    // goes before Close. Nothing follows the chooser here, hence the empty callback.
    if (auto* unlocked = dynamic_cast<UnlockedAssetPopupView*>(popup))
        _treasureWiring.Wire(unlocked->CustomizeButton(), [self] {
            auto state = self.lock();
            if (!state) return;
            state->ReleaseTreasurePopup();
            Popups().Close();
            state->ShowChooser([] {});
        });
}

void HUDPlayResumeState::ReleaseTreasurePopup() {
    // Unwire accepts null, so this also works when the popup is already gone or none was opened.
    _treasureWiring.Unwire(_treasurePopup.Get());
    _treasurePopup.Reset();
}

// ---- game over ----

void HUDPlayResumeState::ShowGameOverPopup() {
    auto* popup = Popups().Show<GameOverPopupView>(false);
    _gameOverPopup = Engine::Ref<GameOverPopupView>(popup);
    _gameOverWiring.Wire(popup->ReplayButton(),
                         Guarded(std::function<void()>([this] { OnReplay(GameOverReplayAdTag); })));
    // The popup adapts to the Continue presses so far: after two of them, the next game over
    // passes 2.
    popup->UpdateAppear(_continueCount);
    // Skip and Continue are rewarded buttons, so their tokens are kept in separate fields, which
    // ReleaseGameOverPopup clears.
    if (RewardedButton* skip = popup->SkipButton())
        _skipToken = skip->Click.Add(Guarded(std::function<void()>([this] { OnSkip(); })));
    if (RewardedButton* proceed = popup->ContinueButton())
        _continueToken = proceed->Click.Add(Guarded(std::function<void()>([this] { OnContinue(); })));
    _gameOverWiring.Closed =
        popup->Closed.Add(Guarded(std::function<void()>([this] { ReleaseGameOverPopup(); })));
}

void HUDPlayResumeState::ReleaseGameOverPopup() {
    GameOverPopupView* popup = _gameOverPopup.Get();
    _gameOverWiring.Unwire(popup);
    if (popup) {
        if (RewardedButton* skip = popup->SkipButton()) skip->Click.Remove(_skipToken);
        if (RewardedButton* proceed = popup->ContinueButton()) proceed->Click.Remove(_continueToken);
    }
    _skipToken = _continueToken = 0;
    _gameOverPopup.Reset();
}

void HUDPlayResumeState::OnContinue() {
    // Counted whether or not a video then plays.
    ++_continueCount;
    IWrapper* manager = Manager();
    if (!manager) return;
    // The request holds the state weakly; once the state has been released, the callback does
    // nothing.
    std::weak_ptr<HUDPlayResumeState> self = WeakSelf<HUDPlayResumeState>();
    manager->LevelRules().ShowRewardedVideo(std::make_shared<Advertisement::RewardRequest>(
        std::any(std::shared_ptr<RewardData>(
            std::make_shared<GameOverRewardData>(std::string(GameOverRewardData::Continue)))),
        1.f, [self] {
            if (auto state = self.lock()) state->OnContinueRewarded();
        }));
}

void HUDPlayResumeState::OnContinueRewarded() {
    IWrapper* manager = Manager();
    if (!manager) return;
    // The video pays one top-rows clearance, used at once; play goes on once it has run.
    BoosterData::AddBoosterCount(BoosterType::RemoveTopItems, 1);
    // The booster is added to the stock first so that there is one to spend. If it did not run,
    // the popup stays open and the game is not resumed, leaving the player's choices as they were.
    const auto [count, executed] = manager->Game().ExecuteBooster(BoosterType::RemoveTopItems);
    if (!executed) return;
    manager->Game().Resume();
    Popups().Close();
}

void HUDPlayResumeState::OnSkip() {
    // Reset as soon as Skip is pressed, whether or not the video is watched to its end.
    _continueCount = 0;
    IWrapper* manager = Manager();
    if (!manager) return;
    std::weak_ptr<HUDPlayResumeState> self = WeakSelf<HUDPlayResumeState>();
    manager->LevelRules().ShowRewardedVideo(std::make_shared<Advertisement::RewardRequest>(
        std::any(std::shared_ptr<RewardData>(
            std::make_shared<GameOverRewardData>(std::string(GameOverRewardData::Skip)))),
        1.f, [self] {
            // The state can outlive its screen, so being alive is not enough: a late reward must
            // not move the level on from another screen.
            if (auto state = self.lock())
                if (state->IsCurrent()) state->OnNext();
        }));
}

// ---- moving on ----

void HUDPlayResumeState::OnNext() {
    IWrapper* manager = Manager();
    if (!manager) return;
    auto self = Self<HUDPlayResumeState>(); // the screen change releases this state
    // Close comes while this state is still wired to its popups, and the next level is loaded
    // before the new play state is set, so that state starts on the new level.
    Popups().Close();
    manager->Game().NextLevelLoad();
    if (IHUDManager* hud = manager->HUD()) hud->SetState(std::make_shared<HUDPlayState>(*manager));
}

void HUDPlayResumeState::OnReplay(std::string_view tag) {
    IWrapper* manager = Manager();
    // One ad and one restart however often Replay is pressed while the ad shows.
    if (!manager || _replaying) return;
    // Not cleared when the ad ends: a completed replay replaces this state with a new one, whose
    // flag starts false.
    _replaying = true;
    // The request holds this state until the ad has ended.
    auto self = Self<HUDPlayResumeState>();
    manager->LevelRules().ShowInterstitial(std::make_shared<Advertisement::InterstitialRequest>(
        std::string(tag), [self] { self->ReplayCompleted(); }));
}

void HUDPlayResumeState::ReplayCompleted() {
    // An ad that ends after the screen has changed changes nothing.
    if (!IsCurrent()) return;
    // IsCurrent has already established that the manager and its HUD exist, so neither is checked
    // again.
    IWrapper* manager = Manager();
    Popups().Close();
    // Unlike OnNext, no next level is loaded first, so the new play state starts the same level
    // over.
    manager->HUD()->SetState(std::make_shared<HUDPlayState>(*manager));
}

} // namespace Vesk::Quillo
