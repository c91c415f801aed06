// Headless screenshots of a few boards framed as a level frames them: the checkerboard behind the
// playable cells, the preview rows below the shape (drawn faintly here, so the whole framed area
// shows), and the warning cells marked red. The markers and preview cells are this test's own
// overlay; the game's warning lights are built elsewhere. The screenshots are written to
// <build>/test-screenshots/Board<Shape>.png.
#include "game/board/layout/BoardFraming.h"
#include "game/board/layout/CellTemplate.h"
#include "game/board/layout/GridLayout.h"
#include "game/board/layout/GridLayoutFactory.h"
#include "game/board/layout/LayoutSettings.h"
#include "tests/support/HeadlessFixture.h"

#include "engine/core/EnumTable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using Vesk::Coord;
using Vesk::Quillo::BoardFraming;
using Vesk::Quillo::CellTemplate;
using Vesk::Quillo::GridLayout;
using Vesk::Quillo::GridLayoutFactory;
using Vesk::Quillo::GridType;
using Vesk::Quillo::LayoutSettings;
using Vesk::Quillo::ModifiedGrid;
using Vesk::Quillo::Padding;

constexpr int32_t PreviewRows = 4;
const Padding GamePadding(1.75f, 0.65f, 1.75f, 0.65f);
constexpr Color Backdrop = Color::FromBytes(40, 62, 104);
constexpr Color WarningMark = Color::FromBytes(232, 77, 61);
constexpr float PreviewAlpha = 0.08f;

SDL_Color Bytes(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// White at the given alpha over the backdrop.
SDL_Color CellOverBackdrop(float alpha) {
    return Bytes(Color::Lerp(Backdrop, Color::White(), alpha));
}

struct ScreenBox {
    int left, right, bottom, top; // inclusive pixel columns and rows, y up
};

class BoardScreenshotTest : public Testing::HeadlessFixture, public testing::WithParamInterface<GridType> {
protected:
    void TearDown() override {
        LayoutSettings::ResetForTests();
        HeadlessFixture::TearDown();
    }

    GameObject* Overlay(const std::string& name, Vector3 position, Color color, float scale, int orderAbove) {
        auto* object = GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale({scale, scale, 1});
        auto* renderer =
            object->AddComponent<Engine::SpriteRenderer>(Engine::Sprite::Load(CellTemplate::SpriteName));
        renderer->SetColor(color);
        renderer->SetSortingOrder(CellTemplate::SortingOrder + orderAbove);
        return object;
    }

    // The pixels of the last frame that differ from the backdrop.
    ScreenBox DrawnBox() {
        Engine::SurfacePtr frame = GetDisplay().ReadFrame();
        EXPECT_NE(frame, nullptr);
        ScreenBox box{FrameWidth, -1, FrameHeight, -1};
        if (!frame) return box;
        const SDL_Color back = Bytes(Backdrop);
        for (int row = 0; row < frame->h; ++row) {
            const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) +
                                                                 row * frame->pitch);
            for (int x = 0; x < frame->w; ++x) {
                Uint8 r, g, b, a;
                SDL_GetRGBA(pixels[x], frame->format, &r, &g, &b, &a);
                if (std::abs(r - back.r) <= 8 && std::abs(g - back.g) <= 8 && std::abs(b - back.b) <= 8)
                    continue;
                const int y = frame->h - 1 - row;
                box = {std::min(box.left, x), std::max(box.right, x), std::min(box.bottom, y),
                       std::max(box.top, y)};
            }
        }
        return box;
    }
};

TEST_P(BoardScreenshotTest, CellsWarningsAndFramingAsDrawn) {
    const GridType type = GetParam();
    Engine::Camera& camera = MainCamera();
    camera.SetBackgroundColor(Backdrop);
    BoardFraming::Initialize(type, PreviewRows, camera.Aspect(), GamePadding);
    BoardFraming::ApplyTo(camera);
    const ModifiedGrid laidOut = BoardFraming::CreateLaidOutGrid(type);
    ModifiedGrid board = BoardFraming::CreateBoardGrid(laidOut, type, PreviewRows);
    GridLayout* layout = GridLayoutFactory::Create(board);
    ASSERT_NE(layout, nullptr);

    for (int32_t y = board.Row(); y < laidOut.Row(); ++y)
        for (int32_t x = 0; x < laidOut.Column(); ++x)
            Overlay("Preview", Vector3(laidOut.GetPosition(Coord(x, y))),
                    Color::White().WithAlpha(PreviewAlpha), 1, 0);
    const std::vector<Coord> warnings = board.GetWarningCoords();
    for (const Coord& c : warnings)
        Overlay("WarningMark", Vector3(board.GetPosition(c)), WarningMark, 0.6f, 1);

    RunFrames(1);
    SaveScreenshot("Board" + Engine::EnumName(type));

    // The centre of every cell of the shape shows what stands there.
    for (int32_t y = 0; y < board.Row(); ++y)
        for (int32_t x = 0; x < board.Column(); ++x) {
            const Coord c(x, y);
            SDL_Color expected = Bytes(Backdrop);
            if (std::find(warnings.begin(), warnings.end(), c) != warnings.end())
                expected = Bytes(WarningMark);
            else if (board.IsValid(c))
                expected = CellOverBackdrop((x + y) % 2 == 0 ? GridLayout::EvenAlpha : GridLayout::OddAlpha);
            EXPECT_TRUE(Testing::ColorNear(PixelAt(Vector3(board.GetPosition(c))), expected)) << c.ToString();
        }

    // Everything drawn is the framed area: its cells' sprites, a sliver inside the cell edges,
    // centred between the side margins and clear of the top and bottom ones.
    const ScreenBox drawn = DrawnBox();
    const Engine::Bounds area = laidOut.GetBounds();
    const Vector3 low = camera.WorldToScreenPoint(area.Min()), high = camera.WorldToScreenPoint(area.Max());
    const float inset = 3.0f / 128.0f * camera.PixelsPerUnit(); // the Cell sprite's clear rim
    constexpr float tolerance = 2.5f;
    EXPECT_NEAR(drawn.left, low.x + inset, tolerance);
    EXPECT_NEAR(drawn.right + 1, high.x - inset, tolerance);
    EXPECT_NEAR(drawn.bottom, low.y + inset, tolerance);
    EXPECT_NEAR(drawn.top + 1, high.y - inset, tolerance);
    EXPECT_NEAR((drawn.left + drawn.right + 1) / 2.0f, FrameWidth / 2.0f, 1.0f);
    EXPECT_GE(drawn.bottom, 168); // 1.75 units at the default size of 96 pixels a unit
    EXPECT_LE(drawn.top, FrameHeight - 168);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardScreenshotTest,
                         testing::Values(GridType::Heart67, GridType::Cube77, GridType::Smile97,
                                         GridType::MFalcon),
                         [](const auto& info) { return Engine::EnumName(info.param); });

} // namespace
