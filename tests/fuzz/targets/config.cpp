// The configuration asset (GameConfigurationData.json in the data folder), loaded as the game
// loads it, then looked up and planned from as the first level start does. Kinds it names by
// number reach no look-up unless they are members.
#include "engine/core/EnumTable.h"
#include "engine/io/DataPath.h"
#include "game/board/planner/CreatorRule.h"
#include "game/board/records/BlockType.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/KindNumbers.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    Engine::DataPath::SetDataDir(Fuzz::Scratch());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vesk::Quillo;
    Fuzz::Write("GameConfigurationData.json", Fuzz::Text(data, size));
    GameConfiguration::ResetForTests();
    const GameConfigurationData& configuration = GameConfiguration::Instance();

    for (BoosterType type : GameConfiguration::GetDefaultBoosterTypes())
        if (!IsKnownKind(type)) Fuzz::Broken("an unknown booster kind passed the load");
    for (int32_t booster = 0; booster <= KindNumbers<BoosterType>::Range.Max; ++booster) {
        try {
            (void)GameConfiguration::GetInitialBoosterCount(static_cast<BoosterType>(booster), false);
            (void)GameConfiguration::GetExtraBoosterCount(static_cast<BoosterType>(booster), false);
        } catch (const ConfigurationError&) {
            // Two amounts for one booster: a fault of the authored asset, reported by the look-up.
        }
    }
    if (const auto& popups = configuration.EndOfLevelPopups())
        for (const EndOfLevelPopup& popup : *popups)
            if (!IsKnownKind(popup.Type)) Fuzz::Broken("an unknown popup rule passed the load");

    const auto& rates = configuration.DifficultyRateOfLevel();
    if (!rates || rates->empty()) return 0;
    std::vector<Vesk::Coord> segment;
    for (int32_t x = 0; x < 5; ++x)
        segment.emplace_back(x, 0);
    for (int32_t difficulty = 0; difficulty < static_cast<int32_t>(rates->size()) && difficulty < 4;
         ++difficulty) {
        for (BlockType kind : GameConfiguration::GetDifficultyRate(difficulty))
            if (!Engine::IsEnumDefined(kind)) Fuzz::Broken("an unknown block kind passed the load");
        // A short plan of one five-cell segment, as a level of that difficulty starts.
        CreatorRule rule(difficulty, 3, {segment}, 1);
        (void)rule;
    }
    return 0;
}
