// A level's board end to end: built from hand-written records of every kind, shown with its dimmed
// preview rows, and a block dragged across free cells by the pointer on the fixed clock.
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/board/container/ItemFactory.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace BoardTesting;
using Engine::Vector3;

// The saved board: one record of every kind, each in its own cell (rows from the top).
constexpr const char* SavedBoard = R"([
  [[{"Type":1,"ID":"pair-0","Position":{"x":0,"y":4},"Asset":{"SpriteIndex":5}},
    {"Type":1,"ID":"pair-1","Position":{"x":1,"y":4},"Asset":{"SpriteIndex":5}}]],
  [[{"Type":2,"ID":"hrocket","Position":{"x":0,"y":5}}],
   [{"Type":3,"ID":"vrocket","Position":{"x":1,"y":5}}],
   [{"Type":4,"ID":"dynamite","Position":{"x":2,"y":5}}],
   [{"Type":12,"ID":"rainbow","Position":{"x":3,"y":5}}],
   [{"Type":6,"ID":"wood2","Position":{"x":4,"y":5},"Health":2}],
   [{"Type":7,"ID":"wood3","Position":{"x":5,"y":5},"Health":3}]],
  [[{"Type":16,"ID":"slide","Position":{"x":0,"y":6},"Asset":{"SpriteIndex":7}},
    {"Type":18,"ID":"slide-empty","Position":{"x":1,"y":6}}],
   [{"Type":17,"ID":"slide-ice","Position":{"x":2,"y":6},"Asset":{"SpriteIndex":8}},
    {"Type":19,"ID":"slide-ice-empty","Position":{"x":3,"y":6}}],
   [{"Type":14,"ID":"wide-ice","Position":{"x":4,"y":6},"Asset":{"SpriteIndex":9}},
    {"Type":15,"ID":"wide-ice-empty","Position":{"x":5,"y":6}}],
   [{"Type":5,"ID":"wood","Position":{"x":6,"y":6}}]],
  [[{"Type":10,"ID":"jail","Position":{"x":0,"y":7},"Asset":{"SpriteIndex":1}}],
   [{"Type":11,"ID":"vault","Position":{"x":1,"y":7},"Asset":{"SpriteIndex":2}}],
   [{"Type":21,"ID":"jail-ice","Position":{"x":2,"y":7},"Asset":{"SpriteIndex":3}}],
   [{"Type":20,"ID":"vault-ice","Position":{"x":3,"y":7},"Asset":{"SpriteIndex":4}}],
   [{"Type":15,"ID":"wide-l","Position":{"x":4,"y":7}},
    {"Type":13,"ID":"wide","Position":{"x":5,"y":7},"Asset":{"SpriteIndex":6}},
    {"Type":15,"ID":"wide-r","Position":{"x":6,"y":7}}]],
  [[{"Type":1,"ID":"a","Position":{"x":0,"y":8},"Asset":{"SpriteIndex":10}},
    {"Type":1,"ID":"b","Position":{"x":1,"y":8},"Asset":{"SpriteIndex":11}},
    {"Type":1,"ID":"c","Position":{"x":2,"y":8},"Asset":{"SpriteIndex":12}}],
   [{"Type":8,"ID":"ice","Position":{"x":3,"y":8},"Asset":{"SpriteIndex":13}}],
   [{"Type":9,"ID":"stone-l","Position":{"x":4,"y":8}},{"Type":9,"ID":"stone-r","Position":{"x":5,"y":8}}],
   [{"Type":22,"ID":"jelly","Position":{"x":6,"y":8}}]]
])";

// The rows to rise, one per step: a single bottom segment of seven cells.
constexpr const char* RisingRows = R"([
  [[[{"Type":1,"Asset":{"SpriteIndex":14}},{"Type":1,"Asset":{"SpriteIndex":14}}],[],
    [{"Type":8,"Asset":{"SpriteIndex":15}}],[{"Type":1,"Asset":{"SpriteIndex":16}},{"Type":1,"Asset":{"SpriteIndex":16}},
    {"Type":1,"Asset":{"SpriteIndex":16}}]]],
  [[[{"Type":10,"Asset":{"SpriteIndex":17}}],[{"Type":1,"Asset":{"SpriteIndex":18}}],
    [{"Type":9},{"Type":9}],[],[{"Type":1,"Asset":{"SpriteIndex":19}},{"Type":1,"Asset":{"SpriteIndex":19}}]]],
  [[[{"Type":15},{"Type":13,"Asset":{"SpriteIndex":20}},{"Type":15}],[{"Type":4}],
    [{"Type":1,"Asset":{"SpriteIndex":21}},{"Type":1,"Asset":{"SpriteIndex":22}},{"Type":1,"Asset":{"SpriteIndex":23}}]]],
  [[[{"Type":16,"Asset":{"SpriteIndex":24}},{"Type":18}],[{"Type":1,"Asset":{"SpriteIndex":25}}],[],
    [{"Type":11,"Asset":{"SpriteIndex":26}}],[{"Type":5},{"Type":6,"Health":2}]]],
  [[[{"Type":1,"Asset":{"SpriteIndex":27}}]]]
])";

class BoardDragTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        MainCamera().SetBackgroundColor(Engine::Color::FromBytes(0x2B, 0x3A, 0x55));
        _creator = MakeCreator(FramedGrid(std::vector<std::string>(9, "XXXXXXX"), 4), 4);
        _creator->Datas = Parse<std::vector<Creator::SavedRow>>(SavedBoard);
        _creator->NextDatas = Parse<std::vector<Creator::NextRow>>(RisingRows);
        _driver = Engine::GameObject::Create("GameMode")->AddComponent<BoardDriver>();
        _driver->Bind(_creator);
        _creator->Initialize(0);
        for (Item* item : _creator->GetItems())
            item->Show(); // the game mode shows the saved tiles
        RunSeconds(2);
    }

    std::string Occupancy(int32_t row) const {
        std::string cells;
        for (int32_t x = 0; x < 7; ++x)
            cells += _creator->FindItem(x, row) ? 'X' : '.';
        return cells;
    }

    Vector3 Cell(int32_t x, int32_t y) const { return CellPosition(*_creator, Coord(x, y)); }

    // Moves the pointer from one world point to another in small steps, one frame each.
    void DragPointer(Vector3 from, Vector3 to, int steps) {
        for (int i = 1; i <= steps; ++i)
            MoveTo(Vector3::Lerp(from, to, static_cast<float>(i) / steps));
    }

    Creator* _creator = nullptr;
    BoardDriver* _driver = nullptr;
};

TEST_F(BoardDragTest, EveryKindStandsInItsCell) {
    EXPECT_EQ(Occupancy(4), "XX.....");
    EXPECT_EQ(Occupancy(5), "XXXXXX.");
    EXPECT_EQ(Occupancy(6), "XXXXXXX");
    EXPECT_EQ(Occupancy(7), "XXXXXXX");
    EXPECT_EQ(Occupancy(8), "XXXXXXX");
    std::set<ItemType> kinds;
    for (Item* item : _creator->GetItems()) {
        EXPECT_TRUE(item->IsEnabled());
        EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 1) << item->ClassName();
        const Coord cell = _creator->GetCoord(item);
        const Engine::Vector2 centre = _creator->Grid().GetPosition(cell);
        EXPECT_FLOAT_EQ(item->GetTransform().Position().x, centre.x);
        EXPECT_FLOAT_EQ(item->GetTransform().Position().y, centre.y);
        EXPECT_EQ(item->Order(), Creator::ITEM_MAX_ORDER - cell.y);
        // Each record's own kind, as the saved board will store it again.
        kinds.insert(ItemFactory::GetData(*item)->Type());
        if (item->ID == "slide-empty") {
            EXPECT_EQ(ItemFactory::GetData(*item)->Type(), ItemType::Sliding);
        }
    }
    // Every kind but the x2/x3 woods and the empty sliding cells, which report their class's kind.
    EXPECT_EQ(kinds.size(), 18u);
    EXPECT_EQ(_creator->GetBlocks().size(), 20u);
    ASSERT_EQ(_creator->GetNextItems().size(), 6u + 6u + 7u + 6u);
    for (Item* item : _creator->GetNextItems())
        EXPECT_FALSE(item->IsEnabled());
}

TEST_F(BoardDragTest, ScreenshotShowsTilesInCellsAndDimmedPreviewRows) {
    RunFrames(1);
    SaveScreenshot("BoardWithPreviewRows");
    // A tile's frame is drawn at its cell's centre-top edge; a preview row's tile is faded.
    const SDL_Color board = PixelAt(Cell(0, 8) + Vector3(0, 0.4f, 0));
    const SDL_Color preview = PixelAt(Cell(0, 9) + Vector3(0, 0.4f, 0));
    const SDL_Color background = PixelAt(Cell(3, 0));
    EXPECT_TRUE(Testing::ColorNear(background, SDL_Color{0x2B, 0x3A, 0x55, 255}, 4));
    EXPECT_GT(board.r + board.g + board.b, preview.r + preview.g + preview.b + 60);
    EXPECT_GT(preview.r + preview.g + preview.b, background.r + background.g + background.b);
}

TEST_F(BoardDragTest, ABlockIsDraggedAcrossFreeCellsAndDropped) {
    const Vector3 start = Cell(0, 4) + Vector3(0.05f, 0.1f, 0);
    PressAt(start);
    ASSERT_TRUE(_driver->Drag().IsDrag());
    ASSERT_NE(_driver->Selection().Column(), nullptr);
    EXPECT_FLOAT_EQ(_driver->Drag().DragRangeX().max, Cell(6, 4).x);
    DragPointer(start, Cell(3, 4) + Vector3(0.1f, 0.1f, 0), 12);
    RunFrames(1);
    SaveScreenshot("BoardWhileDragging");
    Item* left = _creator->FindItem(0, 4); // still keyed where it was picked up
    ASSERT_NE(left, nullptr);
    EXPECT_FLOAT_EQ(left->GetTransform().Position().x, Cell(3, 4).x);
    EXPECT_FLOAT_EQ(left->GetTransform().Position().y, Cell(3, 4).y);
    EXPECT_NEAR(_driver->Selection().Column()->GetTransform().Position().x, (Cell(3, 4).x + Cell(4, 4).x) / 2,
                1e-4f);

    // Released far from the board: the release still reaches the pressed tile.
    ReleaseAt(Vector3(Cell(6, 0).x + 3, Cell(6, 0).y + 3, 0));
    ASSERT_EQ(_driver->Drops.size(), 1u);
    EXPECT_EQ(_driver->Drops[0].Tile, left);
    EXPECT_TRUE(_driver->Drops[0].Changed);
    EXPECT_EQ(Occupancy(4), "...XX..");
    EXPECT_EQ(_creator->FindItem(3, 4), left);
    EXPECT_EQ(_creator->GetCoord(left), Coord(3, 4));
    EXPECT_EQ(_driver->Selection().Column(), nullptr);
    EXPECT_FALSE(_driver->Drag().IsDrag());

    // Pushed past the last free cell, the block stops at the board's edge.
    const Vector3 again = Cell(4, 4);
    PressAt(again);
    DragPointer(again, Cell(6, 4) + Vector3(4, 0, 0), 10);
    ReleaseAt(Cell(6, 4) + Vector3(4, 0, 0));
    ASSERT_EQ(_driver->Drops.size(), 2u);
    EXPECT_TRUE(_driver->Drops[1].Changed);
    EXPECT_EQ(Occupancy(4), ".....XX");

    // A drag that ends where it began is no move.
    PressAt(Cell(5, 4));
    DragPointer(Cell(5, 4), Cell(5, 4) - Vector3(0.3f, 0, 0), 4);
    ReleaseAt(Cell(5, 4) - Vector3(0.3f, 0, 0));
    ASSERT_EQ(_driver->Drops.size(), 3u);
    EXPECT_FALSE(_driver->Drops[2].Changed);
    EXPECT_EQ(Occupancy(4), ".....XX");
}

TEST_F(BoardDragTest, APreviewTileCannotBePressed) {
    PressAt(Cell(0, 9));
    EXPECT_FALSE(_driver->Drag().IsDrag());
    ReleaseAt(Cell(0, 9));
    EXPECT_TRUE(_driver->Drops.empty());
}

TEST_F(BoardDragTest, ARiseBringsTheFirstPreviewRowIn) {
    _creator->GoUp();
    EXPECT_EQ(Occupancy(8), "XX.XXXX");
    for (Item* item : _creator->GetItemsInRow(8))
        EXPECT_TRUE(item->IsEnabled());
    EXPECT_EQ(_creator->GetNextItems().size(), 6u + 7u + 6u);
    EXPECT_EQ(_creator->Create(1).size(), 1u); // the fifth row joins the queue
}

} // namespace
