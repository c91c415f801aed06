#pragma once
// A board item reduced to its kind, its picture and its cell. The saved board keeps full item
// records instead; this shorter form is kept for tools that only need to say what stands where.
#include "framework/Coord.h"
#include "game/data/progress/ForwardTypes.h"

#include <cstdint>

namespace Vesk::Quillo {

struct LayoutItemData {
    ItemType Type{};
    int32_t SpriteIndex = 0;
    Coord Position = Coord::Default;

    template <class V> void Fields(V& v) {
        v("Type", Type);
        v("SpriteIndex", SpriteIndex);
        CellFields position{Position};
        v("Position", position);
    }

private:
    // A cell as item records write it: {"x": column, "y": row}.
    struct CellFields {
        Coord& Cell;
        template <class V> void Fields(V& v) {
            v("x", Cell.x);
            v("y", Cell.y);
        }
    };
};

} // namespace Vesk::Quillo
