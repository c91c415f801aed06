#pragma once
// The VIP's daily gift has changed the booster counts; the play screen refreshes them.
namespace Vesk::Quillo {

struct DailyBoosterChangeMessage {};

} // namespace Vesk::Quillo
