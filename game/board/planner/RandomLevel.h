#pragma once
// The level definitions beyond the authored ones: shape, picture density and difficulty drawn
// from the level ID, and a step goal of five rises per row of the shape.
#include "game/board/layout/GridType.h"
#include "game/data/progress/LevelData.h"

#include <array>
#include <cstdint>

namespace Vesk::Quillo {

class RandomLevel {
public:
    // Shapes too irregular for a level nobody has played through.
    static constexpr std::array<GridType, 10> ExcludedGridTypes{
        GridType::Heart67, GridType::Tile77, GridType::Plus77,  GridType::Cube77,  GridType::Twin97,
        GridType::Hone97,  GridType::Htri97, GridType::Artwo97, GridType::Twin108, GridType::H108};
    static constexpr int32_t StepsPerRow = 5;
    static constexpr int32_t StepsWithoutShape = 30;
    static constexpr int32_t MinDifficulty = 6;
    static constexpr int32_t MinImageDensity = 5;
    static constexpr int32_t MaxImageDensity = 8; // exclusive

    // Also chooses (and records as shown) the level's picture set.
    static LevelData Get(int32_t id);
    // The definition without the picture-set choice (AssetIndex stays -1): for tools that must not
    // touch the player's picture sets.
    static LevelData GetWithoutAsset(int32_t id);

    // Makes the level look-up generate its missing levels with Get.
    static void Install();
};

} // namespace Vesk::Quillo
