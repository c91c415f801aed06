// Kinds the configuration names by number are checked when the asset is loaded: a number naming
// no member is logged with where it stood and dropped, so no later look-up meets it.
#include "game/data/progress/GameConfiguration.h"

#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Vesk::Quillo;

// Turns kinds into plain numbers, so results can be compared with the numbers written in the JSON,
// in the same order.
template <class E> std::vector<int32_t> Numbers(const std::vector<E>& list) {
    std::vector<int32_t> numbers;
    for (E value : list)
        numbers.push_back(static_cast<int32_t>(value));
    return numbers;
}

class ConfigurationKindsTest : public ::testing::Test {
protected:
    // The loaded configuration and the data folder outlive a test object. Without both resets the
    // next test would go on using this test's asset.
    void TearDown() override {
        GameConfiguration::ResetForTests();
        Engine::DataPath::ResetForTests();
    }

    // Loads the configuration from a data folder holding this text as its asset.
    const GameConfigurationData& Load(const std::string& text) {
        // The file and the folder must be in place before Instance is called, because the first
        // use loads the asset and later uses return what was loaded. Call this once per test; the
        // reference holds until the configuration is reset.
        Engine::Files::WriteAllText(_folder.Path() / "GameConfigurationData.json", text);
        Engine::DataPath::SetDataDir(_folder.Path());
        return GameConfiguration::Instance();
    }

    Testing::TempFolder _folder;
    // Starts capturing when the fixture is built, so warnings given during the load are in it.
    Testing::LogCapture _log;
};

TEST_F(ConfigurationKindsTest, UnknownBlockKindsAreDroppedFromTheirRateListsWithWhereTheyStood) {
    const GameConfigurationData& data =
        Load(R"({"DifficultyRateOfLevel":[{"Rate":[1,2]},{"Rate":[3,99,0,38,-1,39]},{"Rate":[1000]}]})");

    ASSERT_TRUE(data.DifficultyRateOfLevel());
    const auto& rates = *data.DifficultyRateOfLevel();
    // Rows keep their places: a difficulty is the position of its row.
    ASSERT_EQ(rates.size(), 3u);
    EXPECT_EQ(Numbers(rates[0].Rate), (std::vector<int32_t>{1, 2}));
    // Of 3, 99, 0, 38, -1, 39 the numbers 99, -1 and 39 go and the rest keep their order. 38 is
    // still a known block kind and 39 is not, so this pins the upper end of the range.
    EXPECT_EQ(Numbers(rates[1].Rate), (std::vector<int32_t>{3, 0, 38}));
    // The row loses its one number but stays as an empty row. Removing it would shift the
    // difficulties after it.
    EXPECT_TRUE(rates[2].Rate.empty());
    const auto warnings = _log.Lines(Engine::LogLevel::Warning);
    // One warning for each dropped number, in reading order: 99, -1, 39, then 1000.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("GameConfigurationData.json"), std::string::npos) << warnings[0];
    // The position is the one in the file, not in the shortened list, so the faulty number can be
    // found in the text.
    EXPECT_NE(warnings[0].find("DifficultyRateOfLevel[1].Rate[1]"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("99"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("BlockType"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[3].find("DifficultyRateOfLevel[2].Rate[0]"), std::string::npos) << warnings[3];
}

TEST_F(ConfigurationKindsTest, UnknownBoosterKindsAreDroppedFromTheDefaultsAndTheirAmountRows) {
    const GameConfigurationData& data = Load(
        R"({"DefaultBoosters":[0,7,4,-3],)"
        R"("InitialBoosterAmounts":[{"BoosterType":5,"Amount":9},{"BoosterType":1,"Amount":2}],)"
        R"("BoosterAmountAfterRewardedAd":[{"BoosterType":2,"Amount":1},{"BoosterType":-1,"Amount":4}]})");

    // 7 and -3 name no booster kind, while 4 does.
    EXPECT_EQ(Numbers(*data.DefaultBoosters()), (std::vector<int32_t>{0, 4}));
    // Here the whole row goes, amount included, since an amount without a known booster is of no
    // use. Booster 5 is the first number past the known kinds.
    ASSERT_EQ(data.InitialBoosterAmounts()->size(), 1u);
    EXPECT_EQ(static_cast<int32_t>((*data.InitialBoosterAmounts())[0].BoosterType), 1);
    ASSERT_EQ(data.BoosterAmountAfterRewardedAd()->size(), 1u);
    EXPECT_EQ(static_cast<int32_t>((*data.BoosterAmountAfterRewardedAd())[0].BoosterType), 2);
    const auto warnings = _log.Lines(Engine::LogLevel::Warning);
    // Two warnings come from the default boosters and one from each amount list, which is why the
    // rows are looked for at 2 and 3.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("DefaultBoosters[1]"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[2].find("InitialBoosterAmounts[0].BoosterType"), std::string::npos) << warnings[2];
    EXPECT_NE(warnings[3].find("BoosterAmountAfterRewardedAd[1].BoosterType"), std::string::npos)
        << warnings[3];
}

TEST_F(ConfigurationKindsTest, EndOfLevelPopupsOfAnUnknownRuleAreDropped) {
    const GameConfigurationData& data =
        Load(R"({"EndOfLevelPopups":[{"Type":1,"IDs":[3]},{"Type":5,"IDs":[4]},{"Type":4,"IDs":[]}]})");

    ASSERT_EQ(data.EndOfLevelPopups()->size(), 2u);
    EXPECT_EQ(static_cast<int32_t>((*data.EndOfLevelPopups())[0].Type), 1);
    // The entry with rule 5 is gone, so the authored third entry is now second. Its empty list of
    // IDs is no reason to drop it.
    EXPECT_EQ(static_cast<int32_t>((*data.EndOfLevelPopups())[1].Type), 4);
    const auto warnings = _log.Lines(Engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("EndOfLevelPopups[1].Type"), std::string::npos) << warnings[0];
}

// Includes the lowest and highest known number of each sort, 0 and 4 or 0 and 38, so a check that
// is one too strict would show up here.
TEST_F(ConfigurationKindsTest, KnownKindsPassWithoutAWord) {
    const GameConfigurationData& data =
        Load(R"({"DefaultBoosters":[0,1,2,3,4],"DifficultyRateOfLevel":[{"Rate":[0,1,38]}],)"
             R"("EndOfLevelPopups":[{"Type":0,"IDs":[]},{"Type":4,"IDs":[]}]})");
    EXPECT_EQ(data.DefaultBoosters()->size(), 5u);
    EXPECT_EQ((*data.DifficultyRateOfLevel())[0].Rate.size(), 3u);
    EXPECT_EQ(data.EndOfLevelPopups()->size(), 2u);
    EXPECT_TRUE(_log.Lines(Engine::LogLevel::Warning).empty());
}

TEST_F(ConfigurationKindsTest, PackagedAssetNamesOnlyKnownKinds) {
    // No data folder is set, so this loads the asset the game ships with. Errors are checked as
    // well as warnings: a failed load would fall back to defaults and give no warning about kinds.
    GameConfiguration::Instance();
    EXPECT_TRUE(_log.Lines(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(_log.Lines(Engine::LogLevel::Error).empty());
}

} // namespace
