// A configuration whose rate lists name a block kind the board does not have still starts the
// level: the kind never reaches the planner.
#include "game/board/planner/CreatorRule.h"

#include "engine/core/EnumTable.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "game/board/records/BlockType.h"
#include "game/data/progress/GameConfiguration.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vesk::Quillo;

TEST(ConfiguredRates, UnknownBlockKindInTheRatesDoesNotStopTheLevelsPlan) {
    Testing::TempFolder folder;
    Engine::Files::WriteAllText(folder.Path() / "GameConfigurationData.json",
                                R"({"DifficultyRateOfLevel":[{"Rate":[1,77,2,1]}]})");
    Engine::DataPath::SetDataDir(folder.Path());
    Testing::LogCapture log;

    std::vector<Vesk::Coord> segment;
    for (int32_t x = 0; x < 5; ++x)
        segment.emplace_back(x, 5);
    EXPECT_NO_THROW({
        CreatorRule rule(0, 4, {segment}, 3);
        for (BlockType kind : rule.Rate)
            EXPECT_TRUE(Engine::IsEnumDefined(kind)) << static_cast<int32_t>(kind);
    });
    EXPECT_TRUE(log.Contains("77"));

    GameConfiguration::ResetForTests();
    Engine::DataPath::ResetForTests();
}

} // namespace
