// The board in play written into the level record and read back by the next board: a level left
// half played comes back as it stood.
#include "game/board/records/DefaultItemData.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/TempPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace BoardTesting;

// The board container seen through the level record's interface. Each item's record here is its
// kind, identity and cell, the parts of a plain tile's record that a rebuilt board shows.
class CreatorView : public ICreator {
public:
    // Keeps a reference, not a copy, so the creator must outlive the view.
    explicit CreatorView(const Creator& creator) : _creator(creator) {}
    int32_t Column() const override { return _creator.Grid().Column(); }
    int32_t Row() const override { return _creator.Grid().Row(); }
    // Asked at any cell of a block, it returns the records of the whole block: for the three tiles
    // at x = 1 to 3 of row 0, both (1, 0) and (3, 0) give three records. A cell without an item
    // gives an empty list.
    std::vector<CreatorRecord> GetBlockRecords(int32_t x, int32_t y) const override {
        Item* item = _creator.FindItem(x, y);
        if (!item) return {};
        std::vector<CreatorRecord> records;
        for (Item* part : _creator.GetBlock(item)) {
            // Each part is written with its own cell, not with the x and y asked for, or all parts
            // of a block would be stored on one spot.
            const Coord cell = _creator.GetCoord(part);
            records.push_back({cell, Engine::Json{{"Type", 1},
                                                  {"ID", part->GetGameObject().Name()},
                                                  {"Position", {{"x", cell.x}, {"y", cell.y}}}}});
        }
        return records;
    }

private:
    const Creator& _creator;
};

class SavedBoardResumeTest : public BoardFixture {
protected:
    // The base fixture comes up first and goes down last; TearDown undoes the steps in reverse
    // order.
    void SetUp() override {
        BoardFixture::SetUp();
        GameConfiguration::SetInstanceForTests(std::make_unique<GameConfigurationData>());
        PlayerData::ResetForTests();
    }
    void TearDown() override {
        PlayerData::ResetForTests();
        GameConfiguration::ResetForTests();
        BoardFixture::TearDown();
    }

    // Makes one block of count tiles side by side from (x, y) to the right. The ID carries the
    // cell, so Tiles(2, 2, 2) gives "t2-2" and "t3-2".
    static BlockData Tiles(int32_t x, int32_t y, int count) {
        BlockData block;
        for (int i = 0; i < count; ++i) {
            auto record = ItemData::Create(ItemType::Default);
            record->Position = Coord(x + i, y);
            record->ID = "t" + std::to_string(x + i) + "-" + std::to_string(y);
            block.push_back(record);
        }
        return block;
    }
    // Writes row 0 first and closes each row with a bar, so a tile that slipped into another row
    // changes the text.
    static std::string Occupancy(const Creator& creator) {
        std::string cells;
        for (int32_t y = 0; y < creator.Grid().Row(); ++y) {
            for (int32_t x = 0; x < creator.Grid().Column(); ++x)
                cells += creator.FindItem(x, y) ? 'X' : '.';
            cells += '|';
        }
        return cells;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it is there for every
    // PlayerData call of the test.
    Testing::TempPrefsStore _store;
};

TEST_F(SavedBoardResumeTest, BoardWrittenIntoTheRecordIsRebuiltAsItStood) {
    const ModifiedGrid grid = FramedGrid({"XXXXX", "XXXXX", "XXXXX"}, 1);
    Creator* played = MakeCreator(grid);
    // One entry per row, each a list of blocks; the empty middle row must keep its place, or row 2
    // would come back as row 1.
    played->Datas = {{Tiles(1, 0, 3)}, {}, {Tiles(0, 2, 1), Tiles(2, 2, 2), Tiles(4, 2, 1)}};
    played->Initialize(0);

    PlayerData::UpdateLevelCreatorData(CreatorView(*played));
    PlayerData::SaveLevel();
    PlayerData::ResetForTests(); // the next run reads the stored record

    Creator* resumed = MakeCreator(grid);
    // The stored rows are JSON in board order; each goes through text into the row type that Datas
    // takes.
    for (const Engine::Json& row : PlayerData::Level().Layout().Items)
        resumed->Datas.push_back(Parse<Creator::SavedRow>(row.dump()));
    resumed->Initialize(0);
    EXPECT_EQ(Occupancy(*resumed), ".XXX.|.....|X.XXX|");
    EXPECT_EQ(resumed->GetBlock(resumed->FindItem(3, 0)).size(), 3u);
    EXPECT_EQ(resumed->GetBlock(resumed->FindItem(2, 2)).size(), 2u);
    // The tiles at x = 2, 3 and 4 touch, yet come back as a block of two and a single: block
    // borders are restored, not worked out from neighbours.
    EXPECT_EQ(resumed->GetBlock(resumed->FindItem(4, 2)).size(), 1u);
    EXPECT_EQ(resumed->FindItem(3, 2)->GetGameObject().Name(), "t3-2");
}

} // namespace
