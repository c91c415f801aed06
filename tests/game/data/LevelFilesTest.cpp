/*
 * Runs the level files against a folder each test fills itself. Definitions sit in block files of
 * fifty, and authored rows in a companion file of the same name under Updated; GetLevel picks the
 * block from the ID and joins the two, and UpdateLevel splits a level back into them. Trouble is
 * graded: an unreadable file gives no level and a warning, one unreadable level is generated and
 * logged as an error, and a bad value inside a readable level is replaced with a warning. The data
 * folder is shared state, so teardown puts it back.
 */
#include "game/data/progress/LevelManager.h"

#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "game/data/goals/StepEndedGoal.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

using namespace Vesk::Quillo;

// A data folder of the test's own holding the block files it writes.
class LevelFilesTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::DataPath::SetDataDir(_folder.Path()); }
    void TearDown() override {
        Engine::DataPath::ResetForTests();
        Engine::World::Reset();
    }

    void Write(const std::string& name, const std::string& text) {
        Engine::Files::WriteAllText(_folder.Path() / name, text);
    }
    std::string Read(const std::string& name) {
        return *Engine::Files::TryReadAllText(_folder.Path() / name);
    }
    // A block file and its companion for block 1-50.
    void WriteFirstBlock(const std::string& levels, const std::string& updated) {
        Write("LevelData_1_50.json", levels);
        Write("Updated/LevelData_1_50.json", updated);
    }

    Testing::TempFolder _folder;
};

TEST_F(LevelFilesTest, NewDefinitionIsWrittenWithAssetTypeAndItsIdAsSeed) {
    // Fixes the keys, their order and their defaults. AssetType is the key of the field
    // AssetIndex, and Seed shows the ID because no seed was set.
    EXPECT_EQ(Engine::ToJsonText(LevelData()),
              R"({"ID":1,"Goals":[],"Boosters":null,"Rewards":null,"GameModeType":0,"ExplodeType":0,)"
              R"("CollectType":0,"AssetType":-1,"ImageDensity":6,"MandatoryHeight":2,"Difficulty":0,)"
              R"("GridType":9,"Seed":1,"UpdatedNextDatas":null})");
}

TEST_F(LevelFilesTest, StoredSeedOfMinusOneReadsAsTheId) {
    LevelData level;
    ASSERT_TRUE(Engine::FromJsonText(R"({"ID":42,"Seed":-1})", level));
    EXPECT_EQ(level.Seed(), 42);
    // -1 is kept as the mark for a level with no seed of its own; only Seed() turns it into the
    // ID.
    EXPECT_EQ(level.StoredSeed(), -1);
    ASSERT_TRUE(Engine::FromJsonText(R"({"Seed":7})", level));
    EXPECT_EQ(level.Seed(), 7);
}

TEST_F(LevelFilesTest, DefinitionWithGoalsRowsAndListsRoundTrips) {
    // Laid out in the writer's own key order, so that the text can be compared as it stands. The
    // rows hold a null and an empty list to show that both survive.
    const std::string text =
        R"({"ID":12,"Goals":[{"Type":0,"NumberOfSteps":14,"IsCompleted":false}],"Boosters":[0,3],"Rewards":[1,5],)"
        R"("GameModeType":1,"ExplodeType":0,"CollectType":0,"AssetType":4,"ImageDensity":7,"MandatoryHeight":3,)"
        R"("Difficulty":2,"GridType":15,"Seed":99,"UpdatedNextDatas":{"0":[[[{"Type":1,"Health":1}],[]]],)"
        R"("3":[[null,[{"Type":2}]]]}})";
    LevelData level;
    ASSERT_TRUE(Engine::FromJsonText(text, level));
    ASSERT_TRUE(level.FindStepGoal());
    EXPECT_EQ(level.FindStepGoal()->NumberOfSteps, 14);
    EXPECT_EQ(level.AssetIndex, 4);
    EXPECT_EQ(Engine::ToJsonText(level), text);
}

TEST_F(LevelFilesTest, FileNamesFollowTheBlocksOfFifty) {
    // The table fits (ID - 1) / 50 rounded down: 50 gives 0, 51 gives 1, 501 gives 10. ID 0 is the
    // exception, as the formula would give -1 and 0 belongs to the first block. Block 1 is then
    // named for IDs 51 to 100.
    struct Case {
        int Id;
        int Block;
        const char* File;
    } cases[] = {{0, 0, "LevelData_1_50.json"},      {1, 0, "LevelData_1_50.json"},
                 {50, 0, "LevelData_1_50.json"},     {51, 1, "LevelData_51_100.json"},
                 {500, 9, "LevelData_451_500.json"}, {501, 10, "LevelData_501_550.json"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelManager::BlockOf(c.Id), c.Block) << c.Id;
        EXPECT_EQ(LevelManager::BlockFileName(LevelManager::BlockOf(c.Id)), c.File) << c.Id;
    }
    EXPECT_LT(LevelManager::BlockOf(-1), 0);
    EXPECT_EQ(LevelManager::UpdatedFileName(1), "Updated/LevelData_51_100.json");
}

TEST_F(LevelFilesTest, LevelIsReadFromItsBlockWithItsAuthoredRows) {
    // Level 2 has null rows in the block and real ones in the companion, so the rows read back can
    // only be the companion's.
    WriteFirstBlock(
        R"({"Levels":[{"ID":1,"GridType":3},{"ID":2,"Seed":5,"UpdatedNextDatas":null}]})",
        R"({"Levels":[{"ID":1,"UpdatedNextDatas":null},{"ID":2,"UpdatedNextDatas":{"4":[[[{"Type":1}]]]}}]})");
    auto level = LevelManager::GetLevel(2);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->ID, 2);
    EXPECT_EQ(level->Seed(), 5);
    ASSERT_TRUE(level->UpdatedNextDatas);
    EXPECT_EQ(Engine::ToJsonText(*level->UpdatedNextDatas), R"({"4":[[[{"Type":1}]]]})");
    auto first = LevelManager::GetLevel(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GridType, static_cast<GridType>(3));
    EXPECT_FALSE(first->UpdatedNextDatas);
}

TEST_F(LevelFilesTest, EachReadGivesANewDefinition) {
    WriteFirstBlock(R"({"Levels":[{"ID":1}]})", R"({"Levels":[]})");
    auto a = LevelManager::GetLevel(1);
    auto b = LevelManager::GetLevel(1);
    ASSERT_TRUE(a && b);
    // Two objects, so a caller may change its level without touching what the next read returns.
    EXPECT_NE(a.get(), b.get());
}

TEST_F(LevelFilesTest, LevelMissingFromTheCompanionHasNoRows) {
    // The block's own rows for level 3 are not used: the companion alone decides, and it lists
    // only level 4.
    WriteFirstBlock(R"({"Levels":[{"ID":3,"UpdatedNextDatas":{"1":[[]]}}]})", R"({"Levels":[{"ID":4}]})");
    auto level = LevelManager::GetLevel(3);
    ASSERT_TRUE(level);
    EXPECT_FALSE(level->UpdatedNextDatas);
}

TEST_F(LevelFilesTest, LevelsBeyondTheFilesOrMissingFromTheirBlockAreGenerated) {
    WriteFirstBlock(R"({"Levels":[{"ID":1}]})", R"({"Levels":[]})");
    std::vector<int> asked;
    // The lambda holds asked by reference, so it may be called only while this test runs. Density
    // 9 marks its levels, the default being 6.
    LevelManager::SetRandomLevel([&](int32_t id) {
        asked.push_back(id);
        auto level = std::make_unique<LevelData>();
        level->ID = id;
        level->ImageDensity = 9;
        return level;
    });
    // 501 lies past the last file, while 0 and 7 belong to the first block but are not listed in
    // it. asked then shows one call for each.
    for (int id : {501, 0, 7}) {
        auto level = LevelManager::GetLevel(id);
        ASSERT_TRUE(level) << id;
        EXPECT_EQ(level->ID, id);
        EXPECT_EQ(level->ImageDensity, 9);
    }
    EXPECT_EQ(asked, (std::vector<int>{501, 0, 7}));
}

TEST_F(LevelFilesTest, WithoutAGeneratorLevelsBeyondTheFilesArePlainDefinitions) {
    // No file is written and no generator set, yet this is not a failure: IDs past the files need
    // neither.
    auto level = LevelManager::GetLevel(501);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->ID, 501);
    EXPECT_EQ(level->Seed(), 501);
}

TEST_F(LevelFilesTest, UnreadableFilesGiveNothingAndSayWhichFile) {
    // Even with a level 1 in the block, a missing or broken companion gives no level at all. A
    // blank file counts as unreadable too.
    struct Case {
        const char* Name;
        const char* Block;   // null: no file
        const char* Updated; // null: no file
        const char* Where;
    } cases[] = {
        {"no block file", nullptr, R"({"Levels":[]})", "LevelData_1_50.json"},
        {"no companion", R"({"Levels":[{"ID":1}]})", nullptr, "Updated/LevelData_1_50.json"},
        {"empty block file", "", R"({"Levels":[]})", "LevelData_1_50.json"},
        {"empty companion", R"({"Levels":[{"ID":1}]})", "  ", "Updated/LevelData_1_50.json"},
        {"block not JSON", "{\"Levels\":[", R"({"Levels":[]})", "LevelData_1_50.json"},
        {"block not a list of levels", R"({"Levels":{"ID":1}})", R"({"Levels":[]})", "LevelData_1_50.json"},
        {"companion not JSON", R"({"Levels":[{"ID":1}]})", "[{", "Updated/LevelData_1_50.json"},
    };
    for (const Case& c : cases) {
        // A folder for each case, so that a file left out of one case is not found from the one
        // before.
        Testing::TempFolder folder;
        Engine::DataPath::SetDataDir(folder.Path());
        if (c.Block) Engine::Files::WriteAllText(folder.Path() / "LevelData_1_50.json", c.Block);
        if (c.Updated) Engine::Files::WriteAllText(folder.Path() / "Updated/LevelData_1_50.json", c.Updated);
        Testing::LogCapture log;
        EXPECT_FALSE(LevelManager::GetLevel(1)) << c.Name;
        auto warnings = log.Lines(Engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.Name;
        // The word before the name matters: the block's name is also the tail of the companion's,
        // so the bare name would match a warning about either file.
        EXPECT_NE(warnings[0].find(std::string("from ") + c.Where), std::string::npos)
            << c.Name << ": " << warnings[0];
    }
}

// One broken level must not take the other 49 of its block down, nor send its player elsewhere:
// it is generated for its own ID, as a level missing from its block is.
TEST_F(LevelFilesTest, UnreadableLevelIsGeneratedAndItsNeighboursStayReadable) {
    // Level 2 is broken in one file at a time, and Where names that file. 4294967296 is 2^32,
    // which cut down to 32 bits would pass as seed 0.
    struct Case {
        const char* Name;
        const char* Level;   // level 2's definition
        const char* Updated; // level 2's companion entry
        const char* Where;
    } cases[] = {
        {"value of the wrong kind", R"({"ID":2,"ImageDensity":"six"})", R"({"ID":2})", "LevelData_1_50.json"},
        {"goals not a list", R"({"ID":2,"Goals":5})", R"({"ID":2})", "LevelData_1_50.json"},
        {"goal kind naming no member", R"({"ID":2,"Goals":[{"Type":7}]})", R"({"ID":2})",
         "LevelData_1_50.json"},
        {"seed beyond 32 bits", R"({"ID":2,"Seed":4294967296})", R"({"ID":2})", "LevelData_1_50.json"},
        {"difficulty a fraction", R"({"ID":2,"Difficulty":1.5})", R"({"ID":2})", "LevelData_1_50.json"},
        {"companion rows keyed by no step", R"({"ID":2})", R"({"ID":2,"UpdatedNextDatas":{"x":[]}})",
         "Updated/LevelData_1_50.json"},
        {"companion rows not by step", R"({"ID":2})", R"({"ID":2,"UpdatedNextDatas":[1]})",
         "Updated/LevelData_1_50.json"},
    };
    for (const Case& c : cases) {
        Testing::TempFolder folder;
        Engine::DataPath::SetDataDir(folder.Path());
        // The densities tell where a level came from: 5 and 4 are the file's for levels 1 and 3, 9
        // is the generator's and 6 would be the default.
        Engine::Files::WriteAllText(folder.Path() / "LevelData_1_50.json",
                                    std::string(R"({"Levels":[{"ID":1,"ImageDensity":5},)") + c.Level +
                                        R"(,{"ID":3,"ImageDensity":4}]})");
        Engine::Files::WriteAllText(folder.Path() / "Updated/LevelData_1_50.json",
                                    std::string(R"({"Levels":[{"ID":1},)") + c.Updated + R"(,{"ID":3}]})");
        std::vector<int> generated;
        // Set anew in each round, because the lambda refers to that round's generated.
        LevelManager::SetRandomLevel([&](int32_t id) {
            generated.push_back(id);
            auto level = std::make_unique<LevelData>();
            level->ID = id;
            level->ImageDensity = 9;
            return level;
        });
        Testing::LogCapture log;
        auto level = LevelManager::GetLevel(2);
        ASSERT_TRUE(level) << c.Name;
        EXPECT_EQ(level->ID, 2) << c.Name;
        EXPECT_EQ(level->ImageDensity, 9) << c.Name << ": the generated level";
        EXPECT_EQ(generated, std::vector<int>{2}) << c.Name;
        const auto errors = log.Lines(Engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.Name;
        EXPECT_NE(errors[0].find(std::string("Level 2 in ") + c.Where), std::string::npos)
            << c.Name << ": " << errors[0];

        auto before = LevelManager::GetLevel(1), after = LevelManager::GetLevel(3);
        ASSERT_TRUE(before && after) << c.Name;
        EXPECT_EQ(before->ImageDensity, 5) << c.Name;
        EXPECT_EQ(after->ImageDensity, 4) << c.Name;
        EXPECT_EQ(generated, std::vector<int>{2}) << c.Name << ": the neighbours come from the file";
    }
}

TEST_F(LevelFilesTest, NegativeIdsGiveNothing) {
    // The block does list -1, so it is the ID that is refused, not an entry that is missed.
    WriteFirstBlock(R"({"Levels":[{"ID":-1}]})", R"({"Levels":[]})");
    EXPECT_FALSE(LevelManager::GetLevel(-1));
}

// The extremes of 32 bits name no level and must not overflow on the way to saying so.
TEST_F(LevelFilesTest, IdsAtTheEndsOfThirtyTwoBitsGiveNothing) {
    Testing::LogCapture log;
    // (INT32_MIN - 1) / 50 is -42949672.98, rounded down; the subtraction itself does not fit in
    // 32 bits. For INT32_MAX the quotient is 42949672.92.
    EXPECT_EQ(LevelManager::BlockOf(INT32_MIN), -42949673);
    EXPECT_EQ(LevelManager::BlockOf(INT32_MAX), 42949672);
    EXPECT_FALSE(LevelManager::GetLevel(INT32_MIN));
    EXPECT_FALSE(LevelManager::GetLevel(INT32_MAX));
    EXPECT_FALSE(LevelManager::GetLevel(LevelManager::MaxLevelID + 1));
    ASSERT_TRUE(LevelManager::GetLevel(LevelManager::MaxLevelID));
    EXPECT_EQ(LevelManager::GetLevel(LevelManager::MaxLevelID)->ID, LevelManager::MaxLevelID);
}

TEST_F(LevelFilesTest, CountsOutOfRangeInALevelTakeTheDefaultsAndAreLogged) {
    // Each bad count falls back to the default of its own field (10 steps, density 6, height 2)
    // and leaves the level readable. Logged is the part of the message that names the value.
    struct Case {
        const char* Name;
        const char* Level;
        const char* Logged;
        std::function<void(const LevelData&)> Check;
    } cases[] = {
        {"step goal beyond the bound", R"({"ID":1,"Goals":[{"Type":0,"NumberOfSteps":2147483647}]})",
         "a step goal of 2147483647 steps",
         [](const LevelData& l) { EXPECT_EQ(l.FindStepGoal()->NumberOfSteps, 10); }},
        {"step goal of no steps", R"({"ID":1,"Goals":[{"Type":0,"NumberOfSteps":-2147483648}]})",
         "a step goal of -2147483648 steps",
         [](const LevelData& l) { EXPECT_EQ(l.FindStepGoal()->NumberOfSteps, 10); }},
        {"density of no picture", R"({"ID":1,"ImageDensity":0})", "ImageDensity 0 draws no picture",
         [](const LevelData& l) { EXPECT_EQ(l.ImageDensity, 6); }},
        {"negative mandatory height", R"({"ID":1,"MandatoryHeight":-2147483648})",
         "MandatoryHeight -2147483648 is negative",
         [](const LevelData& l) { EXPECT_EQ(l.MandatoryHeight, 2); }},
    };
    for (const Case& c : cases) {
        WriteFirstBlock(std::string(R"({"Levels":[)") + c.Level + "]}", R"({"Levels":[]})");
        Testing::LogCapture log;
        auto level = LevelManager::GetLevel(1);
        ASSERT_TRUE(level) << c.Name;
        c.Check(*level);
        EXPECT_TRUE(log.Contains(c.Logged)) << c.Name;
    }
    // The shown-pictures density is a density of its own, not a fault.
    WriteFirstBlock(R"({"Levels":[{"ID":1,"ImageDensity":-1}]})", R"({"Levels":[]})");
    EXPECT_EQ(LevelManager::GetLevel(1)->ImageDensity, -1);
}

TEST_F(LevelFilesTest, BadKindsInALevelAreReplacedAndLogged) {
    // Values that name no member go back to the defaults, while bad list entries are dropped and
    // the good ones kept: boosters 0, 5, 4 become 0, 4. In the companion, step 2 holds an object
    // where a row list belongs and step 3 a number, so only step 0 stays.
    WriteFirstBlock(
        R"({"Levels":[{"ID":1,"Goals":[{"NumberOfSteps":3},{"Type":0,"NumberOfSteps":9}],"GridType":52,)"
        R"("GameModeType":2,"ExplodeType":1,"CollectType":-1,"Boosters":[0,5,4],"Rewards":[-2,5]}]})",
        R"({"Levels":[{"ID":1,"UpdatedNextDatas":{"0":[[[{"Type":1}]]],"2":[{"Type":1}],"3":[[7]]}}]})");
    Testing::LogCapture log;
    auto level = LevelManager::GetLevel(1);
    ASSERT_TRUE(level);
    EXPECT_EQ(
        Engine::ToJsonText(*level),
        R"({"ID":1,"Goals":[{"Type":0,"NumberOfSteps":9,"IsCompleted":false}],"Boosters":[0,4],"Rewards":[5],)"
        R"("GameModeType":0,"ExplodeType":0,"CollectType":0,"AssetType":-1,"ImageDensity":6,)"
        R"("MandatoryHeight":2,"Difficulty":0,"GridType":9,"Seed":1,"UpdatedNextDatas":{"0":[[[{"Type":1}]]]}})");
    auto warnings = log.Lines(Engine::LogLevel::Warning);
    // One for each rejected value: the goal without a type, four kinds, one booster, one reward
    // and two steps of rows.
    EXPECT_EQ(warnings.size(), 9u);
    for (const auto& line : warnings)
        EXPECT_NE(line.find("LevelData_1_50.json: level 1"), std::string::npos) << line;
    EXPECT_TRUE(log.Contains("GridType 52 names no GridType"));
}

TEST_F(LevelFilesTest, UpdateLevelPutsTheDefinitionInItsBlockAndItsRowsInTheCompanion) {
    WriteFirstBlock(
        R"({"Levels":[{"ID":1},{"ID":2,"ImageDensity":5},{"ID":3}]})",
        R"({"Levels":[{"ID":1,"UpdatedNextDatas":null},{"ID":2,"UpdatedNextDatas":null},{"ID":3,"UpdatedNextDatas":{"0":[[]]}}]})");
    auto level = LevelManager::GetLevel(2);
    ASSERT_TRUE(level);
    level->ImageDensity = 8;
    // One entry for step 1. The outer list comes from the vector, so the parsed [[...]] is written
    // as [[[...]]].
    level->UpdatedNextDatas = UpdatedRows{{1, {Engine::Json::parse(R"([[{"Type":1}]])")}}};
    Testing::LogCapture log;
    LevelManager::UpdateLevel(*level);
    EXPECT_TRUE(log.Contains("Updated."));
    // The rows are moved out of the caller's object and into the companion; the rest of the
    // definition stays.
    EXPECT_FALSE(level->UpdatedNextDatas);
    EXPECT_EQ(level->ImageDensity, 8);

    auto reread = LevelManager::GetLevel(2);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->ImageDensity, 8);
    ASSERT_TRUE(reread->UpdatedNextDatas);
    EXPECT_EQ(Engine::ToJsonText(*reread->UpdatedNextDatas), R"({"1":[[[{"Type":1}]]]})");
    EXPECT_NE(Read("LevelData_1_50.json").find(R"("ID":2,"Goals":[])"), std::string::npos);
    // No rows may reach the block, where reading would ignore them.
    EXPECT_EQ(Read("LevelData_1_50.json").find(R"("UpdatedNextDatas":{)"), std::string::npos);
    // Levels 1 and 3 keep their entries, so the companion is rewritten with one entry replaced.
    EXPECT_EQ(
        Read("Updated/LevelData_1_50.json"),
        R"({"Levels":[{"ID":1,"UpdatedNextDatas":null},{"ID":2,"UpdatedNextDatas":{"1":[[[{"Type":1}]]]}},)"
        R"({"ID":3,"UpdatedNextDatas":{"0":[[]]}}]})");
}

TEST_F(LevelFilesTest, UpdateLevelReplacesTheEntryOfItsIdWhenTheCompanionIsOutOfOrder) {
    // Here level 2 comes first in the companion, so replacing by the position it has in the block
    // would overwrite level 1's rows.
    WriteFirstBlock(
        R"({"Levels":[{"ID":1},{"ID":2}]})",
        R"({"Levels":[{"ID":2,"UpdatedNextDatas":null},{"ID":1,"UpdatedNextDatas":{"0":[[]]}}]})");
    LevelData level;
    level.ID = 2;
    level.UpdatedNextDatas = UpdatedRows{{5, {}}};
    LevelManager::UpdateLevel(level);
    EXPECT_EQ(Read("Updated/LevelData_1_50.json"),
              R"({"Levels":[{"ID":2,"UpdatedNextDatas":{"5":[]}},{"ID":1,"UpdatedNextDatas":{"0":[[]]}}]})");
}

TEST_F(LevelFilesTest, UpdateLevelOfAnIdOutsideTheFilesWritesNothing) {
    WriteFirstBlock(R"({"Levels":[{"ID":1}]})", R"({"Levels":[]})");
    // 7 is missing from a block that exists and 501 lies past the files. In both cases there is no
    // entry to replace, and none is added.
    for (int id : {7, 501}) {
        LevelData level;
        level.ID = id;
        Testing::LogCapture log;
        LevelManager::UpdateLevel(level);
        EXPECT_EQ(log.Lines(Engine::LogLevel::Error), std::vector<std::string>{"Not found level."}) << id;
    }
    // A rewritten block would spell out the whole definition, so the short text shows that it was
    // not touched.
    EXPECT_EQ(Read("LevelData_1_50.json"), R"({"Levels":[{"ID":1}]})");
    EXPECT_EQ(Read("Updated/LevelData_1_50.json"), R"({"Levels":[]})");
}

TEST_F(LevelFilesTest, UpdateLevelWithoutACompanionWritesNeitherFileAndKeepsTheRows) {
    Write("LevelData_1_50.json", R"({"Levels":[{"ID":1}]})");
    LevelData level;
    level.ImageDensity = 3;
    level.UpdatedNextDatas = UpdatedRows{{0, {}}};
    // Had the block been written first, or the rows taken out first, a failure at the companion
    // would leave the level half saved or its rows lost. Here a caller can try again with the same
    // object.
    EXPECT_THROW(LevelManager::UpdateLevel(level), Engine::FileError);
    EXPECT_TRUE(level.UpdatedNextDatas);
    EXPECT_EQ(Read("LevelData_1_50.json"), R"({"Levels":[{"ID":1}]})");
}

} // namespace
