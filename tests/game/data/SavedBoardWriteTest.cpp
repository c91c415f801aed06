/*
 * Checks how the board in play is turned into the saved level layout and read back. A fake creator
 * stands in for the board and answers block queries cell by cell;
 * PlayerData::UpdateLevelCreatorData walks it and fills the layout. SaveLevel then stores the
 * level, and ResetForTests makes the next access start from the store. The last test covers the
 * JSON form of a single layout item by itself.
 */
#include "game/data/progress/PlayerData.h"

#include "engine/json/Json.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/LayoutItemData.h"
#include "tests/game/data/RecordStoreFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Vesk::Quillo;
using Vesk::Coord;

// A board of blocks by cell, answering as the board container does: every cell of a block gives
// the whole block, the cell asked for first, then the cells to its right, then those to its left.
class FakeCreator : public ICreator {
public:
    FakeCreator(int32_t columns, int32_t rows) : _columns(columns), _rows(rows) {}

    // A block of width cells from (x, y), each item a record naming its cell.
    void AddBlock(int32_t x, int32_t y, int32_t width) {
        // The full cell list is stored under each of its cells, so a query at any of them finds
        // the whole block. A later block on the same cell would replace the earlier entry for that
        // cell.
        std::vector<Coord> cells;
        for (int32_t i = 0; i < width; ++i)
            cells.emplace_back(x + i, y);
        for (Coord cell : cells)
            _blocks[{cell.x, cell.y}] = cells;
    }

    int32_t Column() const override { return _columns; }
    int32_t Row() const override { return _rows; }
    // An empty cell gives an empty list. For a block on x 0 to 2 asked at x 1, the records come as
    // 1, 2, 0: the asked cell, those to the right going outward, then those to the left going
    // outward. A writer that wants left-to-right order must therefore start at the leftmost cell.
    std::vector<CreatorRecord> GetBlockRecords(int32_t x, int32_t y) const override {
        ++Asked;
        auto found = _blocks.find({x, y});
        if (found == _blocks.end()) return {};
        std::vector<CreatorRecord> records{Record({x, y})};
        for (Coord cell : found->second)
            if (cell.x > x) records.push_back(Record(cell));
        for (auto cell = found->second.rbegin(); cell != found->second.rend(); ++cell)
            if (cell->x < x) records.push_back(Record(*cell));
        return records;
    }

    // Counts queries, including those for empty cells. It is mutable because the interface makes
    // GetBlockRecords const.
    mutable int Asked = 0;

private:
    static CreatorRecord Record(Coord cell) {
        return {cell, Engine::Json::parse("{\"Type\":1,\"Position\":{\"x\":" + std::to_string(cell.x) +
                                          ",\"y\":" + std::to_string(cell.y) + "}}")};
    }

    int32_t _columns;
    int32_t _rows;
    std::map<std::pair<int32_t, int32_t>, std::vector<Coord>> _blocks;
};

class SavedBoardWriteTest : public Testing::RecordStoreFixture {
protected:
    void SetUp() override {
        RecordStoreFixture::SetUp();
        // Uses a default-constructed configuration in place of whatever instance was there, so the
        // expected layouts do not depend on packaged settings.
        GameConfiguration::SetInstanceForTests(std::make_unique<GameConfigurationData>());
    }
};

// The nesting is rows, then blocks, then cells. Row 0 has a block of two and a block of one, with
// the empty cell at x 2 leaving no trace; row 1 is an empty list, which keeps row 2 in its place.
constexpr const char* Board3Rows =
    R"({"Items":[)"
    R"([[{"Type":1,"Position":{"x":0,"y":0}},{"Type":1,"Position":{"x":1,"y":0}}],[{"Type":1,"Position":{"x":3,"y":0}}]],)"
    R"([],)"
    R"([[{"Type":1,"Position":{"x":1,"y":2}}],[{"Type":1,"Position":{"x":2,"y":2}},{"Type":1,"Position":{"x":3,"y":2}}]]]})";

TEST_F(SavedBoardWriteTest, BoardIsWrittenRowByRowWithEveryBlockOnceLeftToRight) {
    FakeCreator board(4, 3);
    board.AddBlock(0, 0, 2);
    board.AddBlock(3, 0, 1);
    board.AddBlock(1, 2, 1);
    board.AddBlock(2, 2, 2);
    // Row 0 is asked at x 0, 2 and 3, row 1 at all four cells and row 2 at x 0, 1 and 2, which
    // makes 3 + 4 + 3 = 10 queries.
    PlayerData::UpdateLevelCreatorData(board);
    EXPECT_EQ(Engine::ToJsonText(PlayerData::Level().Layout()), Board3Rows);
    // The second cell of a block is not asked again: 4 + 4 + 4 cells less the two skipped.
    EXPECT_EQ(board.Asked, 10);
}

TEST_F(SavedBoardWriteTest, WrittenBoardReplacesTheOldOneAndIsWhatTheNextRunResumesFrom) {
    // A full one-row board goes in first. If the second update appended instead of replacing, its
    // block of four would show up in the final text.
    FakeCreator first(4, 1);
    first.AddBlock(0, 0, 4);
    PlayerData::UpdateLevelCreatorData(first);

    FakeCreator board(4, 3);
    board.AddBlock(0, 0, 2);
    board.AddBlock(3, 0, 1);
    board.AddBlock(1, 2, 1);
    board.AddBlock(2, 2, 2);
    PlayerData::UpdateLevelCreatorData(board);
    PlayerData::SaveLevel();

    // Drops the level held in memory, so the comparison below sees what SaveLevel stored and not
    // the object just updated.
    PlayerData::ResetForTests();
    EXPECT_EQ(Engine::ToJsonText(PlayerData::Level().Layout()), Board3Rows);
}

TEST_F(SavedBoardWriteTest, EmptyBoardGivesAnEmptyEntryForEveryRow) {
    FakeCreator board(5, 2);
    PlayerData::UpdateLevelCreatorData(board);
    // The two entries come from the board's row count, not from blocks found, so the layout keeps
    // its height even with nothing on it.
    EXPECT_EQ(Engine::ToJsonText(PlayerData::Level().Layout()), R"({"Items":[[],[]]})");
}

TEST_F(SavedBoardWriteTest, ShortItemRecordStartsWithoutACellAndRoundTrips) {
    LayoutItemData item;
    // A new item sits at (-1, -1), outside the board, so it cannot be mistaken for one at cell (0,
    // 0).
    EXPECT_EQ(item.Position, Coord::Default);
    EXPECT_EQ(Engine::ToJsonText(item), R"({"Type":0,"SpriteIndex":0,"Position":{"x":-1,"y":-1}})");
    LayoutItemData read;
    ASSERT_TRUE(Engine::FromJsonText(R"({"Type":8,"SpriteIndex":3,"Position":{"x":2,"y":5}})", read));
    EXPECT_EQ(static_cast<int32_t>(read.Type), 8);
    EXPECT_EQ(read.SpriteIndex, 3);
    EXPECT_EQ(read.Position, Coord(2, 5));
}

} // namespace
