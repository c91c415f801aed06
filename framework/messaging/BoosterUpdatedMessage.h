#pragma once
// A booster count changed; whoever shows counts reads them again.
namespace Vesk::Quillo {

struct BoosterUpdatedMessage {};

} // namespace Vesk::Quillo
