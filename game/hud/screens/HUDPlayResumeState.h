#pragma once
// The play screen's controller, shared by the play and resume states: it keeps the collected
// tiles, the level number and the steps left up to date, places the step text and the fog
// against the board once the level is framed, turns the pause button into the pause screen and
// booster presses into booster executions, and at the level's end opens and answers the
// level-end popups.
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "framework/messaging/BoosterPurchasedMessage.h"
#include "framework/messaging/BoosterUpdatedMessage.h"
#include "framework/messaging/DailyBoosterChangeMessage.h"
#include "framework/messaging/ISubscriber.h"
#include "framework/messaging/PurchasedMessage.h"
#include "game/hud/boosterbar/ExtraPopupController.h"
#include "game/hud/popups/EarnItemPopupView.h"
#include "game/hud/results/GameOverPopupView.h"
#include "game/hud/results/SuccessPopupView.h"
#include "game/hud/chooser/UnlockedAssetPopupView.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/states/State.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class HUDPlayResumeState : public State<PlayHUD>,
                           public Messaging::ISubscriber<PurchasedMessage>,
                           public Messaging::ISubscriber<BoosterPurchasedMessage>,
                           public Messaging::ISubscriber<BoosterUpdatedMessage>,
                           public Messaging::ISubscriber<DailyBoosterChangeMessage> {
public:
    // Each of these news refreshes the booster counts on the bar.
    void OnReceiveMessage(const PurchasedMessage& message) override;
    void OnReceiveMessage(const BoosterPurchasedMessage& message) override;
    void OnReceiveMessage(const BoosterUpdatedMessage& message) override;
    void OnReceiveMessage(const DailyBoosterChangeMessage& message) override;

    static constexpr std::string_view NotCreatedText = " could not be created.";
    static constexpr std::string_view SuccessReplayAdTag = "int_success_restart_ad";
    static constexpr std::string_view GameOverReplayAdTag = "int_gameover_restart_ad";
    // After the success popup's bar has filled, the end-of-level rules wait this long.
    static constexpr float LevelRulesDelay = 0.2f;

    // Presses of Continue on this screen's game-over popups.
    int32_t ContinueCount() const { return _continueCount; }
    // This screen's out-of-stock offer; null once the screen has ended.
    ExtraPopupController* Controller() const { return _controller.get(); }
    // The level-end popups this screen has open; null when none.
    SuccessPopupView* SuccessPopup() const { return _successPopup.Get(); }
    UnlockedAssetPopupView* UnlockedPopup() const { return _unlockedPopupView.Get(); }
    EarnItemPopupView* TreasurePopup() const { return _treasurePopup.Get(); }
    GameOverPopupView* GameOverPopup() const { return _gameOverPopup.Get(); }

protected:
    using State<PlayHUD>::State;

    void OnActivated(bool activated) override;
    void RegisteredEvents() override;
    void UnregisteredEvents() override;

    void SetCollectorToLevel();
    // One button per booster class the level offers that names a button, with its stock.
    void FillBoosterBar();

private:
    void OnPauseButtonClick();
    void OnLevelCreated();
    void OnCollected(int32_t amount);
    void ShowStepsLeft();
    void PlaceAroundBoard();
    void RefreshBoosterCounts();
    void OnBoosterClick(IBoosterButton* button);
    void ReleaseController();

    // The level's end and its popups.
    void OnLevelCompleted(const LevelCompletedEventArgs& args);
    void CreateResultPopup(const LevelCompletedEventArgs& args);
    void ShowSuccessPopup(const LevelCompletedEventArgs& args);
    void ShowGameOverPopup();
    // The picture-set chooser, closable by a tap outside; closed runs when it closes.
    void ShowChooser(std::function<void()> closed);
    void OnSuccessProgressCompleted();
    void OnTreasure();
    void OnContinue();
    void OnContinueRewarded();
    void OnSkip();
    void OnNext();
    void OnReplay(std::string_view tag);
    void ReplayCompleted();
    bool IsCurrent() const;
    void ReleaseSuccessPopup();
    void ReleaseGameOverPopup();
    void ReleaseUnlockedPopup();
    void ReleaseTreasurePopup();

    // A popup's button presses and Closed, taken back together when it is released.
    struct PopupWiring {
        std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::EventToken>> Buttons;
        Engine::EventToken Closed = 0;
        void Wire(Engine::Button* button, std::function<void()> handler);
        void Unwire(UI::PopupView* popup);
    };

    std::unique_ptr<ExtraPopupController> _controller;
    Engine::Ref<SuccessPopupView> _successPopup;
    Engine::Ref<UnlockedAssetPopupView> _unlockedPopupView;
    Engine::Ref<EarnItemPopupView> _treasurePopup;
    Engine::Ref<GameOverPopupView> _gameOverPopup;
    int32_t _continueCount = 0;
    Engine::Tween _tweener;
    // Replay was pressed and its ad has not ended: further presses ask for no second ad.
    bool _replaying = false;

    PopupWiring _successWiring;
    PopupWiring _gameOverWiring;
    PopupWiring _unlockedWiring;
    PopupWiring _treasureWiring;
    Engine::EventToken _progressToken = 0;
    Engine::EventToken _treasureButtonToken = 0;
    Engine::EventToken _skipToken = 0;
    Engine::EventToken _continueToken = 0;

    Engine::EventToken _pauseToken = 0;
    Engine::EventToken _barToken = 0;
    Engine::EventToken _offerCompletedToken = 0;
    Engine::EventToken _offerClosedToken = 0;
    Engine::EventToken _collectedToken = 0;
    Engine::EventToken _completedToken = 0;
    Engine::EventToken _createdToken = 0;
    Engine::EventToken _stepToken = 0;
    Engine::EventToken _matchedToken = 0;
};

} // namespace Vesk::Quillo
