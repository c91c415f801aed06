/*
 * Exercises the player's level record, from the text stored under one preferences key to the level
 * in play and back. PlayerData keeps the record between calls: its first Level() reads the text,
 * puts bad values right and then goes by the status, keeping a level in play, moving on from a
 * succeeded one and replaying a failed one. So a test sets the configuration and stores its text
 * before that call, and uses PlayerData::ResetForTests to have the text read again. Definitions
 * come from level files in a temporary folder, or are made up when those cannot be read.
 */
#include "game/data/progress/PlayerData.h"

#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/GoalsEvaluatorFactory.h"
#include "game/data/progress/LevelManager.h"
#include "tests/game/data/RecordStoreFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using namespace Vesk::Quillo;
using Vesk::Serialization::JsonPrefs;

constexpr const char* Key = "VeskQuilloLevelPrefsData";

// Level files for IDs 1 to 10 (goals of 10 + ID steps, AssetType 2) and 500, in a data folder of the
// test's own, and a configuration with or without the tutorial.
class LevelRecordTest : public Testing::RecordStoreFixture {
protected:
    // The base comes first here and last in TearDown. The tutorial is on unless a test turns it
    // off before its first Level().
    void SetUp() override {
        RecordStoreFixture::SetUp();
        Engine::DataPath::SetDataDir(_folder.Path());
        std::string levels;
        for (int id = 1; id <= 10; ++id) {
            if (!levels.empty()) levels += ",";
            levels += "{\"ID\":" + std::to_string(id) +
                      ",\"AssetType\":2,\"Goals\":[{\"Type\":0,\"NumberOfSteps\":" + std::to_string(10 + id) +
                      "}]}";
        }
        // Only level 3 has rows, which the replay test uses to tell a definition read from the
        // files from the stored one.
        WriteFiles("LevelData_1_50.json", "{\"Levels\":[" + levels + "]}",
                   R"({"Levels":[{"ID":3,"UpdatedNextDatas":{"0":[[]]}}]})");
        WriteFiles("LevelData_451_500.json", R"({"Levels":[{"ID":500}]})", R"({"Levels":[]})");
        UseTutorial(true);
    }
    void TearDown() override {
        Engine::DataPath::ResetForTests();
        RecordStoreFixture::TearDown();
    }

    void WriteFiles(const std::string& name, const std::string& block, const std::string& updated) {
        Engine::Files::WriteAllText(_folder.Path() / name, block);
        Engine::Files::WriteAllText(_folder.Path() / "Updated" / name, updated);
    }
    // ASSERT_TRUE leaves only this function, so a text that fails to parse installs no
    // configuration and the test itself goes on.
    static void UseTutorial(bool hasTutorial) {
        auto data = std::make_unique<GameConfigurationData>();
        ASSERT_TRUE(Engine::FromJsonText(hasTutorial ? R"({"HasTutorial":true,"DefaultBoosters":[1,2]})"
                                                     : R"({"HasTutorial":false,"DefaultBoosters":[1,2]})",
                                         *data));
        GameConfiguration::SetInstanceForTests(std::move(data));
    }
    // A stored record at an ID with a status, some progress and a board.
    void StoreRecord(int id, int status, int assetIndex) {
        // The stored Max of 12 differs from the files' 10 + ID for the IDs used here, so it shows
        // which of the two a test sees. Status 0 is in play, 1 succeeded and 2 failed.
        Store(Key,
              "{\"Data\":{\"ID\":" + std::to_string(id) + ",\"AssetType\":" + std::to_string(assetIndex) +
                  "},\"CollectedItemCount\":30,\"Step\":5,\"ElapsedTime\":12.5,\"Status\":" +
                  std::to_string(status) +
                  ",\"LevelProgress\":{\"Max\":12,\"Current\":5},\"Layout\":{\"Items\":[[[{\"Type\":1}]]]}}");
    }
    static std::string StoredText() { return *Stored(Key); }
    // Leaves out Max, which a fresh level takes from its step goal and so differs between levels.
    static void ExpectFreshProgress(const LevelPrefsData& level) {
        EXPECT_EQ(level.CollectedItemCount(), 0);
        EXPECT_EQ(level.Step(), 0);
        EXPECT_EQ(level.ElapsedTime(), 0);
        EXPECT_EQ(level.Status(), LevelStatus::None);
        EXPECT_EQ(level.LevelProgress().Current, 0);
        EXPECT_TRUE(level.Layout().Items.empty());
    }

    Testing::TempFolder _folder;
};

TEST_F(LevelRecordTest, NewPlayerWithTheTutorialStartsAtTheFixedTutorialLevel) {
    LevelPrefsData& level = PlayerData::Level();
    const LevelData& data = *level.Data();
    EXPECT_TRUE(PlayerData::IsTutorial());
    EXPECT_EQ(data.ID, 0);
    EXPECT_EQ(data.GameModeType, LevelData::TutorialGameMode);
    EXPECT_EQ(data.GridType, LevelData::TutorialGrid);
    ASSERT_EQ(data.Goals.size(), 1u);
    ASSERT_TRUE(data.FindStepGoal());
    EXPECT_EQ(data.FindStepGoal()->NumberOfSteps, 8);
    EXPECT_EQ(data.ImageDensity, 8);
    EXPECT_EQ(data.MandatoryHeight, 3);
    EXPECT_EQ(data.Seed(), 8);
    // An empty list, not a missing one: it overrides the configured DefaultBoosters of 1 and 2, so
    // the tutorial offers none.
    EXPECT_EQ(data.Boosters, std::vector<BoosterType>{});
    EXPECT_FALSE(data.Rewards);
    EXPECT_TRUE(level.GetBoosterTypes().empty());
    // The fresh record was saved as read, before the tutorial's definition was put in.
    EXPECT_EQ(
        StoredText(),
        R"({"Data":{"ID":0,"Goals":[],"Boosters":null,"Rewards":null,"GameModeType":0,"ExplodeType":0,)"
        R"("CollectType":0,"AssetType":-1,"ImageDensity":6,"MandatoryHeight":2,"Difficulty":0,"GridType":9,)"
        R"("Seed":0,"UpdatedNextDatas":null},"CollectedItemCount":0,"Step":0,"ElapsedTime":0.0,"Status":0,)"
        R"("LevelProgress":{"Max":0,"Current":0},"Layout":{"Items":[]}})");
}

TEST_F(LevelRecordTest, NewPlayerWithoutTheTutorialStartsAtLevelOneFromTheFiles) {
    // Has to come before the first Level(), which picks the starting level.
    UseTutorial(false);
    LevelPrefsData& level = PlayerData::Level();
    EXPECT_FALSE(PlayerData::IsTutorial());
    EXPECT_EQ(level.NumberOf(), 1);
    EXPECT_EQ(level.Data()->AssetIndex, 2);
    EXPECT_EQ(level.LevelProgress().Max, 11);
    // The file gives level 1 no Boosters, so the configuration's defaults apply.
    EXPECT_EQ(level.GetBoosterTypes(),
              (std::vector<BoosterType>{static_cast<BoosterType>(1), static_cast<BoosterType>(2)}));
}

TEST_F(LevelRecordTest, SucceededLevelMovesOnToTheNextIdAndIsSavedAtOnce) {
    // Level 7 succeeded with picture set 4. The move to 8 takes everything from the files, so Max
    // is 10 + 8 and the set is 2.
    StoreRecord(7, 1, 4);
    LevelPrefsData& level = PlayerData::Level();
    EXPECT_EQ(level.NumberOf(), 8);
    ExpectFreshProgress(level);
    EXPECT_EQ(level.LevelProgress().Max, 18);
    EXPECT_EQ(level.Data()->AssetIndex, 2); // the new level's own
    EXPECT_NE(StoredText().find(R"("ID":8,)"), std::string::npos);
    EXPECT_NE(StoredText().find(R"("Status":0,)"), std::string::npos);
}

TEST_F(LevelRecordTest, FailedLevelIsReplayedWithTheSamePictureSet) {
    // The definition is read again, as its rows show, but the stored picture set 4 replaces the
    // file's 2.
    StoreRecord(3, 2, 4);
    LevelPrefsData& level = PlayerData::Level();
    EXPECT_EQ(level.NumberOf(), 3);
    ExpectFreshProgress(level);
    EXPECT_EQ(level.Data()->AssetIndex, 4);
    ASSERT_TRUE(level.Data()->UpdatedNextDatas);
    EXPECT_NE(StoredText().find(R"("AssetType":4,)"), std::string::npos);
}

TEST_F(LevelRecordTest, LevelInPlayIsKeptAsItStoodAndNotInspectedAgain) {
    StoreRecord(5, 0, 1);
    LevelPrefsData& level = PlayerData::Level();
    EXPECT_EQ(level.NumberOf(), 5);
    EXPECT_EQ(level.CollectedItemCount(), 30);
    EXPECT_EQ(level.Step(), 5);
    EXPECT_EQ(level.ElapsedTime(), 12.5f);
    EXPECT_EQ(Engine::ToJsonText(level.Layout()), R"({"Items":[[[{"Type":1}]]]})");
    // The status is looked at only when the record is loaded. Setting it afterwards moves nothing:
    // moving on is left to NextLevel, and Level() goes on returning the same object.
    level.SetStatus(LevelStatus::Succeed);
    EXPECT_EQ(&PlayerData::Level(), &level);
    EXPECT_EQ(PlayerData::Level().NumberOf(), 5);
}

TEST_F(LevelRecordTest, NextLevelFromTheLastAuthoredLevelGivesAGeneratedOne) {
    PlayerData::LoadLevel(500);
    EXPECT_EQ(PlayerData::Level().NumberOf(), 500);
    // 500 is read from its block; 501 lies past the files, and with no generator set it is a plain
    // definition.
    PlayerData::NextLevel();
    EXPECT_EQ(PlayerData::Level().NumberOf(), 501);
    EXPECT_NE(StoredText().find(R"("ID":501,)"), std::string::npos);
}

TEST_F(LevelRecordTest, UnreadableLevelIsGeneratedForTheSameIdNotSentBackToLevelOne) {
    // Level 60's block has no files.
    PlayerData::LoadLevel(60);
    EXPECT_EQ(PlayerData::Level().NumberOf(), 60);
    // The ID is also checked in the stored text, since a level lost there would be lost at the
    // next start.
    EXPECT_NE(StoredText().find(R"("ID":60,)"), std::string::npos);
    EXPECT_TRUE(_log.Contains("Level 60 could not be read; a generated level 60 is played instead."));
}

// A player far into the game whose next level cannot be read (no level files packaged, a broken
// block) stays at that level: the stored progress is never replaced by level 1.
TEST_F(LevelRecordTest, StoredProgressSurvivesLevelsWhoseDefinitionCannotBeRead) {
    // Levels 60 and 61 belong to the block of 51 to 100, for which the fixture writes no files.
    struct Case {
        const char* Name;
        int StoredId;
        int Status;
        int ExpectedId;
    } cases[] = {
        {"succeeded, on to an unreadable level", 60, 1, 61},
        {"failed at an unreadable level", 60, 2, 60},
        {"in play at an unreadable level", 60, 0, 60},
    };
    for (const Case& c : cases) {
        // Drops the record in memory; otherwise Level() would return the one of the previous case
        // and not read the new text.
        PlayerData::ResetForTests();
        StoreRecord(c.StoredId, c.Status, 4);
        EXPECT_EQ(PlayerData::Level().NumberOf(), c.ExpectedId) << c.Name;
        EXPECT_NE(StoredText().find("\"ID\":" + std::to_string(c.ExpectedId) + ","), std::string::npos)
            << c.Name;
    }
}

TEST_F(LevelRecordTest, WithoutAnyLevelFilesAStoredLevelAndTheTutorialAreKept) {
    Testing::TempFolder empty;
    Engine::DataPath::SetDataDir(empty.Path());
    StoreRecord(37, 1, 4);
    EXPECT_EQ(PlayerData::Level().NumberOf(), 38);
    EXPECT_NE(StoredText().find(R"("ID":38,)"), std::string::npos);

    // Both copies have to go, the one in memory and the stored one, for the next call to see a new
    // player.
    PlayerData::ResetForTests();
    Engine::PlayerPrefs::DeleteKey(Key);
    // The tutorial's definition is fixed and does not come from a file, so an empty folder does
    // not matter to it.
    EXPECT_TRUE(PlayerData::IsTutorial());
}

TEST_F(LevelRecordTest, WithoutAnyReadableLevelAGeneratedLevelOneIsUsed) {
    UseTutorial(false);
    Testing::TempFolder empty;
    Engine::DataPath::SetDataDir(empty.Path());
    LevelPrefsData& level = PlayerData::Level();
    EXPECT_EQ(level.NumberOf(), 1);
    EXPECT_TRUE(_log.Contains("Level 1 could not be read; a generated level 1 is played instead."));
}

TEST_F(LevelRecordTest, ResetLevelKeepsThePictureSetAndClearsTheProgress) {
    StoreRecord(6, 0, 9);
    PlayerData::Level().SetStep(3);
    PlayerData::ResetLevel();
    EXPECT_EQ(PlayerData::Level().NumberOf(), 6);
    // Set 9 is the record's and 2 the file's, so 9 after the reset shows that it was carried over.
    EXPECT_EQ(PlayerData::Level().Data()->AssetIndex, 9);
    ExpectFreshProgress(PlayerData::Level());
    EXPECT_NE(StoredText().find(R"("AssetType":9,)"), std::string::npos);
}

TEST_F(LevelRecordTest, CreateLevelInstallsTheDefinitionAndLeavesTheProgress) {
    StoreRecord(6, 0, 9);
    auto data = std::make_unique<LevelData>();
    data->ID = 77;
    data->ImageDensity = 4;
    // Takes ownership and saves at once, but swaps only the definition: step 5 of level 6 now
    // counts for level 77.
    PlayerData::CreateLevel(std::move(data));
    EXPECT_EQ(PlayerData::Level().NumberOf(), 77);
    EXPECT_EQ(PlayerData::Level().Step(), 5);
    EXPECT_NE(StoredText().find(R"("ID":77,)"), std::string::npos);
}

TEST_F(LevelRecordTest, UpdateLevelProgressFillsMaxOnlyWhileItIsZero) {
    StoreRecord(6, 0, 9); // Max 12 stored, a definition without goals
    PlayerData::UpdateLevelProgress();
    EXPECT_EQ(PlayerData::Level().LevelProgress().Max, 12);
    PlayerData::Level().LevelProgress().Max = 0;
    PlayerData::UpdateLevelProgress();
    // The stored definition has no step goal, so there is nothing to fill Max with and it stays 0.
    EXPECT_EQ(PlayerData::Level().LevelProgress().Max, 0);
    PlayerData::ResetLevel(); // level 6 from the files, with its step goal of 16
    // The reset has filled Max already, so it is zeroed again to give the next call something to
    // do.
    PlayerData::Level().LevelProgress().Max = 0;
    PlayerData::UpdateLevelProgress();
    EXPECT_EQ(PlayerData::Level().LevelProgress().Max, 16);
}

TEST_F(LevelRecordTest, RunTimeValuesStartFromTheConstructorAndAreNeverStored) {
    LevelPrefsData& level = PlayerData::Level();
    EXPECT_EQ(level.TileColor(), "#A8CFEB");
    EXPECT_FALSE(level.GreenBox());
    EXPECT_EQ(level.NumberOfMatchesForBooster(), 3);
    level.SetTileColor("#000000");
    level.SetNumberOfMatchesForBooster(5);
    PlayerData::SaveLevel();
    // Rewards is searched with its bracket because the definition's own key is stored as null;
    // only a worked-out list would match.
    for (const char* key :
         {"\"TileColor\"", "\"GreenBox\"", "\"NumberOfMatchesForBooster\"", "\"NumberOf\"", "\"Rewards\":["})
        EXPECT_EQ(StoredText().find(key), std::string::npos) << key;
}

TEST_F(LevelRecordTest, SaveThatCannotWriteTheRecordResetsTheLevelAndSavesAllTheSame) {
    class UnlistedGoal : public Goal {
    protected:
        bool OnExecute() override { return false; }
    };
    StoreRecord(4, 0, 6);
    // UnlistedGoal has no GoalType, so writing the record throws. SaveLevel logs that, reloads
    // level 4 from its file, which drops the goal, and writes the result. Picture set 6 survives,
    // the progress does not.
    PlayerData::Level().Data()->Goals.push_back(std::make_shared<UnlistedGoal>());
    PlayerData::SaveLevel();
    EXPECT_EQ(_log.Lines(Engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(PlayerData::Level().NumberOf(), 4);
    EXPECT_EQ(PlayerData::Level().Data()->AssetIndex, 6);
    EXPECT_EQ(PlayerData::Level().Step(), 0);
    EXPECT_NE(StoredText().find(R"("Step":0,)"), std::string::npos);
}

TEST_F(LevelRecordTest, BadStoredRecordsAreRepairedAndLogged) {
    // Repair goes only as far as the damage: a bad status or grid costs that value and keeps level
    // 5, while a record without a definition starts at level 0. The stored text is checked too, as
    // the repaired record is saved.
    struct Case {
        const char* Name;
        const char* Stored;
        int ExpectedId;
        const char* Logged;
    } cases[] = {
        {"status naming no member", R"({"Data":{"ID":5},"Status":9,"Step":2})", 5,
         "Status 9 names no LevelStatus"},
        {"no definition", R"({"Data":null,"Step":2})", 0, "holds no level definition"},
        {"grid naming no shape", R"({"Data":{"ID":5,"GridType":99}})", 5, "GridType 99 names no GridType"},
    };
    for (const Case& c : cases) {
        PlayerData::ResetForTests();
        // Without this a message from an earlier case could satisfy the check.
        _log.Clear();
        Store(Key, c.Stored);
        LevelPrefsData& level = PlayerData::Level();
        EXPECT_EQ(level.NumberOf(), c.ExpectedId) << c.Name;
        EXPECT_EQ(level.Status(), LevelStatus::None) << c.Name;
        EXPECT_TRUE(_log.Contains(c.Logged)) << c.Name;
        EXPECT_EQ(StoredText().find("\"Status\":9"), std::string::npos) << c.Name;
        EXPECT_EQ(StoredText().find("\"GridType\":99"), std::string::npos) << c.Name;
    }
}

TEST_F(LevelRecordTest, UnreadableStoredRecordGivesAFreshOne) {
    // Here the goal type fails the read itself, so nothing of the record can be used, not even its
    // ID of 5.
    Store(Key, R"({"Data":{"ID":5,"Goals":[{"Type":7}]}})");
    EXPECT_EQ(PlayerData::Level().NumberOf(), 0);
    EXPECT_TRUE(_log.Contains("JsonPrefs Error reading data. "));
}

TEST_F(LevelRecordTest, RewardsComeFromTheDefinitionOrTheFirstFiveTableEntriesDividingTheId) {
    auto reward = [](int value) { return static_cast<LevelRewardType>(value); };
    // Each rule is a divisor and a reward: 12 divides by 2 and 3 but not by 5 and so earns the
    // first two, 7 earns none.
    std::vector<LevelRewardRule> table{{2, reward(1)}, {3, reward(2)}, {5, reward(3)}};
    EXPECT_EQ(LevelPrefsData::RewardsFor(12, table), (std::vector<LevelRewardType>{reward(1), reward(2)}));
    EXPECT_EQ(LevelPrefsData::RewardsFor(7, table), std::vector<LevelRewardType>{});
    // A divisor of 0 is passed over and does not count towards the five. The other six rules all
    // divide 3, so the last one, reward 5, is cut off.
    std::vector<LevelRewardRule> many{{1, reward(0)}, {0, reward(5)}, {1, reward(1)}, {1, reward(2)},
                                      {1, reward(3)}, {1, reward(4)}, {1, reward(5)}};
    EXPECT_EQ(LevelPrefsData::RewardsFor(3, many),
              (std::vector<LevelRewardType>{reward(0), reward(1), reward(2), reward(3), reward(4)}));

    PlayerData::LoadLevel(6);
    // The lambda owns a copy of the table, so it can outlive this test's local one.
    LevelPrefsData::SetRewardTable([table] { return table; });
    EXPECT_EQ(PlayerData::Level().Rewards(), (std::vector<LevelRewardType>{reward(1), reward(2)}));
    // Rewards in the definition take the table's place entirely; 1 and 2 are no longer given.
    PlayerData::Level().Data()->Rewards = std::vector<LevelRewardType>{reward(4)};
    EXPECT_EQ(PlayerData::Level().Rewards(), std::vector<LevelRewardType>{reward(4)});
}

TEST_F(LevelRecordTest, EvaluatorOfALevelWithoutAStepGoalAddsOneOfTenStepsToTheDefinition) {
    auto data = std::make_unique<LevelData>();
    data->ID = 9;
    PlayerData::CreateLevel(std::move(data));
    GoalsEvaluator evaluator = GoalsEvaluatorFactory::Create();
    ASSERT_EQ(evaluator.Count(), 1u);
    const LevelData& definition = *PlayerData::Level().Data();
    ASSERT_EQ(definition.Goals.size(), 1u);
    EXPECT_EQ(definition.FindStepGoal()->NumberOfSteps, 10);
    // The same object, not a copy: completing the goal in the evaluator completes it in the
    // definition that is saved.
    EXPECT_EQ(evaluator[0].get(), definition.Goals[0].get());
    // A second build finds the goal added by the first.
    EXPECT_EQ(GoalsEvaluatorFactory::Create().Count(), 1u);
}

TEST_F(LevelRecordTest, EvaluatorTakesTheDefinitionsGoalsInOrder) {
    PlayerData::LoadLevel(2);
    GoalsEvaluator evaluator = GoalsEvaluatorFactory::Create();
    ASSERT_EQ(evaluator.Count(), 1u);
    EXPECT_EQ(evaluator[0].get(), PlayerData::Level().Data()->Goals[0].get());
}

// The generator's level 0 (a 50-step goal on the default grid) as the board room's planner makes it.
void InstallFiftyStepGenerator() {
    LevelManager::SetRandomLevel([](int32_t id) {
        auto level = std::make_unique<LevelData>();
        level->ID = id;
        auto goal = std::make_shared<StepEndedGoal>();
        goal->NumberOfSteps = 50;
        level->Goals.push_back(goal);
        return level;
    });
}

void ExpectTutorialDefinition(const LevelPrefsData& level, const char* when) {
    const LevelData& data = *level.Data();
    EXPECT_EQ(data.ID, 0) << when;
    EXPECT_EQ(data.GameModeType, LevelData::TutorialGameMode) << when;
    EXPECT_EQ(data.GridType, LevelData::TutorialGrid) << when;
    ASSERT_TRUE(data.FindStepGoal()) << when;
    EXPECT_EQ(data.FindStepGoal()->NumberOfSteps, 8) << when;
    EXPECT_EQ(level.LevelProgress().Max, 8) << when;
}

TEST_F(LevelRecordTest, TutorialProgressBarFollowsTheTutorialsOwnGoal) {
    // The generator would make level 0 with 50 steps. A bar filled before the fixed definition
    // goes in would then end at 50 instead of 8.
    InstallFiftyStepGenerator();
    ExpectTutorialDefinition(PlayerData::Level(), "fresh record");
}

TEST_F(LevelRecordTest, EveryMoveOntoTheTutorialLevelGivesItsFixedDefinition) {
    InstallFiftyStepGenerator();
    StoreRecord(5, 0, 1);
    // Loads the stored level 5, so that what follows is a move from another level and not a new
    // player's start.
    PlayerData::Level();
    PlayerData::LoadLevel(0);
    ExpectTutorialDefinition(PlayerData::Level(), "loaded");
    PlayerData::Level().SetStep(3);
    PlayerData::ResetLevel();
    ExpectTutorialDefinition(PlayerData::Level(), "replayed");
    // Unlike a fresh record, which is saved before the fixed definition goes in, these moves store
    // the tutorial's grid and game mode.
    EXPECT_NE(StoredText().find(R"("GridType":0,)"), std::string::npos);
    EXPECT_NE(StoredText().find(R"("GameModeType":-1,)"), std::string::npos);
}

// Stored level IDs at the ends of 32 bits are no level: the level record starts afresh (where
// moving on or reading the level's block would overflow) and no other record is touched.
TEST_F(LevelRecordTest, StoredLevelIdOutsideTheLevelIdsStartsAFreshLevelRecordAlone) {
    struct Case {
        const char* Name;
        long long Id;
        int Status;
    } cases[] = {
        {"largest, succeeded", 2147483647LL, 1},
        {"smallest, failed", -2147483648LL, 2},
        {"negative, in play", -3, 0},
        {"beyond the last level", LevelManager::MaxLevelID + 1LL, 0},
    };
    for (const Case& c : cases) {
        PlayerData::ResetForTests();
        _log.Clear();
        // A second record, stored to show that the reset stays within the level record.
        Store("VeskQuilloGamePrefsData", R"({"KeyCount":2})");
        Store(Key, "{\"Data\":{\"ID\":" + std::to_string(c.Id) + "},\"Status\":" + std::to_string(c.Status) +
                       ",\"Step\":4}");
        LevelPrefsData& level = PlayerData::Level();
        // Starting afresh means ID 0 here because the tutorial is on.
        EXPECT_EQ(level.NumberOf(), 0) << c.Name;
        EXPECT_EQ(level.Step(), 0) << c.Name;
        EXPECT_TRUE(_log.Contains("is outside 0 to 999999; the record starts afresh.")) << c.Name;
        EXPECT_NE(StoredText().find(R"("ID":0,)"), std::string::npos) << c.Name;
        EXPECT_EQ(PlayerData::GameData().KeyCount(), 2) << c.Name;
        EXPECT_EQ(*Stored("VeskQuilloGamePrefsData"), R"({"KeyCount":2})") << c.Name;
    }
}

TEST_F(LevelRecordTest, StoredProgressCountsOutOfRangeRestartTheSameLevel) {
    // Each case spoils one number. Unlike a bad level ID, this keeps the level and its picture set
    // (3, where the file has 2) and only restarts the progress.
    struct Case {
        const char* Name;
        const char* Progress;
        const char* Logged;
    } cases[] = {
        {"negative step", R"("Step":-1)", "level 5: Step is out of range"},
        {"step beyond the bound", R"("Step":2147483647)", "level 5: Step is out of range"},
        {"negative collected", R"("CollectedItemCount":-2147483648)", "CollectedItemCount is out of range"},
        {"negative time", R"("ElapsedTime":-3.5)", "ElapsedTime is out of range"},
        {"bar beyond the bound", R"("LevelProgress":{"Max":2147483647,"Current":0})",
         "LevelProgress.Max is out"},
        {"bar behind the start", R"("LevelProgress":{"Max":12,"Current":-1})",
         "LevelProgress.Current is out"},
    };
    for (const Case& c : cases) {
        PlayerData::ResetForTests();
        _log.Clear();
        Store(Key, std::string(R"({"Data":{"ID":5,"AssetType":3},)") + c.Progress + "}");
        LevelPrefsData& level = PlayerData::Level();
        EXPECT_EQ(level.NumberOf(), 5) << c.Name;
        EXPECT_EQ(level.Data()->AssetIndex, 3) << c.Name;
        ExpectFreshProgress(level);
        EXPECT_EQ(level.LevelProgress().Max, 15) << c.Name; // level 5's goal from the files
        EXPECT_TRUE(_log.Contains(c.Logged)) << c.Name;
        EXPECT_NE(StoredText().find(R"("Step":0,)"), std::string::npos) << c.Name;
    }
}

TEST_F(LevelRecordTest, LastLevelIdIsPlayedAgainRatherThanOverflowing) {
    // MaxLevelID is 999999. One more would be refused as a level, so NextLevel stays where it is
    // and logs it.
    PlayerData::LoadLevel(LevelManager::MaxLevelID);
    PlayerData::NextLevel();
    EXPECT_EQ(PlayerData::Level().NumberOf(), LevelManager::MaxLevelID);
    EXPECT_TRUE(_log.Contains("is the last level ID there is; it is played again."));
}

TEST_F(LevelRecordTest, LoadingOrCreatingALevelOutsideTheLevelIdsKeepsTheCurrentLevel) {
    StoreRecord(6, 0, 9);
    // Three refusals, two loads and one create, each with one warning; the record in play is left
    // at level 6, step 5.
    PlayerData::LoadLevel(-1);
    PlayerData::LoadLevel(INT32_MAX);
    auto data = std::make_unique<LevelData>();
    data->ID = INT32_MIN;
    PlayerData::CreateLevel(std::move(data));
    EXPECT_EQ(PlayerData::Level().NumberOf(), 6);
    EXPECT_EQ(PlayerData::Level().Step(), 5);
    EXPECT_EQ(_log.Lines(Engine::LogLevel::Warning).size(), 3u);
}

} // namespace

namespace {

using namespace Vesk::Quillo;

class PlayerBoosterCountTest : public Testing::RecordStoreFixture {
protected:
    void TearDown() override {
        // The installed configuration is static state, so it is cleared before the next test.
        GameConfiguration::ResetForTests();
        RecordStoreFixture::TearDown();
    }
};

TEST_F(PlayerBoosterCountTest, BoosterCountsFollowThePlayersVipState) {
    auto data = std::make_unique<GameConfigurationData>();
    ASSERT_TRUE(Engine::FromJsonText(R"({"InitialBoosterAmounts":[{"BoosterType":1,"Amount":4}],)"
                                     R"("BoosterAmountAfterRewardedAd":[{"BoosterType":1,"Amount":2}]})",
                                     *data));
    GameConfiguration::SetInstanceForTests(std::move(data));
    const auto hammer = static_cast<BoosterType>(1);
    EXPECT_EQ(GameConfiguration::GetInitialBoosterCount(hammer), 4);
    EXPECT_EQ(GameConfiguration::GetExtraBoosterCount(hammer), 2);
    // A subscription changes both counts at once: the configured 4 and 2 give way to 15, without
    // the configuration being installed again.
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    EXPECT_EQ(GameConfiguration::GetInitialBoosterCount(hammer), 15);
    EXPECT_EQ(GameConfiguration::GetExtraBoosterCount(hammer), 15);
}

} // namespace
