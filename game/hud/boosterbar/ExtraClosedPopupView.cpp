/*
 * Fills the texts of an offer popup and keeps its subscription row in step with the player's VIP
 * state. Creation sets the row and then subscribes to purchases, and each purchase message sets it
 * again by the same path. The widgets are held by reference and checked at each use here, so a
 * missing text or subscription button is passed over.
 */
#include "game/hud/boosterbar/ExtraClosedPopupView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/TermKeys.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/play/boosters/BoosterData.h"

namespace Vesk::Quillo {

ExtraClosedPopupView::ExtraClosedPopupView(const Parts& parts)
    : ClosedPopupView(parts.Close), _description(parts.Description), _rewardButton(parts.RewardButton),
      _subscriptionButton(parts.SubscriptionButton), _shopButton(parts.ShopButton),
      _rewardedText(parts.RewardedText) {}

void ExtraClosedPopupView::OnCreated() {
    ClosedPopupView::OnCreated();
    ShowSubscriptionRow();
    PurchaseAggregator::Instance().Subscribe(Messaging::SubscriberRef(this));
}

void ExtraClosedPopupView::OnReceiveMessage(const PurchasedMessage&) {
    // The message's content is not used: the row follows the stored purchase data, which must be
    // up to date before the message arrives.
    ShowSubscriptionRow();
}

void ExtraClosedPopupView::ShowSubscriptionRow() {
    Engine::Button* button = _subscriptionButton.Get();
    if (!button) return;
    // A subscription button without a parent object is left as it is.
    if (Engine::GameObject* row = button->GetGameObject().Parent())
        row->SetActive(!PlayerData::Purchase().IsVIP());
}

void ExtraClosedPopupView::ShowRewardedAmount(std::type_index boosterClass) {
    // The class is turned into the booster type by which the configured gain is looked up; a gain
    // of 3 gives "Free ×3" where the term reads "Free".
    const int32_t gain = GameConfiguration::GetExtraBoosterCount(BoosterData::GetBoosterType(boosterClass));
    SetRewardedText(Engine::Format(
        RewardedTextFormat, Localization::LocalizationManager::Terms()[Localization::TermKeys::Free], gain));
}

std::string ExtraClosedPopupView::Description() const {
    const Engine::Text* text = _description.Get();
    return text ? text->GetText() : std::string();
}

void ExtraClosedPopupView::SetDescription(std::string text) {
    if (Engine::Text* label = _description.Get()) label->SetText(std::move(text));
}

std::string ExtraClosedPopupView::RewardedText() const {
    const Engine::Text* text = _rewardedText.Get();
    return text ? text->GetText() : std::string();
}

void ExtraClosedPopupView::SetRewardedText(std::string text) {
    if (Engine::Text* label = _rewardedText.Get()) label->SetText(std::move(text));
}

} // namespace Vesk::Quillo
