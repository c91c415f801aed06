#pragma once
// A further message of the booster channel, kept for screens that may want it; nothing sends it.
namespace Vesk::Quillo {

struct BoosterRewardedMessage {};

} // namespace Vesk::Quillo
