#pragma once
// What the menu and the pause screen share: settings, how to play, the shop, the VIP offer and
// the VIP's daily gift, and the popups they opened and still listen to.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/messaging/ISubscriber.h"
#include "game/data/progress/LevelData.h"
#include "game/data/progress/SubscriptionMessage.h"
#include "game/hud/popups/SettingsPopupView.h"
#include "game/hud/popups/ShopPopupView.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/states/State.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk::Quillo {

class HUDMenuPauseState : public State<MenuHUD>, public Messaging::ISubscriber<SubscriptionMessage> {
public:
    void OnReceiveMessage(const SubscriptionMessage& message) override;

    // What the admin panel's Created and Loaded lead to on these screens: a made level becomes the
    // current definition and the menu starts afresh over it; a loaded level waits for the next Play.
    void OnAdminLevelCreated(std::unique_ptr<LevelData> definition);
    void OnAdminLevelLoaded(int32_t level);

    SettingsPopupView* SettingsPopup() const { return _settingsPopupView.Get(); }
    ShopPopupView* ShopPopup() const { return _shopPopupView.Get(); }

protected:
    using State<MenuHUD>::State;

    void OnActivated(bool activated) override;
    void RegisteredEvents() override;
    void UnregisteredEvents() override;

    virtual void OnHowToPlayButtonClick();
    virtual void OnSettingsButtonClick();
    virtual void OnVipButtonClick();

    // Wires a button of the view for this state; UnregisteredEvents takes every such wire back.
    void Wire(Engine::Button* button, std::function<void()> handler);

private:
    void OnShopButtonClick();
    void OnDailyCollect();
    void ReleaseSettings();
    void ReleaseShop();

    struct Wiring {
        Engine::Ref<Engine::Button> Button;
        Engine::EventToken Token;
    };
    std::vector<Wiring> _wiring;
    Engine::EventToken _collectToken = 0;

    Engine::Ref<SettingsPopupView> _settingsPopupView;
    std::vector<Engine::EventToken> _settingsTokens; // background, effects, vibration, choose images
    Engine::EventToken _settingsClosedToken = 0;
    Engine::Ref<ShopPopupView> _shopPopupView;
    Engine::EventToken _shopClosedToken = 0;
};

} // namespace Vesk::Quillo
