#pragma once
// The "Cell" template: one square of the board's background, a white rounded sprite exactly one
// cell in size that the board background tints. A project may register its own "Cell" before the
// first board is built; otherwise this one is registered on first use.
#include <string_view>

namespace Vesk::Quillo {

class CellTemplate {
public:
    static constexpr std::string_view Name = "Cell";
    static constexpr std::string_view SpriteName = "Cell";
    // Far below the tiles, whose orders count down from 20 by row, and below the preview rows.
    static constexpr int SortingOrder = -100;

    // Registers the board's own "Cell" unless a template of that name exists already.
    static void EnsureRegistered();
};

} // namespace Vesk::Quillo
