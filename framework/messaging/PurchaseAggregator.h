#pragma once
// The channel of purchase-state news: something was bought or granted (PurchasedMessage), boosters
// were bought (BoosterPurchasedMessage), the player's plan changed (SubscriptionMessage), the daily
// gift changed the booster counts (DailyBoosterChangeMessage).
#include "framework/messaging/BaseAggregator.h"

namespace Vesk::Quillo {

class PurchaseAggregator : public BaseAggregator<PurchaseAggregator> {};

} // namespace Vesk::Quillo
