// Stored levels keep only their seeds, so the rows they rise must never change. These checks
// fingerprint every produced row (kinds, pictures, cells and IDs) of the generated levels 1 to 600
// and of a few long levels, against fingerprints taken before the planner was reworked.
#include "framework/EnumExtension.h"
#include "framework/GridAttribute.h"
#include "game/board/layout/GridType.h"
#include "game/board/layout/ModifiedGrid.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/planner/CreatorRule.h"
#include "game/board/planner/RandomLevel.h"
#include "game/board/records/SpriteItemData.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/GameConfiguration.h"
#include "tests/game/board/PlannerText.h"
#include "tests/game/board/TenRateRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vesk::Quillo;
using B = BlockType;

// Goes into the choice of pictures, so another value changes the fingerprints even if the planner
// stays the same.
constexpr int32_t PictureCount = 12;
// 600 levels in groups of 50 give the 12 expected values. The position of a mismatch tells where
// to look: index 3 covers levels 151 to 200.
constexpr int32_t LevelsPerPrint = 50;

using TestRows::UseTenRateRows;

// FNV-1a over the texts, 64 bits.
struct Fingerprint {
    // The start value and the multiplier are part of the stored results; changing either one
    // changes every expected number. Unsigned overflow wraps, which the hash relies on.
    uint64_t Value = 1469598103934665603ull;
    void Add(const std::string& text) {
        // Bytes are read as unsigned, so a character above 127 gives the same value on platforms
        // where char is signed.
        for (unsigned char c : text) {
            Value ^= c;
            Value *= 1099511628211ull;
        }
        // A line break closes each text, so "ab" followed by "c" doesn't give the same print as
        // "a" followed by "bc".
        Value ^= '\n';
        Value *= 1099511628211ull;
    }
};

// Writes each record as its ID and cell, in row order: ID "a" at column 3, row 0 becomes "a@3,0 ".
// A record without an ID shows "?", and an empty slot is skipped here because RowText already
// marks it.
std::string Cells(const Creator::NextRow& row) {
    std::string text;
    for (const auto& segment : row)
        for (const BlockData& block : segment)
            for (const auto& record : block)
                if (record)
                    text += (record->ID ? *record->ID : std::string("?")) + "@" +
                            std::to_string(record->Position.x) + "," + std::to_string(record->Position.y) +
                            " ";
    return text;
}

// Adds a level's planned rows first, then the rows produced from the same rule, so a change in
// either step shows. From the level it reads only the difficulty, seed and density; steps and
// shape come as arguments. The order of the Add calls is part of the result.
void AddPlan(Fingerprint& print, const LevelData& level, int32_t steps, GridType shape) {
    const auto* attribute = Vesk::EnumExtension::GetCustomAttribute<Vesk::GridAttribute>(shape);
    ModifiedGrid grid(attribute->Column(), attribute->Row(), 1, Engine::Vector2(0, 0));
    grid.Initialize(shape);
    const auto bottom = grid.GetBottomCoords();
    const int32_t seed = level.Seed();
    CreatorRule rule(level.Difficulty, steps, bottom, seed);
    // The seed is read from a row's first entry, so every planned row must have at least one, even
    // if that is a gap.
    for (const auto& segment : rule.Datas())
        for (const auto& planned : segment)
            print.Add(Testing::PlannedText(planned) + " #" + std::to_string(planned.front().Seed));
    const DataSource sources = CreatorFactory::GetSources(level.ImageDensity, seed, PictureCount);
    for (const auto& row : CreatorFactory::GetNextDatas(rule, sources, steps, bottom, std::nullopt)) {
        print.Add(Testing::RowText(row));
        print.Add(Cells(row));
    }
}

class PlannedRowsGolden : public ::testing::Test {
protected:
    // The rate rows must be in place before any level is generated, because the difficulty drawn
    // for a level depends on them. The configuration is shared, so TearDown puts it back.
    void SetUp() override { UseTenRateRows(); }
    void TearDown() override { GameConfiguration::ResetForTests(); }
};

TEST_F(PlannedRowsGolden, GeneratedLevelsOneTo600RiseTheRowsTheyAlwaysRose) {
    const std::vector<uint64_t> expected = {
        5951304306870926173ull,  13641659407809690793ull, 16554785968237594876ull, 5681933545803385463ull,
        3251798455454821204ull,  13639568750051238384ull, 5948225533224666610ull,  11040481509722763734ull,
        10487081957827516467ull, 1367969806150947641ull,  4057867525903707470ull,  15332653054958715407ull,
    };
    std::vector<uint64_t> actual;
    for (int32_t first = 1; first <= 600; first += LevelsPerPrint) {
        Fingerprint print;
        for (int32_t id = first; id < first + LevelsPerPrint; ++id) {
            const LevelData level = RandomLevel::GetWithoutAsset(id);
            // The number of steps is taken from the level's first goal, which must be a
            // StepEndedGoal.
            const auto goal = std::dynamic_pointer_cast<StepEndedGoal>(level.Goals.front());
            AddPlan(print, level, goal->NumberOfSteps, level.GridType);
        }
        actual.push_back(print.Value);
    }
    // Lists the new values in the same form as the expected table; the text appears only when the
    // check fails.
    std::string listed;
    for (uint64_t value : actual)
        listed += std::to_string(value) + "ull, ";
    EXPECT_EQ(actual, expected) << listed;
}

struct LongLevel {
    GridType Shape;
    int32_t Difficulty;
    int32_t Steps;
    int32_t Seed;
    int32_t Density;
};

TEST_F(PlannedRowsGolden, LongLevelsRiseTheRowsTheyAlwaysRose) {
    const LongLevel levels[] = {
        {GridType::Grid9x7, 6, 120, 77, 6},      {GridType::Matryoshka, 7, 250, -31, 7},
        {GridType::Castle97, 8, 400, 123456, 5}, {GridType::Grid6x6, 9, 1000, 2, 8},
        {GridType::Smile97, 3, 333, -2, 4},
    };
    const std::vector<uint64_t> expected = {5649878478630604635ull, 9000652567445323294ull,
                                            5098447402255115048ull, 8332129823502655703ull,
                                            16932353439102659375ull};
    std::vector<uint64_t> actual;
    for (const LongLevel& l : levels) {
        LevelData level;
        // All the long levels can share one ID because each sets its own seed, and the rows depend
        // on that seed. Two of the seeds are negative, so the planner has to keep those stable
        // too.
        level.ID = 9000;
        level.Difficulty = l.Difficulty;
        level.ImageDensity = l.Density;
        level.SetSeed(l.Seed);
        Fingerprint print;
        AddPlan(print, level, l.Steps, l.Shape);
        actual.push_back(print.Value);
    }
    std::string listed;
    for (uint64_t value : actual)
        listed += std::to_string(value) + "ull, ";
    EXPECT_EQ(actual, expected) << listed;
}

} // namespace
