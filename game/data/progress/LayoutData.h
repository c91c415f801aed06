#pragma once
// The saved board: one entry per board row from the top, each the JSON array of the row's occupied
// blocks left to right, every item record keeping its own cell ({"Items":[[...],...]}). The board
// room builds and reads the rows; the level record only keeps them.
#include "engine/json/JsonConvert.h"

#include <vector>

namespace Vesk::Quillo {

struct LayoutData {
    std::vector<Engine::Json> Items;
    template <class V> void Fields(V& v) { v("Items", Items); }
};

} // namespace Vesk::Quillo
