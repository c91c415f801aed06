/*
 * Drives the menu screen while no level is being played: it connects the view's buttons to popups,
 * keeps the settings toggles in step with the stored settings and looks after the VIP's daily
 * gift. RegisteredEvents and UnregisteredEvents form a pair that shares _wiring and _collectToken.
 * The settings and shop popups can outlive the state, so their listeners hold it weakly, and each
 * popup's Closed event leads to a release method that takes the listeners off. A subscription
 * message unlocks the gift without waiting for the screen to be activated again.
 */
#include "game/hud/screens/HUDMenuPauseState.h"

#include "engine/core/GameObject.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/data/progress/PlayerData.h"
#include "game/hud/chooser/ChooseImagesPopupView.h"
#include "game/hud/popups/HowToPlayPopupView.h"
#include "game/hud/popups/SubscriptionPopupView.h"
#include "game/hud/screens/HUDMenuState.h"

namespace Vesk::Quillo {

namespace {
UI::PopupManager& Popups() {
    return *UI::PopupManager::Instance();
}
} // namespace

void HUDMenuPauseState::OnActivated(bool activated) {
    if (!activated) return;
    // Channels hold the state weakly: it hears news until it is released, not after.
    PurchaseAggregator::Instance().Subscribe(Messaging::SubscriberRef(Self<HUDMenuPauseState>()));
    Quillo::DailyCollectButton* gift = View()->DailyCollectButton();
    if (!gift) return;
    // The active flag has to be set first, because SetDate does nothing on an inactive object; for
    // a player who is not VIP the call below therefore has no effect.
    gift->GetGameObject().SetActive(PlayerData::Purchase().IsVIP());
    if (IWrapper* manager = Manager())
        gift->SetDate(manager->Game().DailyDateTime(), manager->Game().SubscriptionDateTime());
}

// Records the button together with its token so that UnregisteredEvents can undo the connection
// without knowing which buttons the view had. A missing button is skipped and leaves no entry.
void HUDMenuPauseState::Wire(Engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    _wiring.push_back({Engine::Ref<Engine::Button>(button), button->Click.Add(Guarded(std::move(handler)))});
}

void HUDMenuPauseState::RegisteredEvents() {
    MenuHUD* view = View();
    Wire(view->VipButton(), [this] { OnVipButtonClick(); });
    Wire(view->SettingsButton(), [this] { OnSettingsButtonClick(); });
    Wire(view->HowToPlayButton(), [this] { OnHowToPlayButtonClick(); });
    Wire(view->ShopButton(), [this] { OnShopButtonClick(); });
    if (Quillo::DailyCollectButton* gift = view->DailyCollectButton())
        _collectToken = gift->Collect.Add(Guarded(std::function<void()>([this] { OnDailyCollect(); })));
}

void HUDMenuPauseState::UnregisteredEvents() {
    // A button may have been destroyed since it was wired; its Ref then gives null and there is
    // nothing to remove.
    for (const Wiring& wire : _wiring)
        if (Engine::Button* button = wire.Button.Get()) button->Click.Remove(wire.Token);
    _wiring.clear();
    if (Quillo::DailyCollectButton* gift = View()->DailyCollectButton()) gift->Collect.Remove(_collectToken);
    _collectToken = 0;
}

void HUDMenuPauseState::OnVipButtonClick() {
    Popups().Show<SubscriptionPopupView>(true);
}

void HUDMenuPauseState::OnHowToPlayButtonClick() {
    Popups().Show<HowToPlayPopupView>(true);
}

void HUDMenuPauseState::OnSettingsButtonClick() {
    IWrapper* manager = Manager();
    if (!manager) return;
    SettingsPopupView* popup = Popups().Show<SettingsPopupView>(true);
    _settingsPopupView = Engine::Ref<SettingsPopupView>(popup);
    ISettings& settings = manager->Settings();
    // The toggles are filled in without notifying, so showing the stored values does not count as
    // a change made by the player.
    if (Engine::Toggle* toggle = popup->MuteBackgroundToggle())
        toggle->SetIsOnWithoutNotify(settings.MuteMaster());
    if (Engine::Toggle* toggle = popup->MuteSfxToggle()) toggle->SetIsOnWithoutNotify(settings.MuteSfx());
    if (Engine::Toggle* toggle = popup->VibrationToggle()) toggle->SetIsOnWithoutNotify(settings.Vibration());

    // The popup may outlive this state (a screen change while it is open): its listeners reach
    // the records through whatever wrapper is still there, never through an ended state.
    std::weak_ptr<HUDMenuPauseState> self = WeakSelf<HUDMenuPauseState>();
    // Turns a setter of ISettings into a toggle listener. The state and its wrapper are looked up
    // at each change, and if either is gone the change is dropped.
    auto write = [self](void (ISettings::*set)(bool)) {
        return [self, set](bool value) {
            if (auto state = self.lock())
                if (IWrapper* wrapper = state->Manager()) (wrapper->Settings().*set)(value);
        };
    };
    // Tokens are stored by position, so the list must start empty and be filled in the order
    // ReleaseSettings reads it: choose button, background, effects, vibration.
    _settingsTokens.clear();
    if (Engine::Button* choose = popup->ChooseImagesButton())
        _settingsTokens.push_back(choose->Click.Add([] { Popups().Show<ChooseImagesPopupView>(false); }));
    if (Engine::Toggle* toggle = popup->MuteBackgroundToggle())
        _settingsTokens.push_back(toggle->ValueChanged.Add(write(&ISettings::SetMuteMaster)));
    if (Engine::Toggle* toggle = popup->MuteSfxToggle())
        _settingsTokens.push_back(toggle->ValueChanged.Add(write(&ISettings::SetMuteSfx)));
    if (Engine::Toggle* toggle = popup->VibrationToggle())
        _settingsTokens.push_back(toggle->ValueChanged.Add(write(&ISettings::SetVibration)));
    _settingsClosedToken = popup->Closed.Add([self] {
        if (auto state = self.lock()) state->ReleaseSettings();
    });
    if (Engine::Button* admin = popup->AdminPanelButton())
        if (Engine::GameObject* row = admin->GetGameObject().Parent())
            row->SetActive(manager->Game().AdminMode());
}

void HUDMenuPauseState::ReleaseSettings() {
    if (SettingsPopupView* popup = _settingsPopupView.Get()) {
        size_t next = 0;
        // Hands out the tokens in the order they were added, one per widget that exists. Without a
        // choose button the list holds three tokens and the first goes to the background toggle. A
        // new listener must be added at the same place in both methods, or tokens end up at the
        // wrong widget.
        auto take = [&] { return next < _settingsTokens.size() ? _settingsTokens[next++] : 0; };
        if (Engine::Button* choose = popup->ChooseImagesButton()) choose->Click.Remove(take());
        for (Engine::Toggle* toggle :
             {popup->MuteBackgroundToggle(), popup->MuteSfxToggle(), popup->VibrationToggle()})
            if (toggle) toggle->ValueChanged.Remove(take());
        popup->Closed.Remove(_settingsClosedToken);
    }
    _settingsTokens.clear();
    _settingsClosedToken = 0;
    _settingsPopupView.Reset();
}

void HUDMenuPauseState::OnShopButtonClick() {
    ShopPopupView* popup = Popups().Show<ShopPopupView>(false);
    _shopPopupView = Engine::Ref<ShopPopupView>(popup);
    // A weak pointer keeps the popup's listener from holding this state alive after the screen has
    // changed.
    std::weak_ptr<HUDMenuPauseState> self = WeakSelf<HUDMenuPauseState>();
    _shopClosedToken = popup->Closed.Add([self] {
        if (auto state = self.lock()) state->ReleaseShop();
    });
}

void HUDMenuPauseState::ReleaseShop() {
    if (ShopPopupView* popup = _shopPopupView.Get()) popup->Closed.Remove(_shopClosedToken);
    _shopClosedToken = 0;
    _shopPopupView.Reset();
}

void HUDMenuPauseState::OnDailyCollect() {
    IWrapper* manager = Manager();
    if (!manager) return;
    manager->Game().ReceiveDailyReward();
    // The press left the button locked with no wait, so it needs SetDate to move on. The dates are
    // read after the reward has been received, so that the new wait is worked out from what the
    // game holds now.
    if (Quillo::DailyCollectButton* gift = View()->DailyCollectButton())
        gift->SetDate(manager->Game().DailyDateTime(), manager->Game().SubscriptionDateTime());
}

void HUDMenuPauseState::OnAdminLevelCreated(std::unique_ptr<LevelData> definition) {
    auto self = Self<HUDMenuPauseState>(); // the screen change below releases this state
    IWrapper* manager = Manager();
    if (!manager) return;
    // Ownership of the definition passes to the game, and the level is created before the new
    // screen state is set.
    manager->Game().CreateLevel(std::move(definition));
    if (IHUDManager* hud = manager->HUD()) hud->SetState(std::make_shared<HUDMenuState>(*manager));
}

void HUDMenuPauseState::OnAdminLevelLoaded(int32_t level) {
    // Unlike OnAdminLevelCreated, this makes no screen change itself.
    if (IWrapper* manager = Manager()) manager->Game().LoadLevel(level);
}

void HUDMenuPauseState::OnReceiveMessage(const SubscriptionMessage&) {
    // The message alone is not enough: the gift appears only if the purchase record says VIP.
    if (!PlayerData::Purchase().IsVIP()) return;
    if (Quillo::DailyCollectButton* gift = View()->DailyCollectButton()) {
        gift->GetGameObject().SetActive(true);
        // Unlocks directly instead of comparing dates, so a new VIP can collect at once.
        gift->Unlock();
    }
}

} // namespace Vesk::Quillo
