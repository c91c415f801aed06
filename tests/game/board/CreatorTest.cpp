// The board container: building the board and the preview rows, falls and rises, re-keying,
// look-ups, the forwarded events, and records from outside that it must not trust.
#include "game/board/container/CreatorItem.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/IDamageable.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/records/DefaultItemData.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace BoardTesting;

// Rows count downwards from the top: a fall raises y, a rise lowers it, and y = -1 lies above the
// board. The strings given to FramedGrid are written the same way, top row first, with a dot for a
// hole.
class CreatorTest : public BoardFixture {
protected:
    // One saved block of plain tiles in row y, from column x on.
    static BlockData Tiles(int32_t x, int32_t y, int count, const std::string& prefix = "t") {
        // The position in the record decides where a tile is rebuilt, so Tiles(1, 0, 3) fills
        // columns 1 to 3 of row 0. The IDs repeat the cell, as in "t2-0", which lets a test
        // recognise a tile after it has moved.
        BlockData block;
        for (int i = 0; i < count; ++i) {
            auto record = ItemData::Create(ItemType::Default);
            record->Position = Coord(x + i, y);
            record->ID = prefix + std::to_string(x + i) + "-" + std::to_string(y);
            block.push_back(record);
        }
        return block;
    }

    // A rising row of one segment with blocks of the given sizes (0: a gap).
    static Creator::NextRow Row(const std::vector<int>& blocks) {
        // The records get no position, since laying the row is what assigns the cells. Row({2, 0,
        // 1}) gives a block of two, an empty block for the gap and a block of one.
        std::vector<BlockData> segment;
        for (int size : blocks) {
            BlockData block;
            for (int i = 0; i < size; ++i)
                block.push_back(ItemData::Create(ItemType::Default));
            segment.push_back(block);
        }
        return {segment};
    }

    // Which cells of a row hold a tile: "XX.X".
    static std::string Occupancy(const Creator& creator, int32_t row) {
        // Asks FindItem, so tiles waiting in the preview rows are not counted, only those on the
        // board.
        std::string cells;
        for (int32_t x = 0; x < creator.Grid().Column(); ++x)
            cells += creator.FindItem(x, row) ? 'X' : '.';
        return cells;
    }

    // Works out the column from where the tile stands and not from the board's own keys, because
    // GetCoord knows nothing of preview tiles.
    static std::vector<int32_t> Columns(const Creator& creator, const std::vector<Item*>& items) {
        std::vector<int32_t> columns;
        for (Item* item : items)
            columns.push_back(creator.Grid().GetCoord(item->GetTransform().Position()).x);
        return columns;
    }
};

TEST_F(CreatorTest, ARowIsLaidFromItsSegmentsFirstCellWithGaps) {
    // The bottom row's only segment starts at column 2.
    Creator* creator = MakeCreator(FramedGrid({"XXXXXXX", "XXXXXXX", "..XXXXX"}, 1));
    // From column 2 on, the block of two takes columns 2 and 3, the gap takes 4 and the single
    // stands at 5.
    creator->NextDatas = {Row({2, 0, 1})};
    std::vector<Item*> row = creator->Create(0);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(Columns(*creator, row), (std::vector<int32_t>{2, 3, 5}));
    // Left and Right join tiles of the same block only. The single has no left neighbour, because
    // a gap separates it from the block.
    auto* first = dynamic_cast<AnchoredItem*>(row[0]);
    EXPECT_EQ(first->Right(), row[1]);
    EXPECT_EQ(dynamic_cast<AnchoredItem*>(row[1])->Left(), row[0]);
    EXPECT_EQ(dynamic_cast<AnchoredItem*>(row[2])->Left(), nullptr);
    for (Item* item : row) {
        EXPECT_FALSE(item->IsEnabled());
        // A tile's order is ITEM_MAX_ORDER less its row. The board has rows 0 to 2, so the preview
        // row below it is row 3.
        EXPECT_EQ(item->Order(), Creator::ITEM_MAX_ORDER - 3);
        EXPECT_EQ(creator->GetCoord(item), Coord::Default); // preview tiles are not on the board
    }
    // The tile stands at this position, yet a look-up by cell must not find it before a rise has
    // brought it in.
    EXPECT_EQ(creator->FindItem(2, 3), nullptr);
    EXPECT_EQ(creator->GetNextItems(), row);
}

TEST_F(CreatorTest, InitializeQueuesOnlyTheRowsThatRemain) {
    Creator* creator = MakeCreator(FramedGrid({"XXXX", "XXXX"}, 4), 4);
    // The sizes run 1, 2, 3, 4 and begin again, so the number of tiles tells which steps were
    // queued: step 8 has 8 % 4 + 1 = 1 tile and step 9 has 2.
    for (int step = 0; step < 10; ++step)
        creator->NextDatas.push_back(Row({step % 4 + 1}));
    creator->Initialize(8);
    std::vector<Item*> queued = creator->GetNextItems();
    // Steps 8 and 9: blocks of 1 and 2 tiles, in rows 2 and 3.
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(creator->Grid().GetCoord(queued[0]->GetTransform().Position()), Coord(0, 2));
    EXPECT_EQ(creator->Grid().GetCoord(queued[1]->GetTransform().Position()), Coord(0, 3));
    // Ten rows exist, so none remain from step 10 on. The queue of the first call must be gone as
    // well, not kept beside the new one.
    creator->Initialize(10);
    EXPECT_TRUE(creator->GetNextItems().empty());
}

TEST_F(CreatorTest, SavedBoardIsRebuiltInItsCellsAndLinked) {
    Creator* creator = MakeCreator(FramedGrid({"XXXXX", "XXXXX"}, 1));
    // Datas is a list of rows, each a list of blocks. The second row has two blocks with column 1
    // free between them, so they must not be linked.
    creator->Datas = {{Tiles(1, 0, 3)}, {Tiles(0, 1, 1), Tiles(2, 1, 2)}};
    creator->Initialize(0);
    EXPECT_EQ(Occupancy(*creator, 0), ".XXX.");
    EXPECT_EQ(Occupancy(*creator, 1), "X.XX.");
    Item* middle = creator->FindItem(2, 0);
    EXPECT_EQ(middle->GetGameObject().Name(), "t2-0");
    // Row 0 has the highest order, and each row further down has one less.
    EXPECT_EQ(middle->Order(), Creator::ITEM_MAX_ORDER);
    EXPECT_EQ(creator->GetCoord(middle), Coord(2, 0));
    EXPECT_EQ(creator->GetBlock(creator->FindItem(1, 0)).size(), 3u);
    EXPECT_EQ(creator->FindItem(2, 1)->GetGameObject().GetTransform().LocalScale().x, 0); // placed, not shown
}

// The block already stands on the bottom row. GoDown must report that nothing moved, since its
// result is how a caller learns whether the board changed.
TEST_F(CreatorTest, FallWhereNothingCanFallChangesNothing) {
    Creator* creator = MakeCreator(FramedGrid({"XXX", "XXX"}, 1));
    creator->Datas = {{Tiles(0, 1, 3)}};
    creator->Initialize(0);
    EXPECT_FALSE(creator->GoDown());
    EXPECT_EQ(Occupancy(*creator, 1), "XXX");
}

TEST_F(CreatorTest, ABlockFallsUntilOneOfItsCellsWouldLandInAHole) {
    // The hole is at column 1 of the bottom row. The block of three covers columns 0 to 2, so it
    // stops at row 2 as a whole, even though columns 0 and 2 are free below it. The single at
    // column 3 has nothing in its way and reaches row 3.
    Creator* creator = MakeCreator(FramedGrid({"XXXX", "XXXX", "XXXX", "X.XX"}, 1));
    creator->Datas = {{Tiles(0, 0, 3)}, {Tiles(3, 1, 1)}};
    creator->Initialize(0);
    EXPECT_TRUE(creator->GoDown());
    EXPECT_EQ(Occupancy(*creator, 0), "....");
    EXPECT_EQ(Occupancy(*creator, 2), "XXX.");
    EXPECT_EQ(Occupancy(*creator, 3), "...X");
    // The order follows the tile to its new row: two less than the top row's.
    EXPECT_EQ(creator->FindItem(1, 2)->Order(), Creator::ITEM_MAX_ORDER - 2);
}

TEST_F(CreatorTest, RiseBringsTheHeadRowInAndMovesTheQueueUp) {
    Creator* creator = MakeCreator(FramedGrid({"XXXX", "XXXX", "XXXX"}, 4), 4);
    for (int step = 0; step < 6; ++step)
        creator->NextDatas.push_back(Row({1}));
    creator->Initialize(0);
    std::vector<Item*> queued = creator->GetNextItems();
    // Six rows are to come, but only the four preview places are filled.
    ASSERT_EQ(queued.size(), 4u);
    const int32_t rows = creator->Grid().Row();

    creator->GoUp();
    EXPECT_TRUE(queued[0]->IsEnabled());
    EXPECT_EQ(creator->FindItem(0, rows - 1), queued[0]);
    // The head row is now the bottom row of the board, rows - 1, and 21 - rows is 20 - (rows - 1),
    // again the highest order less the row.
    EXPECT_EQ(queued[0]->Order(), 21 - rows);
    // Each waiting row moves up one place, from rows + k to rows + k - 1, and its order grows by
    // one. Its tiles stay disabled until their own rise.
    for (int k = 1; k < 4; ++k) {
        EXPECT_FALSE(queued[k]->IsEnabled());
        EXPECT_EQ(queued[k]->GetComponent<CreatorItem>()->Coord, Coord(0, rows + k - 1));
        EXPECT_EQ(queued[k]->Order(), 21 - rows - k);
    }
    // The rise has freed the last of the four preview places, and the new row is laid there, at
    // rows + 3, with order 20 - (rows + 3).
    std::vector<Item*> next = creator->Create(0 + 1);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(creator->Grid().GetCoord(next[0]->GetTransform().Position()), Coord(0, rows + 3));
    EXPECT_EQ(next[0]->Order(), 17 - rows);
}

TEST_F(CreatorTest, RiseWithNothingQueuedRaisesTheBoardAndBringsNothingIn) {
    Creator* creator = MakeCreator(FramedGrid({"XXX", "XXX"}, 1));
    creator->Datas = {{Tiles(0, 1, 2)}};
    creator->Initialize(0); // no rows to come: nothing is queued
    ASSERT_TRUE(creator->GetNextItems().empty());
    // The board rises whether or not a row waits below. The tiles go from row 1 to row 0 and leave
    // the bottom row empty.
    creator->GoUp();
    EXPECT_EQ(Occupancy(*creator, 0), "XX.");
    EXPECT_EQ(Occupancy(*creator, 1), "...");
    // The second rise carries them above row 0, so no cell of the board holds them any more.
    creator->GoUp();
    EXPECT_EQ(Occupancy(*creator, 0), "...");
}

TEST_F(CreatorTest, ATileRisenAboveTheBoardIsEnumeratedLast) {
    Creator* creator = MakeCreator(FramedGrid({"XX", "XX"}, 1));
    // After one rise "low" stands at (0, 0) and "top" at (1, -1). Sorting by y alone would list
    // "top" first, so the expected order shows that tiles above the board are put after those on
    // it.
    creator->Datas = {{Tiles(1, 0, 1, "top")}, {Tiles(0, 1, 1, "low")}};
    creator->Initialize(0);
    creator->GoUp();
    std::vector<Item*> items = creator->GetItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->ID, "low0-1");
    EXPECT_EQ(items[1]->ID, "top1-0");
    // Although it is above the board, the tile keeps its key and can be found there, so code that
    // ends the level can still reach it.
    EXPECT_EQ(creator->FindItem(1, -1), items[1]);
    EXPECT_EQ(creator->GetCoords().back(), Coord(1, -1));
}

TEST_F(CreatorTest, UpdateItemsReKeysByPositionAndForgetsDestroyedTiles) {
    Creator* creator = MakeCreator(FramedGrid({"XXXXXX", "XXXXXX"}, 1));
    creator->Datas = {{Tiles(0, 1, 2)}, {Tiles(5, 0, 1)}};
    creator->Initialize(0);
    Item* a = creator->FindItem(0, 1);
    Item* b = creator->FindItem(1, 1);
    // Moves the objects behind the creator's back. Its keys still name the old cells until
    // UpdateItems reads the positions again.
    a->GetTransform().SetPosition(CellPosition(*creator, Coord(3, 1)));
    b->GetTransform().SetPosition(CellPosition(*creator, Coord(4, 1)));
    // Destroyed at once and not at the end of the frame, so the re-key meets a key whose tile no
    // longer exists and has to drop it.
    Engine::DestroyImmediate(&creator->FindItem(5, 0)->GetGameObject());
    creator->UpdateItems();
    EXPECT_EQ(Occupancy(*creator, 1), "...XX.");
    EXPECT_EQ(Occupancy(*creator, 0), "......");
    EXPECT_EQ(creator->GetItems().size(), 2u);
    EXPECT_EQ(creator->GetCoord(a), Coord(3, 1));
}

// Tells apart three tiles: one only re-keyed, one with a listener of its own, and one that the
// board let go and then took back. What is checked is that each event is forwarded once, and in
// which order.
TEST_F(CreatorTest, ReKeyedTilesForwardTheirEventsOnceAndInTheOrderOfAFreshRegistration) {
    Creator* creator = MakeCreator(FramedGrid({"XXX"}, 1));
    BlockData block = Tiles(0, 0, 3);
    // Two points of health are needed: the hit below must take the tile to zero while it still
    // stands in its cell.
    block[2]->Health = 2;
    creator->Datas = {{block}};
    creator->Initialize(0);
    Item* plain = creator->FindItem(0, 0);
    Item* watched = creator->FindItem(1, 0);
    Item* sturdy = creator->FindItem(2, 0);
    std::vector<std::string> heard;
    creator->ItemDown.Add([&](Item* item, const CreatorItemEventArgs&) { heard.push_back("board " + *item->ID); });
    creator->ItemDestructed.Add(
        [&](Item* item, const CreatorItemEventArgs&) { heard.push_back("destructed " + *item->ID); });
    // Subscribes after Initialize, so at this moment the board's own handler comes first on this
    // tile.
    watched->Down.Add([&](Item*) { heard.push_back("watcher"); });

    // Health 0 lets the tile go; a re-key while it still stands in its cell takes it back.
    auto& damageable = dynamic_cast<IDamageable&>(*sturdy);
    // One point is left, and the hit takes it. The board reports the tile as destructed and stops
    // listening to it.
    damageable.SetHealth(1);
    damageable.TakeDamage(MatchedDamaging::Make());
    creator->UpdateItems();
    // The second call is what reveals a handler added without the old one being removed: each
    // press would then be heard twice.
    creator->UpdateItems();
    // Raises the events directly, without pointer input, so that only the forwarding is tested and
    // the order of the three tiles is fixed.
    plain->Down.Raise(plain);
    watched->Down.Raise(watched);
    sturdy->Down.Raise(sturdy);
    // The watcher subscribed after the board, and a re-key subscribes the board again, last.
    EXPECT_EQ(heard, (std::vector<std::string>{"destructed t2-0", "board t0-0", "watcher", "board t1-0",
                                               "board t2-0"}));
}

TEST_F(CreatorTest, ADestroyedTileReadsAsAnEmptyCellEverywhere) {
    Creator* creator = MakeCreator(FramedGrid({"XXX"}, 1));
    creator->Datas = {{Tiles(0, 0, 3)}};
    creator->Initialize(0);
    // There is no UpdateItems afterwards. Every look-up below has to notice by itself that the
    // tile behind the key is gone.
    Engine::DestroyImmediate(&creator->FindItem(1, 0)->GetGameObject());
    EXPECT_EQ(creator->FindItem(1, 0), nullptr);
    EXPECT_EQ(creator->GetItems().size(), 2u);
    EXPECT_EQ(creator->GetItemsInRow(0).size(), 2u);
    EXPECT_EQ(creator->GetBlocks().size(), 2u); // the block broke in two
    EXPECT_EQ(Occupancy(*creator, 0), "X.X");
}

TEST_F(CreatorTest, LookUpsOutsideTheBoardFindNothing) {
    Creator* creator = MakeCreator(FramedGrid({"XX", "XX"}, 1));
    creator->NextDatas = {Row({2})};
    creator->Initialize(0);
    // Row 2 is where the queued row waits, so this finds nothing because the board ends at row 1,
    // not because the place is empty.
    EXPECT_EQ(creator->FindItem(0, 2), nullptr);
    EXPECT_EQ(creator->FindItem(-1, 0), nullptr);
    // A queued tile has no cell on the board, and Coord::Default is how GetCoord says so.
    EXPECT_EQ(creator->GetCoord(creator->GetNextItems()[0]), Coord::Default);
    EXPECT_TRUE(creator->GetItemsInRow(2).empty());
    EXPECT_TRUE(creator->GetItemsInRow(-1).empty());
}

TEST_F(CreatorTest, BlocksAreListedOnceRowsFromTheTop) {
    Creator* creator = MakeCreator(FramedGrid({"XXXXX", "XXXXX"}, 1));
    // The bottom row is given first, so the order of the result must come from the cells and not
    // from Datas. Blocks "a" and "b" touch at columns 3 and 4 but must remain two blocks.
    creator->Datas = {{Tiles(1, 1, 3, "a"), Tiles(4, 1, 1, "b")}, {Tiles(0, 0, 2, "c")}};
    creator->Initialize(0);
    std::vector<std::vector<Item*>> blocks = creator->GetBlocks();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(Columns(*creator, blocks[0]), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Columns(*creator, blocks[1]), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Columns(*creator, blocks[2]), (std::vector<int32_t>{4}));
    // From a middle cell: itself, its Right chain, then its Left chain.
    EXPECT_EQ(Columns(*creator, creator->GetBlock(creator->FindItem(2, 1))), (std::vector<int32_t>{2, 3, 1}));
}

TEST_F(CreatorTest, HealthZeroIsForwardedOnceAndTheTileIsLetGo) {
    Creator* creator = MakeCreator(FramedGrid({"XX"}, 1));
    BlockData block = Tiles(0, 0, 1);
    // Two hits are needed, so the test can see that a hit which leaves health raises no event.
    block[0]->Health = 2;
    creator->Datas = {{block}};
    creator->Initialize(0);
    Item* tile = creator->FindItem(0, 0);
    // A rebuilt tile starts at scale zero, so it is shown and given half a second before it is
    // pressed.
    tile->Show();
    RunSeconds(0.5f);
    int destructed = 0, downs = 0;
    Coord where = Coord::Default;
    creator->ItemDestructed.Add([&](Item* item, const CreatorItemEventArgs& args) {
        EXPECT_EQ(item, tile);
        where = args.XY;
        ++destructed;
    });
    creator->ItemDown.Add([&](Item*, const CreatorItemEventArgs&) { ++downs; });
    auto& damageable = dynamic_cast<IDamageable&>(*tile);
    damageable.TakeDamage(MatchedDamaging::Make());
    EXPECT_EQ(destructed, 0);
    // The tile has one point of health left and still belongs to the board, so its press must be
    // forwarded.
    Press(tile->GetGameObject());
    Release(tile->GetGameObject());
    EXPECT_EQ(downs, 1);
    // This hit brings the health to zero. The event has to carry the tile's cell, because a
    // listener needs it to empty that cell.
    damageable.TakeDamage(MatchedDamaging::Make());
    EXPECT_EQ(destructed, 1);
    EXPECT_EQ(where, Coord(0, 0));
    // The game mode empties the cell; the tile destroys itself at the end of the frame.
    tile->Down.Raise(tile);
    // The count is still 1, as the board stopped listening when the health ran out. Only a later
    // re-key would make it listen again.
    EXPECT_EQ(downs, 1);
}

TEST_F(CreatorTest, PressReleaseAndClickCarryTheCellOfThePosition) {
    Creator* creator = MakeCreator(FramedGrid({"XXX", "XXX"}, 1));
    creator->Datas = {{Tiles(2, 1, 1)}};
    creator->Initialize(0);
    Item* tile = creator->FindItem(2, 1);
    tile->Show();
    RunSeconds(0.5f);
    std::vector<std::string> seen;
    // Makes one handler per event. The label is captured by value, since the parameter is gone
    // once note returns, while the list is captured by reference and outlives the handlers' use.
    auto note = [&](const char* what) {
        return [&seen, what](Item*, const CreatorItemEventArgs& args) {
            seen.push_back(what + args.XY.ToString());
        };
    };
    creator->ItemDown.Add(note("down "));
    creator->ItemUp.Add(note("up "));
    creator->ItemClick.Add(note("click "));
    // A single click raises all three events, in the order down, up, click, each with the same
    // cell.
    Click(tile->GetGameObject());
    EXPECT_EQ(seen, (std::vector<std::string>{"down Coord = X: 2, Y: 1", "up Coord = X: 2, Y: 1",
                                              "click Coord = X: 2, Y: 1"}));
}

TEST_F(CreatorTest, AddItemRefusesATakenCellAndOneOutsideTheBoard) {
    Creator* creator = MakeCreator(FramedGrid({"XX", "XX"}, 1));
    auto record = ItemData::Create(ItemType::Dynamite);
    record->Position = Coord(1, 1);
    Item* added = creator->AddItem(*record);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(creator->FindItem(1, 1), added);
    // A taken cell is an error of the caller and throws, whereas a cell off the board is only
    // logged and gives null. FAIL reports the missing exception and leaves the test.
    try {
        creator->AddItem(*record);
        FAIL() << "a taken cell was filled again";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "There is already an item in Coord.");
    }
    Testing::LogCapture log;
    // Column 2 is one past the last column of a board two cells wide.
    record->Position = Coord(2, 0);
    EXPECT_EQ(creator->AddItem(*record), nullptr);
    EXPECT_FALSE(log.Lines(Engine::LogLevel::Error).empty());
    // Neither refused call may leave anything behind, so the first tile is still the only one.
    EXPECT_EQ(creator->GetItems().size(), 1u);
}

TEST_F(CreatorTest, AskingForARowTheLevelLacksBuildsNothing) {
    Creator* creator = MakeCreator(FramedGrid({"XX"}, 1));
    // With one row to come, step 0 is the only valid one. Step 1 is just past the end, and -3
    // checks that a negative step is refused before it is used as an index.
    creator->NextDatas = {Row({1})};
    Testing::LogCapture log;
    EXPECT_TRUE(creator->Create(1).empty());
    EXPECT_TRUE(creator->Create(-3).empty());
    EXPECT_EQ(log.Lines(Engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(creator->GetNextItems().empty());
    // The refused calls must not have used up or blocked the row that exists.
    EXPECT_EQ(creator->Create(0).size(), 1u);
}

TEST_F(CreatorTest, ClearingDestroysEveryTileAtOnce) {
    Creator* creator = MakeCreator(FramedGrid({"XX", "XX"}, 1));
    creator->Datas = {{Tiles(0, 1, 2)}};
    creator->NextDatas = {Row({2})};
    creator->Initialize(0);
    // Clears both the board's tiles and the queued row. No frame runs before the check, so
    // destroying them at the end of the frame would leave children here.
    creator->Clear();
    EXPECT_EQ(creator->GetGameObject().ChildCount(), 0u);
    EXPECT_TRUE(creator->GetAllItems().empty());
}

// Records from level files and saved boards are outside data: a bad one is reported and skipped.
struct BadRecordCase {
    // Ends up in the test's name, so letters and digits only.
    const char* Name;
    const char* SavedBoard; // rows of blocks, as the saved board stores them
    const char* Cells;      // occupancy of the board's two rows afterwards, joined by '|'
    // A piece of the expected error, not the whole message, so that its other wording can change.
    const char* Logged;
};

// Takes the board helpers from CreatorTest and adds only the parameter, because TestWithParam
// would bring in a second test base class.
class CreatorBadSavedRecords : public CreatorTest, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(CreatorBadSavedRecords, AreSkippedWithAnError) {
    const BadRecordCase& c = GetParam();
    Creator* creator = MakeCreator(FramedGrid({"XXX", "XXX"}, 1));
    creator->Datas = Parse<std::vector<Creator::SavedRow>>(c.SavedBoard);
    // Opened after the parsing, so the one error counted below comes from building the board.
    Testing::LogCapture log;
    creator->Initialize(0);
    EXPECT_EQ(Occupancy(*creator, 0) + "|" + Occupancy(*creator, 1), c.Cells);
    std::vector<std::string> errors = log.Lines(Engine::LogLevel::Error);
    // Exactly one error: a bad record must be reported, but neither twice nor by the good records
    // around it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.Logged), std::string::npos) << errors[0];
}

// Each case pairs a bad record with what must survive. Column 3 is one past a board three cells
// wide, and the tile of the other block is still placed. When two records name one cell, the first
// keeps it and the second is the one reported. Pictures 36 and 35 stand on either side of the
// set's end, so only the first is refused, and the rest of its block is built. A record without a
// position is handled as one outside the board.
INSTANTIATE_TEST_SUITE_P(
    Creator, CreatorBadSavedRecords,
    ::testing::Values(
        BadRecordCase{"CellBeyondTheLastColumn",
                      R"([[[{"Type":1,"Position":{"x":3,"y":0}}],[{"Type":1,"Position":{"x":0,"y":0}}]]])",
                      "X..|...", "outside the 3 x 2 board"},
        BadRecordCase{"CellAboveTheBoard", R"([[[{"Type":1,"Position":{"x":1,"y":-1}}]]])", "...|...",
                      "outside"},
        BadRecordCase{"NoPositionAtAll", R"([[[{"Type":9}]]])", "...|...", "outside"},
        BadRecordCase{
            "CellTakenTwice",
            R"([[[{"Type":1,"ID":"a","Position":{"x":2,"y":1}}],[{"Type":9,"ID":"b","Position":{"x":2,"y":1}}]]])",
            "...|..X", "StoneItemData \"b\""},
        BadRecordCase{
            "PictureTheSetLacks",
            R"([[[{"Type":1,"Position":{"x":0,"y":1},"Asset":{"SpriteIndex":36}},{"Type":1,"Position":{"x":1,"y":1},"Asset":{"SpriteIndex":35}}]]])",
            "...|.X.", "picture 36 is not in the picture set"}),
    [](const ::testing::TestParamInfo<BadRecordCase>& info) { return std::string(info.param.Name); });

TEST_F(CreatorTest, SavedRecordInAHoleOfTheShapeIsSkippedWithAnError) {
    Creator* creator = MakeCreator(FramedGrid({"X.X", "XXX"}, 1));
    // One block of three records lies across the hole at (1, 0). Only the middle record is
    // dropped, while the outer two keep the cells they name and do not close up.
    creator->Datas = Parse<std::vector<Creator::SavedRow>>(
        R"([[[{"Type":1,"Position":{"x":0,"y":0}},{"Type":1,"Position":{"x":1,"y":0}},{"Type":1,"Position":{"x":2,"y":0}}]]])");
    Testing::LogCapture log;
    creator->Initialize(0);
    EXPECT_EQ(Occupancy(*creator, 0) + "|" + Occupancy(*creator, 1), "X.X|...");
    const std::vector<std::string> errors = log.Lines(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("(1, 0) is a hole of the board"), std::string::npos) << errors[0];
    // The cells on either side of the hole are no neighbours.
    EXPECT_EQ(dynamic_cast<AnchoredItem*>(creator->FindItem(0, 0))->Right(), nullptr);
}

TEST_F(CreatorTest, AddedRecordInAHoleOfTheShapeIsNotAdded) {
    Creator* creator = MakeCreator(FramedGrid({"X.X", "XXX"}, 1));
    auto record = ItemData::Create(ItemType::Stone);
    record->Position = Coord(1, 0);
    Testing::LogCapture log;
    // A hole is treated like a cell off the board: null and one error, with no exception, since no
    // other tile is in the way.
    EXPECT_EQ(creator->AddItem(*record), nullptr);
    EXPECT_EQ(creator->FindItem(1, 0), nullptr);
    EXPECT_EQ(log.Lines(Engine::LogLevel::Error).size(), 1u);
}

TEST_F(CreatorTest, RowRecordsBeyondTheirSegmentOrTheBoardsSegmentsAreSkipped) {
    // Two segments at the bottom: columns 0-1 and 3-4.
    Creator* creator = MakeCreator(FramedGrid({"XXXXX", "XX.XX"}, 1));
    // The first segment has two cells, so the third tile of this block has no place in it and must
    // not spill over the hole into column 3.
    creator->NextDatas = {Row({3})};
    // Becomes the entry of the second segment, which starts at column 3. A fault in the first
    // segment must not move it.
    creator->NextDatas[0].push_back({BlockData::Create(BlockType::DefaultSingle)});
    creator->NextDatas[0].push_back({BlockData::Create(BlockType::DefaultSingle)}); // a third segment
    Testing::LogCapture log;
    std::vector<Item*> row = creator->Create(0);
    EXPECT_EQ(Columns(*creator, row), (std::vector<int32_t>{0, 1, 3}));
    // One error is for the tile that did not fit its segment, the other for the segment that the
    // board does not have.
    EXPECT_EQ(log.Lines(Engine::LogLevel::Error).size(), 2u);
    // The cell cut off its block is not linked to anything beyond the segment.
    EXPECT_EQ(dynamic_cast<AnchoredItem*>(row[1])->Right(), nullptr);
}

} // namespace
