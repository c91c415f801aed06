#pragma once
// The channel of the booster inventory's news: BoosterUpdatedMessage after every count change.
#include "framework/messaging/BaseAggregator.h"

namespace Vesk::Quillo {

class BoosterDataAggregator : public BaseAggregator<BoosterDataAggregator> {};

} // namespace Vesk::Quillo
