#pragma once
// The base of the popups that offer more of something: a rewarded-video button with its text, a
// VIP subscription button whose row is shown only to players who are not VIP (and hides as soon
// as a purchase makes them VIP), and a shop button. Whoever opens the popup wires the buttons.
#include "engine/core/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/messaging/ISubscriber.h"
#include "framework/messaging/PurchasedMessage.h"
#include "game/hud/popups/ClosedPopupView.h"
#include "game/hud/popups/RewardedButton.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace Vesk::Quillo {

class ExtraClosedPopupView : public ClosedPopupView, public Messaging::ISubscriber<PurchasedMessage> {
public:
    // "Free ×1": the localized "Free" and the number of boosters a video grants.
    static constexpr std::string_view RewardedTextFormat = "{0} ×{1}";

    struct Parts {
        Engine::Button* Close = nullptr;
        Engine::Text* Description = nullptr;
        RewardedButton* RewardButton = nullptr;
        // Its parent object is the row hidden for VIP players.
        Engine::Button* SubscriptionButton = nullptr;
        Engine::Button* ShopButton = nullptr;
        Engine::Text* RewardedText = nullptr;
    };

    std::string Description() const;
    void SetDescription(std::string text);
    Quillo::RewardedButton* RewardButton() const { return _rewardButton.Get(); }
    Engine::Button* SubscriptionButton() const { return _subscriptionButton.Get(); }
    Engine::Button* ShopButton() const { return _shopButton.Get(); }
    std::string RewardedText() const;
    void SetRewardedText(std::string text);

    // A purchase may have made the player VIP: the subscription row follows.
    void OnReceiveMessage(const PurchasedMessage& message) override;

protected:
    explicit ExtraClosedPopupView(const Parts& parts);

    void OnCreated() override;
    // The rewarded text for a video granting boosters of that class.
    void ShowRewardedAmount(std::type_index boosterClass);

private:
    void ShowSubscriptionRow();

    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Quillo::RewardedButton> _rewardButton;
    Engine::Ref<Engine::Button> _subscriptionButton;
    Engine::Ref<Engine::Button> _shopButton;
    Engine::Ref<Engine::Text> _rewardedText;
};

} // namespace Vesk::Quillo
