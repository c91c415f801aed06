#pragma once
// The shop's sections by class, as far as the end-of-level shop opening needs them before the shop
// itself exists: the bundle section's class and the list of sections a player is offered. The
// shop replaces both with its real sections and the player's list (from the booster inventory and
// the picture sets still on sale).
#include <typeindex>
#include <vector>

namespace Vesk::Quillo {

// The section that holds the bundles of all four shop boosters.
class BundleShopViewIAPItem {};
// The section that sells the picture sets.
class AssetShopViewIAPItem {};

// The sections offered to the player, in order; none until the shop's sections exist.
inline std::vector<std::type_index> GetShopItemTypes() {
    return {};
}

} // namespace Vesk::Quillo
