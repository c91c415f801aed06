// Every shape, with the four preview rows below it, framed by the camera of a real 540 x 960
// portrait window: the board's corners, projected to the screen, lie inside the window and inside
// the margins, and the board stands centred between the side margins.
#include "game/board/layout/BoardFraming.h"

#include "engine/core/EnumTable.h"
#include "game/board/layout/GridType.h"
#include "game/board/layout/LayoutSettings.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Engine::Vector3;
using Vesk::Quillo::BoardFraming;
using Vesk::Quillo::GridType;
using Vesk::Quillo::LayoutSettings;
using Vesk::Quillo::ModifiedGrid;
using Vesk::Quillo::Padding;

constexpr int32_t PreviewRows = 4; // the configuration's default
const Padding GamePadding(1.75f, 0.65f, 1.75f, 0.65f);

struct ScreenBox {
    float left, right, bottom, top;
};

ScreenBox Project(const Engine::Camera& camera, const Engine::Bounds& bounds) {
    const Vector3 corners[] = {{bounds.Min().x, bounds.Min().y},
                               {bounds.Max().x, bounds.Min().y},
                               {bounds.Min().x, bounds.Max().y},
                               {bounds.Max().x, bounds.Max().y}};
    ScreenBox box{1e9f, -1e9f, 1e9f, -1e9f};
    for (const Vector3& corner : corners) {
        const Vector3 screen = camera.WorldToScreenPoint(corner);
        box = {std::min(box.left, screen.x), std::max(box.right, screen.x), std::min(box.bottom, screen.y),
               std::max(box.top, screen.y)};
    }
    return box;
}

class BoardFramingShape : public Testing::HeadlessFixture, public testing::WithParamInterface<GridType> {
protected:
    void TearDown() override {
        LayoutSettings::ResetForTests();
        HeadlessFixture::TearDown();
    }
};

TEST_P(BoardFramingShape, WholeBoardInsidePortraitWindowAndMargins) {
    Engine::Camera& camera = MainCamera();
    ASSERT_EQ(camera.PixelWidth(), 540);
    ASSERT_EQ(camera.PixelHeight(), 960);
    for (const Padding& padding : {GamePadding, Padding()}) {
        BoardFraming::Initialize(GetParam(), PreviewRows, camera.Aspect(), padding);
        BoardFraming::ApplyTo(camera);
        const ModifiedGrid laidOut = BoardFraming::CreateLaidOutGrid(GetParam());
        const ModifiedGrid board = BoardFraming::CreateBoardGrid(laidOut, GetParam(), PreviewRows);
        const ScreenBox all = Project(camera, laidOut.GetBounds());
        const ScreenBox shape = Project(camera, board.GetBounds());

        // Side margins are world units at any camera size; the top and bottom ones are world units
        // at the default size, so on screen they are always the same number of pixels.
        const float ppu = camera.PixelsPerUnit();
        const float topBottomPixels = 960.0f / (2 * LayoutSettings::DEFAULT_ORTHOGRAPHIC_SIZE);
        constexpr float eps = 0.01f;
        EXPECT_GE(all.left, padding.left * ppu - eps);
        EXPECT_LE(all.right, 540 - padding.right * ppu + eps);
        EXPECT_GE(all.bottom, padding.bottom * topBottomPixels - eps);
        EXPECT_LE(all.top, 960 - padding.top * topBottomPixels + eps);
        EXPECT_NEAR((all.left + all.right) / 2, 270.0f, eps);
        // As large as the margins allow: it touches the side margins or the top and bottom ones.
        const bool widthFull = std::abs(all.right - (540 - padding.right * ppu)) < 0.05f;
        const bool heightFull = std::abs(all.top - (960 - padding.top * topBottomPixels)) < 0.05f;
        EXPECT_TRUE(widthFull || heightFull);

        // The shape is the top of the framed area; the preview rows fill the rest below it.
        EXPECT_NEAR(shape.top, all.top, eps);
        EXPECT_NEAR(shape.left, all.left, eps);
        EXPECT_NEAR(shape.right, all.right, eps);
        EXPECT_NEAR(shape.top - shape.bottom, board.Row() * ppu, 0.05f);
        EXPECT_NEAR(shape.bottom - all.bottom, PreviewRows * ppu, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(AllShapes, BoardFramingShape, testing::ValuesIn([] {
                             std::vector<GridType> types;
                             for (const auto& entry : Engine::EnumTableOf<GridType>())
                                 types.push_back(entry.Value);
                             return types;
                         }()),
                         [](const auto& info) { return Engine::EnumName(info.param); });

} // namespace
