/*
 * Runs the level generator over a small two-range curve and checks which candidate it keeps, how
 * it brings in a tile kind and what it writes. For each level the generator tries candidate seeds
 * and lets a judge rate them; the tests give it the static judge, or a scripted one with results
 * fixed by seed. Tests that write files do so in a temporary folder and then make it the data
 * folder, so LevelManager reads back just what was written. Two further tests cover the bot judge
 * and the tutorial's files.
 */
#include "tools/levels/LevelGenerator.h"

#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/data/progress/LevelManager.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"
#include "tools/levels/BotSeedJudge.h"
#include "tools/levels/StaticSeedJudge.h"
#include "tools/levels/TutorialLevel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Vesk::Quillo;
using namespace Vesk::Quillo::Levels;

// Plain tiles for levels 1 and 2, the first row with frozen tiles from level 3, a band to tune into.
LevelCurve SmallCurve() {
    // Survival is the band of win shares a kept level should fall in, here 0.4 to 0.6 for both
    // ranges. The curve runs to 60 so that the levels spill over the first file of fifty.
    return LevelCurve::Parse(*Engine::JsonParse(
        R"({"Ranges":[)"
        R"({"From":1,"To":2,"Shapes":["Grid8x6"],"Difficulties":[0],"ImageDensity":[4,4],"Steps":[8,9],)"
        R"("AlwaysUpEvery":0,"MandatoryHeight":2,"Survival":[0.4,0.6]},)"
        R"({"From":3,"To":60,"Shapes":["Grid9x7","Grid10x7"],"Difficulties":[1],"ImageDensity":[5,5],)"
        R"("Steps":[20,20],"AlwaysUpEvery":4,"MandatoryHeight":2,"Survival":[0.4,0.6]}]})"));
}

bool HoldsKind(const Creator::NextRow& row, const std::string& kind) {
    for (const auto& segment : row)
        for (const BlockData& block : segment)
            for (const auto& record : block)
                if (record && record->ClassName() == kind) return true;
    return false;
}

// A judge whose plays are given by candidate seed, counting what it was asked.
class ScriptedJudge : public ISeedJudge {
public:
    std::map<int32_t, SeedTrial> BySeed;
    // Seeds in the order they were judged, which shows where the generator stopped asking.
    std::vector<int32_t> Asked;

    std::string_view Method() const override { return "scripted"; }
    // A seed without an entry gets a default trial, which counts as unplayable.
    SeedTrial Judge(const LevelData& level, const LevelRows&) override {
        Asked.push_back(level.Seed());
        auto found = BySeed.find(level.Seed());
        return found == BySeed.end() ? SeedTrial{} : found->second;
    }
};

// A playable trial whose win share is wins / tries: Played(3, 5) stands for 0.6.
SeedTrial Played(int32_t wins, int32_t tries) {
    SeedTrial trial;
    trial.Playable = true;
    trial.Wins = wins;
    trial.Tries = tries;
    return trial;
}

class LevelGeneratorTest : public Testing::WorldFixture {
protected:
    // The data folder setting outlives a test, and some tests point it at a temporary folder that
    // is already deleted when their body ends. Without the reset, later tests would look for their
    // data there.
    void TearDown() override {
        Engine::DataPath::ResetForTests();
        WorldFixture::TearDown();
    }
    StaticSeedJudge _static;
};

TEST_F(LevelGeneratorTest, TheSameCurveGivesTheSameLevels) {
    // Two separate generators with a curve each, so equal results cannot come from state kept
    // inside one of them.
    auto a = LevelGenerator(SmallCurve(), _static, 4).Generate(1, 12);
    auto b = LevelGenerator(SmallCurve(), _static, 4).Generate(1, 12);
    ASSERT_EQ(a.size(), 12u);
    ASSERT_EQ(b.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Level.ID, static_cast<int32_t>(i) + 1);
        // Comparing the JSON text covers all the fields a level writes, without listing them here.
        EXPECT_EQ(Engine::ToJsonText(a[i].Level), Engine::ToJsonText(b[i].Level)) << a[i].Level.ID;
        EXPECT_TRUE(a[i].Trial.Playable) << a[i].Level.ID << ": " << a[i].Trial.Note;
        EXPECT_EQ(a[i].Trial.Method, "static");
    }
    // Index i holds level i + 1. So a[5] is level 6, counted from 3 where its range begins, a[4]
    // is the third of that range, and a[3] is level 4, the second, which takes the second shape.
    EXPECT_EQ(a[5].Level.GameModeType, static_cast<GameModeType>(1))
        << "the fourth level of its range: always-up";
    EXPECT_EQ(a[4].Level.GameModeType, LevelData::DefaultGameMode);
    EXPECT_EQ(a[3].Level.GridType, GridType::Grid10x7);
}

TEST_F(LevelGeneratorTest, TheLevelBringingInATileKindShowsItInItsFirstRow) {
    auto levels = LevelGenerator(SmallCurve(), _static, 1).Generate(1, 4);
    EXPECT_TRUE(levels[0].NewKinds.empty()) << "the tutorial has shown the plain tiles";
    EXPECT_TRUE(levels[1].NewKinds.empty());
    EXPECT_EQ(levels[2].NewKinds, std::vector<std::string>{"FrozenItemData"});
    EXPECT_TRUE(levels[3].NewKinds.empty()) << "shown once, by the first level that has it";

    const LevelData& level = levels[2].Level;
    // Planned from the finished level, so the rows authored by the generator are in effect here.
    const LevelRows rows = LevelRows::Plan(level);
    ASSERT_TRUE(rows.Problems.empty()) << rows.Problems.front();
    EXPECT_TRUE(HoldsKind(rows.Rows.front(), "FrozenItemData"));

    // The authored rows only swap two planned rows: the level's blocks stay those it was planned with.
    LevelData planned = LevelGenerator::Definition(levels[2].Spec, level.Seed());
    // The same spec and seed without the authored rows: this is the order before the swap.
    const LevelRows plain = LevelRows::Plan(planned);
    ASSERT_TRUE(level.UpdatedNextDatas) << "the planner did not put frozen tiles first in this seed";
    ASSERT_EQ(level.UpdatedNextDatas->size(), 2u);
    // The first entry is step 0, so the last one names the step whose row changed places with it.
    const int32_t step = std::prev(level.UpdatedNextDatas->end())->first;
    EXPECT_EQ(level.UpdatedNextDatas->begin()->first, 0);
    EXPECT_FALSE(HoldsKind(plain.Rows.front(), "FrozenItemData"));
    for (size_t s = 0; s < rows.Rows.size(); ++s) {
        // Undoes the swap to find where a row came from. With step 3, row 0 is compared with plain
        // row 3, row 3 with plain row 0, and the others with themselves.
        const size_t from = s == 0 ? static_cast<size_t>(step) : s == static_cast<size_t>(step) ? 0 : s;
        // Spells a row as text: an empty block becomes "_", another block the class names of its
        // tiles, with a space after each block. Equal texts mean the same kinds in the same order;
        // other differences between the tiles are not seen.
        auto kinds = [](const Creator::NextRow& row) {
            std::string text;
            for (const auto& segment : row)
                for (const BlockData& block : segment) {
                    text += block.empty() ? "_" : "";
                    for (const auto& record : block)
                        text += std::string(record->ClassName()) + ",";
                    text += " ";
                }
            return text;
        };
        EXPECT_EQ(kinds(rows.Rows[s]), kinds(plain.Rows[from])) << "step " << s;
    }
}

TEST_F(LevelGeneratorTest, TheFirstCandidateInTheBandIsKeptElseTheNearest) {
    ScriptedJudge judge;
    const int32_t id = 5;
    auto seed = [&](int32_t k) { return LevelGenerator::CandidateSeed(id, k); };
    // The win shares are 0, 1, 0.6 and 0.4. The third is the first one inside the band, whose
    // upper end counts as inside; the fourth would fit too but must not be asked for. Six
    // candidates are allowed, so the stop is not caused by running out.
    judge.BySeed = {
        {seed(0), Played(0, 5)}, {seed(1), Played(5, 5)}, {seed(2), Played(3, 5)}, {seed(3), Played(2, 5)}};
    auto kept = LevelGenerator(SmallCurve(), judge, 6).Generate(id, id);
    EXPECT_EQ(kept[0].Candidate, 2);
    EXPECT_EQ(kept[0].Level.Seed(), seed(2));
    EXPECT_EQ(judge.Asked, (std::vector<int32_t>{seed(0), seed(1), seed(2)})) << "asking stops at the band";

    judge.Asked.clear();
    // No share falls inside the band now: 0 is 0.4 away from it, 0.8 is 0.2 away and 1 is 0.4
    // away. All four candidates therefore have to be judged before the nearest is known.
    judge.BySeed = {
        {seed(0), SeedTrial{}}, {seed(1), Played(0, 5)}, {seed(2), Played(4, 5)}, {seed(3), Played(5, 5)}};
    kept = LevelGenerator(SmallCurve(), judge, 4).Generate(id, id);
    EXPECT_EQ(kept[0].Candidate, 2)
        << "0.8 lies nearer the band 0.4-0.6 than 0 or 1; the unplayable one never counts";
    EXPECT_EQ(judge.Asked.size(), 4u);
    EXPECT_EQ(LevelGenerator::Report(kept).find("NOT PLAYABLE"), std::string::npos);
}

TEST_F(LevelGeneratorTest, WrittenFilesAreReadBackByTheLevelManagerWithAReportBeside) {
    const auto levels = LevelGenerator(SmallCurve(), _static, 2).Generate(1, 60);
    Testing::TempFolder folder;
    LevelGenerator::Write(levels, folder.Path());
    Engine::DataPath::SetDataDir(folder.Path());
    // 1 and 50 are the ends of the first file, 51 and 60 those of the second. Level 3 brings in
    // the frozen tiles, so any rows authored for it have to be joined back from the companion.
    for (int32_t id : {1, 3, 50, 51, 60}) {
        auto read = LevelManager::GetLevel(id);
        ASSERT_TRUE(read) << id;
        EXPECT_EQ(Engine::ToJsonText(*read), Engine::ToJsonText(levels[static_cast<size_t>(id - 1)].Level))
            << id;
    }
    const auto block = Engine::Files::TryReadAllText(folder.Path() / "LevelData_1_50.json");
    ASSERT_TRUE(block);
    // The search text ends in a brace, so a key holding null would not count as rows.
    EXPECT_EQ(block->find(R"("UpdatedNextDatas":{)"), std::string::npos) << "rows live in the companion only";
    // Thirteen characters reach just past the line break to the first level's brace.
    EXPECT_EQ(block->substr(0, 13), "{\"Levels\":[\n{") << "one level a line";
    const auto report = Engine::Files::TryReadAllText(folder.Path() / LevelGenerator::ReportName);
    ASSERT_TRUE(report);
    // The line break and tabs pin the match to the row of level 3; without them 13 or a digit
    // elsewhere would do.
    EXPECT_NE(report->find("\n3\t" + std::to_string(levels[2].Level.Seed()) + "\t"), std::string::npos);
    EXPECT_NE(report->find("1-50\tstatic 50\t-"), std::string::npos) << *report;
}

// The bot plays through the game's own level building and drag on the packaged data.
TEST_F(LevelGeneratorTest, TheBotWinsAShortLevelOfPlainTiles) {
    const LevelSpec spec = SmallCurve().SpecOf(1);
    // Seed 1 is used directly, with no search among candidates.
    const LevelData level = LevelGenerator::Definition(spec, 1);
    BotSeedJudge bot(2);
    const SeedTrial trial = bot.Judge(level, LevelRows::Plan(level));
    EXPECT_TRUE(trial.Playable) << trial.Note;
    EXPECT_EQ(trial.Tries, 2);
    EXPECT_EQ(trial.Wins, 2);
    // Wins alone could be counted without play, so the bot must also have made moves.
    EXPECT_GT(trial.Moves, 0);
}

// The tutorial's pair is written beside the blocks and read back for ID 0, rows and all; the
// packaged pair is the tool's own output, so the hand-drawn rows and the files cannot drift apart.
TEST_F(LevelGeneratorTest, TheTutorialsPackagedPairIsTheToolsOutputAndReadsBackForLevelZero) {
    // Looked up while the packaged data is still in use. After SetDataDir below, the same name
    // would lead to the temporary folder and the comparison would be of a file with itself.
    const std::optional<std::filesystem::path> packaged =
        Engine::DataPath::Combine(LevelManager::TutorialFileName());
    ASSERT_TRUE(packaged);
    const std::filesystem::path packagedFolder = packaged->parent_path();
    Testing::TempFolder folder;
    TutorialLevel::Write(folder.Path());
    for (const std::string& name :
         {LevelManager::TutorialFileName(), LevelManager::TutorialUpdatedFileName()}) {
        const auto fresh = Engine::Files::TryReadAllText(folder.Path() / name);
        const auto shipped = Engine::Files::TryReadAllText(packagedFolder / name);
        ASSERT_TRUE(fresh && shipped) << name;
        EXPECT_EQ(*shipped, *fresh) << name << " differs from what the tool writes";
    }
    // This folder holds just the tutorial's pair, so level 0 has to be found there and level 1
    // must not be.
    Engine::DataPath::SetDataDir(folder.Path());
    auto read = LevelManager::GetLevel(0);
    ASSERT_TRUE(read);
    // Covers the whole path: made, split into two files, read and joined again.
    EXPECT_EQ(Engine::ToJsonText(*read), Engine::ToJsonText(TutorialLevel::Make()));
    ASSERT_TRUE(read->UpdatedNextDatas);
    EXPECT_EQ(read->UpdatedNextDatas->size(), TutorialLevel::RowTexts().size()) << "every step is drawn";
    EXPECT_EQ(LevelManager::GetLevel(1), nullptr) << "the blocks of fifty are not the tutorial's";
}

} // namespace
