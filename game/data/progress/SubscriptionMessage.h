#pragma once
// The player's VIP plan has changed; it carries the plan after the change. Sent on PurchaseAggregator.
#include "game/data/progress/SubscriptionType.h"

namespace Vesk::Quillo {

struct SubscriptionMessage {
    Quillo::SubscriptionType SubscriptionType = Quillo::SubscriptionType::None;
};

} // namespace Vesk::Quillo
