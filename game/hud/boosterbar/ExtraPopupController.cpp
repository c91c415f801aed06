#include "game/hud/boosterbar/ExtraPopupController.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/advertisement/RewardRequest.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/rewards/BoosterRewardData.h"
#include "game/hud/popups/SubscriptionPopupView.h"
#include "game/play/boosters/BoosterClassAttributes.h"
#include "game/play/boosters/BoosterData.h"

#include <stdexcept>
#include <string>

namespace Vesk::Quillo {

ExtraPopupController::ExtraPopupController(IWrapper& manager) : _manager(&manager) {
    IGameManager& game = manager.Game();
    _gameIsComponent = dynamic_cast<Engine::Component*>(&game) != nullptr;
    if (_gameIsComponent) _gameComponent = Engine::Ref<IGameManager>(&game);
    _boosterToken = game.BoosterExecuted().Add(
        [this](const BoosterExecutedEventArgs& args) { Manager_BoosterExecuted(args); });
}

ExtraPopupController::~ExtraPopupController() {
    Destroy();
}

void ExtraPopupController::Destroy() {
    *_alive = false;
    // A scene torn down may have taken the level controller first: nothing to unsubscribe from.
    const bool gameGone = _gameIsComponent && !_gameComponent.Get();
    if (_manager && !gameGone) _manager->Game().BoosterExecuted().Remove(_boosterToken);
    _boosterToken = 0;
    _manager = nullptr;
    ReleasePopup();
    _shopPopupView = Engine::Ref<ShopPopupView>();
}

void ExtraPopupController::Manager_BoosterExecuted(const BoosterExecutedEventArgs& args) {
    _boosterType = args.Type;
    // Only an empty stock is offered more; a press refused for another reason (a booster already
    // running, the level completing) is simply not answered.
    const auto* attribute = GetBoosterAttribute<BoosterPopupViewAttribute>(args.Type);
    if (!attribute || args.IsExecuted || args.Count != 0) return;
    if (!_manager || !_manager->Game().Pause()) return;

    UI::PopupView* shown = UI::PopupManager::Instance()->Show(attribute->Type, true);
    auto* popup = dynamic_cast<ExtraClosedPopupView*>(shown);
    if (!popup) {
        shown->OnClose();
        throw std::logic_error(std::string(attribute->Type) + " is no out-of-stock offer popup.");
    }
    _popup = Engine::Ref<ExtraClosedPopupView>(popup);
    if (RewardedButton* reward = popup->RewardButton())
        _rewardToken = reward->Click.Add([this] { RewardButton_Click(); });
    if (Engine::Button* subscription = popup->SubscriptionButton())
        subscription->Click.Add([this] { SubscriptionButton_Click(); });
    if (Engine::Button* shop = popup->ShopButton()) shop->Click.Add([this] { ShopButton_Click(); });
    _closedToken = popup->Closed.Add([this] { Popup_Closed(); });
}

void ExtraPopupController::RewardButton_Click() {
    if (!_manager) return;
    const std::type_index type = _boosterType;
    const int32_t gain = GameConfiguration::GetExtraBoosterCount(BoosterData::GetBoosterType(type));
    std::shared_ptr<const RewardData> payload = std::make_shared<BoosterRewardData>(type);
    auto request = std::make_shared<Advertisement::RewardRequest>(
        payload, static_cast<float>(gain), [this, alive = _alive, type, gain] {
            // The player watched the video: the boosters are theirs even when the screen has gone.
            BoosterData::AddBoosterCount(type, gain);
            if (!*alive) return;
            // A single booster answers the press that opened the offer.
            if (gain == 1 && _manager) _manager->Game().ExecuteBooster(BoosterData::GetBoosterType(type));
            Completed.Raise();
        });
    _manager->LevelRules().ShowRewardedVideo(std::move(request));
}

void ExtraPopupController::SubscriptionButton_Click() {
    UI::PopupManager::Instance()->Show<SubscriptionPopupView>(true);
}

void ExtraPopupController::ShopButton_Click() {
    ShopPopupView* shop = UI::PopupManager::Instance()->Show<ShopPopupView>(false);
    _shopPopupView = Engine::Ref<ShopPopupView>(shop);
    // The shop opens as the titled panel it is for now: its catalogue (the game's shop item
    // types) and the booster's own section (its IAP item attribute) come with the shop itself.
    shop->Closed.Add([this, alive = _alive] {
        if (*alive) _shopPopupView = Engine::Ref<ShopPopupView>();
    });
}

void ExtraPopupController::Popup_Closed() {
    Closed.Raise();
    ReleasePopup();
    _shopPopupView = Engine::Ref<ShopPopupView>();
}

void ExtraPopupController::ReleasePopup() {
    ExtraClosedPopupView* popup = _popup.Get();
    _popup = Engine::Ref<ExtraClosedPopupView>();
    if (!popup) return;
    popup->Closed.Remove(_closedToken);
    if (RewardedButton* reward = popup->RewardButton()) reward->Click.Remove(_rewardToken);
    if (Engine::Button* subscription = popup->SubscriptionButton()) subscription->Click.Clear();
    if (Engine::Button* shop = popup->ShopButton()) shop->Click.Clear();
    _closedToken = _rewardToken = 0;
    // A popup still open is closed through the popup stack, which then forgets it and puts its
    // glass right; one the stack has closed already is on its way out.
    if (!popup->GetGameObject().IsDestroyPending()) popup->OnClose();
}

} // namespace Vesk::Quillo
