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
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/states/State.h"

#include <cstdint>
#include <memory>
#include <string_view>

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

    // Presses of Continue on this screen's game-over popups.
    int32_t ContinueCount() const { return _continueCount; }
    // This screen's out-of-stock offer; null once the screen has ended.
    ExtraPopupController* Controller() const { return _controller.get(); }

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

    std::unique_ptr<ExtraPopupController> _controller;
    int32_t _continueCount = 0;
    Engine::Tween _tweener;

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
