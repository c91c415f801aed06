// The board background and the grids it is built on, without a display: cell objects, their
// colours and positions, the factory, tear-down, and the grids' shared framing.
#include "game/board/layout/GridLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/layout/BoardFraming.h"
#include "game/board/layout/CellTemplate.h"
#include "game/board/layout/GridLayoutFactory.h"
#include "game/board/layout/LayoutSettings.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::SpriteRenderer;
using Engine::Vector2;
using Vesk::Coord;
using Vesk::Quillo::BoardFraming;
using Vesk::Quillo::CellTemplate;
using Vesk::Quillo::GridLayout;
using Vesk::Quillo::GridLayoutFactory;
using Vesk::Quillo::GridType;
using Vesk::Quillo::LayoutSettings;
using Vesk::Quillo::ModifiedGrid;
using Vesk::Quillo::Padding;

const Padding GamePadding(1.75f, 0.65f, 1.75f, 0.65f); // the level controller's defaults

class GridLayoutTest : public Testing::WorldFixture {
protected:
    // The layout settings are static and would carry one test's framing into the next, so they are
    // reset here before the world itself is torn down.
    void TearDown() override {
        LayoutSettings::ResetForTests();
        WorldFixture::TearDown();
    }

    // Takes columns before rows, the reverse of the order in names such as Heart67, which is
    // passed as 7, 6. Initialize then loads the shape's mask, which the playable-cell checks rely
    // on.
    static ModifiedGrid ShapeGrid(GridType type, int32_t columns, int32_t rows) {
        ModifiedGrid grid(columns, rows, 1, Vector2(0.5f, -1.0f));
        grid.Initialize(type);
        return grid;
    }

    // Each cell object by the board cell its position names.
    static std::map<std::pair<int32_t, int32_t>, GameObject*> CellsByCoord(const GridLayout& layout) {
        // Keyed by a plain pair because std::map needs an ordering for its keys, and a pair brings
        // one.
        std::map<std::pair<int32_t, int32_t>, GameObject*> cells;
        const GameObject& object = layout.GetGameObject();
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            GameObject* cell = object.Child(i);
            const Coord c = layout.Grid()->GetCoord(cell->GetTransform().Position());
            // emplace refuses a key that is already there, so a second object on the same board
            // cell is reported here and the map keeps the first one.
            EXPECT_TRUE(cells.emplace(std::make_pair(c.x, c.y), cell).second)
                << "two cells on " << c.ToString();
        }
        return cells;
    }
};

// The alpha follows the parity of x + y: an even sum gives 0.2 and an odd one 0.4. So (5, 5), with
// sum 10, is 0.2, and its neighbour (4, 5), with sum 9, is 0.4.
TEST_F(GridLayoutTest, CheckerboardOfAFullRectangle) {
    GridLayout* layout = GridLayoutFactory::Create(ShapeGrid(GridType::Grid6x6, 6, 6));
    auto cells = CellsByCoord(*layout);
    ASSERT_EQ(cells.size(), 36u);
    const struct {
        Coord cell;
        float alpha;
    } cases[] = {{Coord(0, 0), 0.2f},
                 {Coord(1, 0), 0.4f},
                 {Coord(0, 1), 0.4f},
                 {Coord(5, 5), 0.2f},
                 {Coord(4, 5), 0.4f}};
    for (const auto& c : cases) {
        // at() throws when the cell has no object, which fails the test instead of handing on a
        // null pointer.
        GameObject* cell = cells.at({c.cell.x, c.cell.y});
        auto* renderer = cell->GetComponent<SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetColor(), Engine::Color(1, 1, 1, c.alpha)) << c.cell.ToString();
    }
}

TEST_F(GridLayoutTest, CellsOnlyOnPlayableCellsAtTheirPositions) {
    const ModifiedGrid grid = ShapeGrid(GridType::Heart67, 7, 6);
    GridLayout* layout = GridLayoutFactory::Create(grid);
    auto cells = CellsByCoord(*layout);
    EXPECT_EQ(cells.size(), 27u); // the heart's playable cells
    for (int32_t y = 0; y < grid.Row(); ++y)
        for (int32_t x = 0; x < grid.Column(); ++x) {
            const Coord c(x, y);
            auto found = cells.find({x, y});
            // Checks both directions at once: a playable cell without an object fails, and so does
            // an object on a cell outside the shape.
            ASSERT_EQ(found != cells.end(), grid.IsValid(c)) << c.ToString();
            if (found == cells.end()) continue;
            const Engine::Vector3 position = found->second->GetTransform().Position();
            EXPECT_EQ(position.XY(), grid.GetPosition(c)) << c.ToString();
            EXPECT_EQ(position.z, 0.0f);
        }
}

TEST_F(GridLayoutTest, CellsSitBehindTheTiles) {
    GridLayout* layout = GridLayoutFactory::Create(ShapeGrid(GridType::Grid6x6, 6, 6));
    auto* renderer = layout->GetGameObject().Child(0)->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The first check ties the renderer to the template's constant. The second guards the
    // constant's value, which has to stay below 6, the order of a tile on row 14.
    EXPECT_EQ(renderer->SortingOrder(), CellTemplate::SortingOrder);
    // Below every tile: tile orders are 20 - row, down to row 14 on the tallest framed board.
    EXPECT_LT(renderer->SortingOrder(), 20 - 14);
    ASSERT_NE(renderer->GetSprite(), nullptr) << "the generated Cell sprite did not load";
    EXPECT_FLOAT_EQ(renderer->GetSprite()->Size().x, 1.0f);
    EXPECT_FLOAT_EQ(renderer->GetSprite()->Size().y, 1.0f);
}

TEST_F(GridLayoutTest, FactoryNamesTheObjectAndKeepsTheGrid) {
    const ModifiedGrid grid = ShapeGrid(GridType::Cube77, 7, 7);
    GridLayout* layout = GridLayoutFactory::Create(grid);
    EXPECT_EQ(layout->GetGameObject().Name(), "GridLayout");
    EXPECT_EQ(layout->GetGameObject().Parent(), nullptr);
    ASSERT_NE(layout->Grid(), nullptr);
    EXPECT_EQ(layout->Grid()->Origin(), grid.Origin());
    EXPECT_EQ(layout->Grid()->GetBounds(), grid.GetBounds());
    // The shape's mask must have come along with the grid, not just its size and origin, because
    // the layout reads it through Attribute().
    ASSERT_NE(layout->Grid()->Attribute(), nullptr);
    EXPECT_EQ(layout->Grid()->Attribute()->Row(), 7);
}

TEST_F(GridLayoutTest, MovedLayoutStillLiesUnderTheTiles) {
    // The cells take world positions, as the tiles do, whatever the layout's own position.
    auto* parent = GameObject::Create("Controller");
    // The parent is moved before the layout builds its cells. Cells placed by local position would
    // end up shifted by (3, 2) from the tiles.
    parent->GetTransform().SetLocalPosition({3, 2, 0});
    auto* layout = parent->AddComponent<GridLayout>();
    const ModifiedGrid grid = ShapeGrid(GridType::Grid6x6, 6, 6);
    layout->Initialize(grid);
    // Relies on the cell for (0, 0) being the first child created.
    EXPECT_EQ(parent->Child(0)->GetTransform().Position().XY(), grid.GetPosition(Coord(0, 0)));
}

TEST_F(GridLayoutTest, DestructTakesTheCellsWithIt) {
    GridLayout* layout = GridLayoutFactory::Create(ShapeGrid(GridType::Grid6x6, 6, 6));
    // Refs are taken while the objects live, because the checks after Destruct must not touch
    // freed memory. Child 35 is the last of the 6 x 6 = 36 cells.
    Engine::Ref<GameObject> object(&layout->GetGameObject());
    Engine::Ref<GameObject> firstCell(object->Child(0));
    Engine::Ref<GameObject> lastCell(object->Child(35));
    int destructed = 0;
    layout->Destructed.Add([&](Engine::Component*) { ++destructed; });
    layout->Destruct();
    // Gives the world a frame in which to carry out the destruction before the refs are checked.
    RunFrames(1);
    EXPECT_EQ(destructed, 1);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(firstCell.Get(), nullptr);
    EXPECT_EQ(lastCell.Get(), nullptr);
}

TEST_F(GridLayoutTest, AnAuthoredCellTemplateIsUsed) {
    const std::string name(CellTemplate::Name);
    // The template function receives the layout's object as its parent and has to attach what it
    // creates to it; otherwise ChildCount below would not see the cells.
    Engine::Templates::Register(
        name, [](GameObject* parent) { return GameObject::Create("AuthoredCell", parent); });
    GridLayout* layout = GridLayoutFactory::Create(ShapeGrid(GridType::Heart67, 7, 6));
    // Unregistered straight after use and ahead of the checks: a failing ASSERT leaves the test at
    // once and would otherwise leave the template registered for later tests.
    Engine::Templates::Unregister(name);
    ASSERT_EQ(layout->GetGameObject().ChildCount(), 27u);
    EXPECT_EQ(layout->GetGameObject().Child(0)->Name(), "AuthoredCell");
}

TEST_F(GridLayoutTest, BrokenCellTemplateIsReportedOnce) {
    const std::string name(CellTemplate::Name);
    // The template is registered but yields no object, which is a different case from a name that
    // has no template.
    Engine::Templates::Register(name, [](GameObject*) -> GameObject* { return nullptr; });
    // The capture must exist before Create runs, since the error is logged while the cells are
    // being built.
    Testing::LogCapture log;
    GridLayout* layout = GridLayoutFactory::Create(ShapeGrid(GridType::Grid6x6, 6, 6));
    Engine::Templates::Unregister(name);
    EXPECT_EQ(layout->GetGameObject().ChildCount(), 0u);
    // All 36 cells would hit the same broken template, yet a single error line is expected rather
    // than 36.
    EXPECT_EQ(log.Lines(Engine::LogLevel::Error).size(), 1u);
}

// The grids of one level share one framing: the board grid's cells are the top rows of the
// laid-out grid, and the preview rows below them are empty in the laid-out grid.
TEST_F(GridLayoutTest, BoardGridLiesOnTheTopRowsOfTheLaidOutGrid) {
    // The fields here are rows first and then columns, so Heart67 is 6, 7, whereas ShapeGrid above
    // takes the columns first.
    const struct {
        GridType type;
        int32_t rows, columns;
    } shapes[] = {{GridType::Heart67, 6, 7},
                  {GridType::Smile97, 9, 7},
                  {GridType::Grid11x8, 11, 8},
                  {GridType::MFalcon, 10, 8}};
    for (const auto& shape : shapes) {
        // The framing is shared static state, so it has to be set again for each shape before the
        // grids are created from it. The 4 is the number of preview rows and must match the one
        // given to CreateBoardGrid.
        BoardFraming::Initialize(shape.type, 4, 540.0f / 960.0f, GamePadding);
        const ModifiedGrid laidOut = BoardFraming::CreateLaidOutGrid(shape.type);
        const ModifiedGrid board = BoardFraming::CreateBoardGrid(laidOut, shape.type, 4);
        // For Heart67 the laid-out grid has 6 + 4 = 10 rows: 0 to 5 are the board and 6 to 9 the
        // preview. These sizes are asserted because the loops below index both grids by them.
        ASSERT_EQ(laidOut.Row(), shape.rows + 4);
        ASSERT_EQ(board.Row(), shape.rows);
        ASSERT_EQ(board.Column(), shape.columns);
        EXPECT_EQ(laidOut.Origin(), LayoutSettings::Origin());
        for (int32_t y = 0; y < laidOut.Row(); ++y)
            for (int32_t x = 0; x < shape.columns; ++x) {
                const Coord c(x, y);
                if (y >= shape.rows) {
                    // The board grid has no such row, so the loop moves on before anything is read
                    // from it.
                    EXPECT_EQ(laidOut(x, y), 0) << c.ToString();
                    continue;
                }
                EXPECT_EQ(laidOut(x, y), board(x, y)) << c.ToString();
                const Vector2 a = laidOut.GetPosition(c), b = board.GetPosition(c);
                // The two grids differ in row count and work out the same point separately, so a
                // small rounding difference is allowed.
                EXPECT_NEAR(a.x, b.x, 1e-5f) << c.ToString();
                EXPECT_NEAR(a.y, b.y, 1e-5f) << c.ToString();
            }
    }
}

TEST_F(GridLayoutTest, LaidOutGridRefusesAnotherShapesFraming) {
    BoardFraming::Initialize(GridType::Heart67, 4, 0.5f, GamePadding); // 7 columns
    // MFalcon is 8 columns wide while the current framing was made for 7. The mismatch must throw
    // rather than give a grid that does not fit its framing.
    EXPECT_THROW(BoardFraming::CreateLaidOutGrid(GridType::MFalcon), std::invalid_argument);
}

TEST_F(GridLayoutTest, CameraAndItsDirectChildCamerasTakeTheFramedSize) {
    auto* main = GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    auto* child = GameObject::Create("Overlay", &main->GetGameObject())->AddComponent<Engine::Camera>();
    // The cameras form a chain of main, child and grandchild, with one more outside it. This shows
    // that the size reaches one level down and no further, and does not spread to unrelated
    // cameras.
    auto* grandChild = GameObject::Create("Deep", &child->GetGameObject())->AddComponent<Engine::Camera>();
    auto* other = GameObject::Create("Other Camera")->AddComponent<Engine::Camera>();
    BoardFraming::Initialize(GridType::Grid11x8, 4, 0.5f, Padding());
    BoardFraming::ApplyTo(*main);
    EXPECT_FLOAT_EQ(main->OrthographicSize(), 8.0f);
    EXPECT_FLOAT_EQ(child->OrthographicSize(), 8.0f);
    // This and the next check tell something only while the default size differs from the framed
    // 8.
    EXPECT_FLOAT_EQ(grandChild->OrthographicSize(), Engine::Camera::DefaultOrthographicSize);
    EXPECT_FLOAT_EQ(other->OrthographicSize(), Engine::Camera::DefaultOrthographicSize);
}

} // namespace
