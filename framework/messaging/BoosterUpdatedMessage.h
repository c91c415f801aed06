#pragma once
// A booster count changed; whoever shows counts reads them again.
namespace Vesk::Quillo {

struct BoosterUpdatedMessage {};

// A further message of the booster channel, kept for screens that may want it; nothing sends it.
struct BoosterRewardedMessage {};

} // namespace Vesk::Quillo
