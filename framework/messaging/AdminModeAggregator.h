#pragma once
// The channel on which the admin mode's switch is announced (AdminModeMessage).
#include "framework/messaging/BaseAggregator.h"

namespace Vesk::Quillo {

class AdminModeAggregator : public BaseAggregator<AdminModeAggregator> {};

} // namespace Vesk::Quillo
