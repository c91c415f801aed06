#pragma once
// The out-of-stock offer of the play screen. When a press of a booster is refused because its
// stock is empty, the game is paused and the booster's offer popup opens with three ways to more:
// a rewarded video (the configured number of boosters; a single one is used at once, answering
// the press), the VIP subscription popup, or the shop.
//
// The play screen makes one controller when it becomes active and destroys it at its end. It
// answers Completed (a video paid out) by resuming the game and closing the offer, and Closed
// (the offer popup closed) by resuming the game.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/hud/boosterbar/ExtraClosedPopupView.h"
#include "game/hud/popups/ShopPopupView.h"
#include "game/hud/states/IWrapper.h"
#include "game/play/boosters/BoosterExecutedEventArgs.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Vesk::Quillo {

class ExtraPopupController {
public:
    // A rewarded video paid out (its boosters are in the stock).
    Engine::Event<> Completed;
    // The offer popup closed.
    Engine::Event<> Closed;

    // Listens to the level controller's booster attempts.
    explicit ExtraPopupController(IWrapper& manager);
    ~ExtraPopupController();
    ExtraPopupController(const ExtraPopupController&) = delete;
    ExtraPopupController& operator=(const ExtraPopupController&) = delete;

    // Stops listening, forgets the wrapper, closes an open offer popup and forgets the shop. A
    // video still playing then only adds its boosters to the stock.
    void Destroy();

    // Null once destroyed.
    IWrapper* Manager() const { return _manager; }
    ExtraClosedPopupView* Popup() const { return _popup.Get(); }
    ShopPopupView* ShopPopup() const { return _shopPopupView.Get(); }
    // The booster class of the last attempt.
    std::type_index BoosterType() const { return _boosterType; }

private:
    void Manager_BoosterExecuted(const BoosterExecutedEventArgs& args);
    void RewardButton_Click();
    void SubscriptionButton_Click();
    void ShopButton_Click();
    void Popup_Closed();
    void ReleasePopup();

    Engine::Ref<ExtraClosedPopupView> _popup;
    Engine::Ref<ShopPopupView> _shopPopupView;
    std::type_index _boosterType = typeid(void);
    IWrapper* _manager = nullptr;
    // The level controller when it is a scene component, to know it gone at a scene's teardown.
    Engine::Ref<IGameManager> _gameComponent;
    bool _gameIsComponent = false;
    Engine::EventToken _boosterToken = 0;
    Engine::EventToken _closedToken = 0;
    Engine::EventToken _rewardToken = 0;
    // Read by video callbacks, which may come back after the controller is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vesk::Quillo
