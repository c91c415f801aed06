#pragma once
// A world with a headless display and a main camera, for tests that draw or take pointer input.
// The camera sits at (0, 0, -10) with orthographic size 5 over a 540 x 960 frame, so one world
// unit is 96 screen pixels and the view spans x -2.8125..2.8125, y -5..5.
//
//   class BoardInputTest : public Testing::HeadlessFixture {};
//   TEST_F(BoardInputTest, TapReachesTile) {
//       auto* tile = MakeBox("Tile", Engine::Color::White(), {0, 0, 0});
//       Click(*tile);                                   // press and release on it, a frame each
//       EXPECT_EQ(PixelAt({0, 0, 0}).r, 255);          // read back what the last frame drew
//   }
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "tests/support/WorldFixture.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Testing {

class HeadlessFixture : public WorldFixture {
protected:
    static constexpr int FrameWidth = 540;
    static constexpr int FrameHeight = 960;

    void SetUp() override;
    void TearDown() override;

    Engine::Display& GetDisplay() { return *_display; }
    Engine::Camera& MainCamera() { return *_camera; }

    // Pointer input at world positions; each injects and runs one frame.
    void PressAt(Engine::Vector3 world);
    void MoveTo(Engine::Vector3 world);
    void ReleaseAt(Engine::Vector3 world);
    // On an object: at the centre of its collider (else its position).
    void Press(const Engine::GameObject& object);
    void Release(const Engine::GameObject& object);
    void Click(const Engine::GameObject& object); // press, then release, on it
    // On a board cell of any grid that maps cells to world positions (Vesk::Grid).
    template <class GridLike, class Cell> void PressCell(const GridLike& grid, Cell cell) {
        PressAt(Engine::Vector3(grid.GetPosition(cell)));
    }
    template <class GridLike, class Cell> void ReleaseCell(const GridLike& grid, Cell cell) {
        ReleaseAt(Engine::Vector3(grid.GetPosition(cell)));
    }

    // The last drawn frame's pixel at a world position (through the main camera) or a screen
    // pixel (y up). Run a frame first.
    SDL_Color PixelAt(Engine::Vector3 world);
    SDL_Color PixelAtScreen(int x, int y);
    // Saves the last frame as <build folder>/test-screenshots/<name>.png and returns the path.
    std::filesystem::path SaveScreenshot(const std::string& name);

    // A sprite of one colour, width x height pixels.
    static std::shared_ptr<Engine::Sprite> SolidSprite(Engine::Color color, int width = 16, int height = 16,
                                                       float pixelsPerUnit = 16);
    // An object drawing a solid box of size world units (white sprite tinted by color).
    Engine::GameObject* MakeBox(const std::string& name, Engine::Color color, Engine::Vector3 position,
                                Engine::Vector2 size = {1, 1}, int sortingOrder = 0,
                                Engine::GameObject* parent = nullptr);

private:
    std::unique_ptr<Engine::Display> _display;
    Engine::Camera* _camera = nullptr;
};

// Colour channels within tolerance (rendering rounds).
::testing::AssertionResult ColorNear(SDL_Color actual, SDL_Color expected, int tolerance = 3);

} // namespace Testing
