#pragma once
// One cell of a group search: its tile, and whether the tile already belongs to a group of this
// search.
namespace Vesk::Quillo {

class Item;

struct FloodItem {
    Item* Tile = nullptr;
    bool IsVisited = false;
};

} // namespace Vesk::Quillo
