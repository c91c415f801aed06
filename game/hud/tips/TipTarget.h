#pragma once
// What a tip points at. Everything is held weakly: a tip queued in one level may run in the next,
// when the board it was queued for is gone, and it must then see that its targets are gone.
#include "engine/core/Ref.h"
#include "framework/Coord.h"

#include <utility>
#include <variant>
#include <vector>

namespace Vesk::Quillo {

class Item;
class WarningCell;

// A block of the board, its tiles from the left.
using TipBlock = std::vector<Engine::Ref<Item>>;
// The warning grid's lights by their cells, in the grid's order.
using TipCells = std::vector<std::pair<Coord, Engine::Ref<WarningCell>>>;
using TipTarget = std::variant<std::monostate, TipBlock, TipCells>;

} // namespace Vesk::Quillo
