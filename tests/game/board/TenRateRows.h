#pragma once
// Ten difficulty rows for planning generated levels (difficulties 6 to 9): the packaged rows and
// rows with gaps, obstacles, wide and sliding blocks. The planned-rows fingerprints and the planner
// benchmark both plan under exactly these rows, so they live in one place.
#include "game/board/records/BlockType.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/GameConfigurationData.h"

#include <memory>
#include <vector>

namespace Vesk::Quillo::TestRows {

inline void UseTenRateRows() {
    using B = BlockType;
    const std::vector<std::vector<B>> rates = {
        {B::DefaultSingle, B::DefaultSingle, B::DefaultSingle, B::DefaultDouble, B::DefaultDouble,
         B::DefaultTriple, B::DefaultQuad},
        {B::DefaultSingle, B::DefaultSingle, B::DefaultDouble, B::DefaultDouble, B::DefaultTriple,
         B::DefaultQuad, B::FrozenSingle, B::StoneSingle},
        {B::DefaultSingle, B::DefaultDouble, B::DefaultTriple, B::DefaultQuad, B::Jail, B::Vault,
         B::FrozenSingle, B::FrozenDouble, B::WoodenSingle, B::WoodenDouble, B::StoneSingle,
         B::WideDoubleLeft, B::SlidingDouble, B::Jelly},
        {B::None, B::None, B::DefaultSingle, B::DefaultDouble, B::WideTriple, B::SlidingTriple,
         B::WoodenTriplex131, B::FrozenTriple, B::None},
    };
    std::vector<DifficultyRateOfLevel> rows(10);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].Rate = rates[i % rates.size()];
    auto data = std::make_unique<GameConfigurationData>();
    data->SetDifficultyRateOfLevel(std::move(rows));
    GameConfiguration::SetInstanceForTests(std::move(data));
}

} // namespace Vesk::Quillo::TestRows
