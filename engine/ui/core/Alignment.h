#pragma once
// Where each of the nine anchor points of a rectangle lies, for text alignment and for where a
// layout group gathers its children. TextAnchor is the renderer's (world texts use it too).
#include "engine/core/Math.h"
#include "engine/render/TextRenderer.h"

#include <array>

namespace Engine {

// Fraction of the width from the left (x) and of the height from the top (y), by TextAnchor.
inline Vector2 AnchorFractions(TextAnchor anchor) {
    static constexpr std::array<Vector2, 9> Fractions{{
        {0, 0},
        {0.5f, 0},
        {1, 0}, // upper left, centre, right
        {0, 0.5f},
        {0.5f, 0.5f},
        {1, 0.5f}, // middle
        {0, 1},
        {0.5f, 1},
        {1, 1}, // lower
    }};
    auto index = static_cast<size_t>(anchor);
    return index < Fractions.size() ? Fractions[index] : Vector2{0, 0};
}

} // namespace Engine
