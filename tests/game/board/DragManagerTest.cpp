// Dragging a block along its row: the travel range, the pull onto cells, the landing and its
// report, drawing order, and the selection column and shadow.
#include "engine/anim/MeshFilter.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/items/DraggableItem.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace BoardTesting;
using Engine::Vector3;

// Puts blocks in the last row of a board and drags them with simulated pointer moves. Board has to
// run first in each test, because the other helpers read the _creator it sets.
class DragManagerTest : public BoardFixture {
protected:
    // A board of one row per mask string with blocks of plain tiles: "AA.B.." puts a two-cell
    // block in columns 0-1 and a single tile in column 3 of the last row.
    Creator* Board(const std::vector<std::string>& mask, const std::string& blocks) {
        _creator = MakeCreator(FramedGrid(mask, 0));
        const int32_t row = _creator->Grid().Row() - 1;
        std::vector<BlockData> saved;
        for (size_t x = 0; x < blocks.size(); ++x) {
            if (blocks[x] == '.') continue;
            // A new block starts where the letter differs from its left neighbour, so "AAB" and
            // "A.A" both give two blocks. The x == 0 check keeps the look to the left inside the
            // string.
            if (x == 0 || blocks[x - 1] != blocks[x]) saved.emplace_back();
            auto record = ItemData::Create(ItemType::Default);
            record->Position = Coord(static_cast<int32_t>(x), row);
            saved.back().push_back(record);
        }
        _creator->Datas = {saved};
        _creator->Initialize(0);
        for (Item* item : _creator->GetItems())
            item->Show();
        RunSeconds(0.3f);
        return _creator;
    }

    // The predicate reports a cell as taken when an item is found there, which is what ends the
    // range at other blocks. It holds the creator pointer itself, so the creator has to outlive
    // the manager.
    std::unique_ptr<DragManager> Game() {
        Creator* creator = _creator;
        auto drag = std::make_unique<DragManager>(
            creator->Grid(), DragManager::Direction::Horizontal,
            [creator](Coord c) { return creator->FindItem(c.x, c.y) != nullptr; });
        drag->IsTopMost = false;
        return drag;
    }

    // With no predicate, occupied cells do not limit the range. IsTopMost keeps its default, under
    // which the dragged block is lifted in the drawing order.
    std::unique_ptr<DragManager> Editor() {
        auto drag = std::make_unique<DragManager>(_creator->Grid(), DragManager::Direction::All, nullptr);
        drag->SnapFactor = 0.5f;
        return drag;
    }

    // The lookup does not follow the transform: during a drag, a tile that has moved is still
    // found under its starting column.
    Item* At(int32_t x) { return _creator->FindItem(x, _creator->Grid().Row() - 1); }
    float X(int32_t column) const {
        return _creator->Grid().GetPosition(Coord(column, _creator->Grid().Row() - 1)).x;
    }
    Vector3 Cell(int32_t column) const {
        return CellPosition(*_creator, Coord(column, _creator->Grid().Row() - 1));
    }
    // The pointer goes there (no press), and the frame runs.
    void Point(Vector3 world) {
        Engine::Input::InjectPointerMoveAtWorld(world);
        RunFrames(1);
    }

    Creator* _creator = nullptr;
};

TEST_F(DragManagerTest, RangeRunsOverTheFreeCellsOnBothSides) {
    Board({"XXXXXX"}, "A.BB..");
    auto drag = Game();
    Point(Cell(2));
    drag->Start(At(2));
    ASSERT_TRUE(drag->IsDrag());
    EXPECT_EQ(drag->DragingItems().size(), 2u);
    // The range bounds the whole block, not the pressed tile: its left tile may go down to column
    // 1, next to A, and its right tile up to column 5, the edge.
    EXPECT_FLOAT_EQ(drag->DragRangeX().min, X(1));
    EXPECT_FLOAT_EQ(drag->DragRangeX().max, X(5));
}

TEST_F(DragManagerTest, AHoleStopsTheRangeLikeAnOccupiedCell) {
    Board({"XXXXXX", "X.XX.X"}, "..A...");
    auto game = Game();
    Point(Cell(2));
    game->Start(At(2));
    // Columns 1 and 4 of the last row are holes, so the tile in column 2 can reach only column 3,
    // although column 5 beyond the hole is playable.
    EXPECT_FLOAT_EQ(game->DragRangeX().min, X(2));
    EXPECT_FLOAT_EQ(game->DragRangeX().max, X(3));
    game->Stop();
}

TEST_F(DragManagerTest, WithoutAPredicateOnlyHolesAndEdgesStopTheRange) {
    Board({"XXXXXX"}, "A.BB.C");
    auto editor = Editor();
    Point(Cell(2));
    editor->Start(At(2));
    EXPECT_FLOAT_EQ(editor->DragRangeX().min, X(0));
    EXPECT_FLOAT_EQ(editor->DragRangeX().max, X(5));
}

TEST_F(DragManagerTest, FarLeftKeepsTheLeftTileExactlyAtTheRangesEnd) {
    Board({"XXXXXX"}, "A..BB.");
    auto drag = Game();
    Point(Cell(4) + Vector3(0.1f, 0, 0));
    drag->Start(At(4));
    Point(Cell(0) - Vector3(20, 0, 0));
    drag->Update();
    // The block stops as a unit: with A in column 0, its left tile ends in column 1 and the
    // pressed right tile in column 2, still one cell apart.
    EXPECT_FLOAT_EQ(At(3)->GetTransform().Position().x, X(1));
    EXPECT_FLOAT_EQ(At(4)->GetTransform().Position().x, X(2));
    Point(Cell(5) + Vector3(20, 0, 0));
    drag->Update();
    EXPECT_FLOAT_EQ(At(4)->GetTransform().Position().x, X(5));
}

TEST_F(DragManagerTest, APointerNearACellPullsTheTileOntoIt) {
    Board({"XXXXXX"}, "A.....");
    auto drag = Game();
    Point(Cell(0));
    drag->Start(At(0));
    Point(Cell(2) + Vector3(0.15f, 0, 0));
    // The pull works from where the tile is: the first frame brings it near, the next onto the cell.
    drag->Update();
    drag->Update();
    EXPECT_FLOAT_EQ(At(0)->GetTransform().Position().x, X(2));
    // A pointer 0.15 from the centre was pulled onto the cell; 0.25 is outside the pull, so the
    // tile follows the pointer freely again.
    Point(Cell(2) + Vector3(0.25f, 0, 0));
    drag->Update();
    EXPECT_NEAR(At(0)->GetTransform().Position().x, X(2) + 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(At(0)->GetTransform().Position().y, Cell(0).y); // horizontal only
}

// One release of the block in columns 1-2, pressed on its left tile. Lands is the column where
// that pressed tile ends, and Changed says whether it differs from column 1.
struct ReleaseCase {
    const char* Name;
    float Travel; // cells to the right
    int32_t Lands;
    bool Changed;
};

class DragRelease : public DragManagerTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(DragRelease, LandsOnTheNearestCellAndReportsAChange) {
    const ReleaseCase& c = GetParam();
    Board({"XXXXXX"}, ".AA...");
    auto drag = Game();
    std::vector<std::pair<Item*, bool>> drops;
    drag->Dropped.Add([&](Item* item, bool changed) { drops.emplace_back(item, changed); });
    Item* pressed = At(1);
    Item* other = At(2);
    Point(Cell(1));
    drag->Start(pressed);
    Point(Cell(1) + Vector3(c.Travel, 0, 0));
    drag->Update();
    drag->Stop();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].first, pressed);
    EXPECT_EQ(drops[0].second, c.Changed);
    EXPECT_FLOAT_EQ(pressed->GetTransform().Position().x, X(c.Lands));
    EXPECT_FLOAT_EQ(other->GetTransform().Position().x, X(c.Lands + 1));
    EXPECT_FALSE(drag->IsDrag());
    EXPECT_TRUE(drag->DragingItems().empty());
    drag->Stop(); // no drag runs: nothing more
    EXPECT_EQ(drops.size(), 1u);
}

// A travel of 0.4 puts the pressed tile at 1.4, which rounds back to 1; 0.6 gives 1.6 and so 2;
// -0.45 gives 0.55, again 1. A travel of 9 is cut by the range: the right tile stops in column 5,
// so the pressed one lands in 4.
INSTANTIATE_TEST_SUITE_P(DragManager, DragRelease,
                         ::testing::Values(ReleaseCase{"BackWhenUnderHalfACell", 0.4f, 1, false},
                                           ReleaseCase{"OnWhenOverHalfACell", 0.6f, 2, true},
                                           ReleaseCase{"TwoCellsOn", 2.1f, 3, true},
                                           ReleaseCase{"BackTheOtherWay", -0.45f, 1, false},
                                           ReleaseCase{"ClampedAtTheEdge", 9, 4, true}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST_F(DragManagerTest, AReleaseHalfwayBetweenCellsKeepsTheBlockWhole) {
    Board({"XXXXXXX"}, "AAA....");
    auto drag = Game();
    Point(Cell(0));
    std::vector<Item*> block{At(0), At(1), At(2)};
    drag->Start(block[1]);
    // Every tile exactly halfway: alone, each would round to the even cell, two of them onto one.
    for (size_t i = 0; i < block.size(); ++i)
        block[i]->GetTransform().SetPosition(Cell(static_cast<int32_t>(i)) + Vector3(0.5f, 0, 0));
    // No Update runs after the tiles are moved, so Stop works from their transforms. The pressed
    // tile goes from 1.5 to 2, and the others keep their distance from it, landing in 1 and 3.
    drag->Stop();
    const float first = block[0]->GetTransform().Position().x;
    EXPECT_FLOAT_EQ(block[1]->GetTransform().Position().x - first, 1);
    EXPECT_FLOAT_EQ(block[2]->GetTransform().Position().x - first, 2);
    EXPECT_EQ(_creator->Grid().GetCoord(block[1]->GetTransform().Position()).x,
              2); // the pressed tile's own cell
}

TEST_F(DragManagerTest, TheEditorLiftsTheBlockWhileTheGameDoesNot) {
    Board({"XXXXXX"}, "AA....");
    const int32_t order = At(0)->Order();
    auto editor = Editor();
    Point(Cell(0));
    editor->Start(At(0));
    // The whole block is lifted, including the tile that was not pressed. Stop has to take the
    // same amount off again, or the order would grow with every drag.
    EXPECT_EQ(At(0)->Order(), order + DragManager::ORDER);
    EXPECT_EQ(At(1)->Order(), order + DragManager::ORDER);
    editor->Stop();
    EXPECT_EQ(At(0)->Order(), order);
    auto game = Game();
    game->Start(At(0));
    EXPECT_EQ(At(0)->Order(), order);
}

TEST_F(DragManagerTest, ATileThatIsNotDraggableStartsNoDrag) {
    Board({"XXXX"}, "A...");
    Engine::DestroyImmediate(At(0)->GetComponent<DraggableItem>());
    auto drag = Game();
    int drops = 0;
    drag->Dropped.Add([&](Item*, bool) { ++drops; });
    Point(Cell(0));
    drag->Start(At(0));
    EXPECT_FALSE(drag->IsDrag());
    drag->Stop();
    EXPECT_EQ(drops, 0);
}

TEST_F(DragManagerTest, SelectionColumnCoversTheBlockAndTheBoardsHeight) {
    Creator* creator = Board({"XXXXXX", "XXXXXX", "XXXXXX"}, ".AAA..");
    SelectionManager selection(creator->Grid());
    // The tiles are listed by column as 3, 1, 2, so the middle and the width have to come from
    // their positions and not from the first and last entries.
    std::vector<Item*> block{At(3), At(1), At(2)};
    selection.Select(block);
    ASSERT_NE(selection.Column(), nullptr);
    ASSERT_NE(selection.Shadow(), nullptr);
    EXPECT_FLOAT_EQ(selection.Column()->GetTransform().Position().x, X(2));
    const auto& mesh = selection.Column()->GetComponent<Engine::MeshFilter>()->GetMesh();
    ASSERT_NE(mesh, nullptr);
    const float top = creator->Grid().GetPosition(Coord(0, 0)).y + 0.5f;
    const float bottom = creator->Grid().GetPosition(Coord(5, 2)).y - 0.5f;
    // Here x is measured from the column's own centre: three cells wide, so 1.5 to each side. The
    // height spans all three rows, not just the block's own.
    EXPECT_EQ(mesh->Vertices,
              (std::vector<Vector3>{{-1.5f, bottom, 0}, {1.5f, bottom, 0}, {-1.5f, top, 0}, {1.5f, top, 0}}));
    EXPECT_EQ(mesh->Triangles, (std::vector<int>{0, 2, 1, 2, 3, 1}));
    EXPECT_EQ(mesh->Problem(), "");
    auto* shadow = selection.Shadow()->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(shadow->GetSprite(), nullptr);
    EXPECT_EQ(shadow->GetSprite()->Name(), "Shadow3");
    EXPECT_FLOAT_EQ(selection.Shadow()->GetTransform().Position().x, X(2));

    for (Item* item : block)
        item->GetTransform().SetPosition(item->GetTransform().Position() + Vector3(1, 0, 0));
    selection.Update();
    EXPECT_FLOAT_EQ(selection.Column()->GetTransform().Position().x, X(3));
    EXPECT_FLOAT_EQ(selection.Shadow()->GetTransform().Position().x, X(2)); // stays where it was picked up

    // The Ref turns null only when the object itself is destroyed, so this catches an Unselect
    // that merely forgets its pointer and leaves the column on the board.
    Engine::Ref<Engine::GameObject> column(selection.Column());
    selection.Unselect();
    EXPECT_EQ(column.Get(), nullptr);
    EXPECT_EQ(selection.Shadow(), nullptr);
}

TEST_F(DragManagerTest, SelectingNothingShowsNothing) {
    Creator* creator = Board({"XX"}, "..");
    SelectionManager selection(creator->Grid());
    // An empty selection has no tiles to take a middle or a width from, so neither object may be
    // made.
    selection.Select({});
    EXPECT_EQ(selection.Column(), nullptr);
    EXPECT_EQ(selection.Shadow(), nullptr);
}

} // namespace
