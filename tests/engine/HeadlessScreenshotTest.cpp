/*
 * Draws small scenes without a visible window and checks the colour of single pixels. A test
 * builds its objects, runs one frame to have them drawn, then reads the frame back at a world
 * position or a screen pixel. A change made after that shows only once another frame has run. The
 * probes sit well inside or outside a shape, so smoothed edges and rounding do not decide a
 * result.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/support/HeadlessFixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace Engine;
using Testing::ColorNear;

namespace {

constexpr SDL_Color Sky{51, 102, 204, 255};
constexpr SDL_Color Red{255, 0, 0, 255};
constexpr SDL_Color Green{0, 255, 0, 255};
constexpr SDL_Color Blue{0, 0, 255, 255};
constexpr SDL_Color Yellow{255, 255, 0, 255};
constexpr SDL_Color Magenta{255, 0, 255, 255};
constexpr SDL_Color Cyan{0, 255, 255, 255};

// Hands over red, green and blue but not the alpha, which is enough for the opaque constants
// above.
Color Of(SDL_Color c) {
    return Color::FromBytes(c.r, c.g, c.b);
}

// Left half red, right half blue: shows which way a picture faces.
std::shared_ptr<Sprite> HalfAndHalf() {
    // Sixteen pixels at 16 to the unit make the sprite one world unit wide, so each colour covers
    // half a unit.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 8, 16}, right{8, 0, 8, 16};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    auto sprite = Sprite::FromSurface(s, 16);
    // With smoothing on, red and blue would mix around the middle of the enlarged picture.
    sprite->GetTexture()->SetSmooth(false);
    return sprite;
}

// A pixel of an ARGB8888 surface, y counted up from the bottom row.
SDL_Color PixelOf(const SDL_Surface* argb, int x, int yUp) {
    // The surface stores its top row first. With a height of 960, yUp 0 is row 959.
    int row = argb->h - 1 - yUp;
    // The pitch is the length of a row in bytes and may include padding, so the step between rows
    // is pitch / 4 pixels and not the width.
    Uint32 p = static_cast<const Uint32*>(argb->pixels)[row * (argb->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(p, argb->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

class HeadlessScreenshot : public Testing::HeadlessFixture {
protected:
    // Runs before each test, so Sky is what a probe finds where nothing was drawn.
    void SetUp() override {
        HeadlessFixture::SetUp();
        MainCamera().SetBackgroundColor(Of(Sky));
    }
};

TEST_F(HeadlessScreenshot, FrameShowsWhatWasDrawnAndTheSavedFileMatches) {
    // Red spans x -1.5 to -0.5 and green -1 to 0, so they overlap from -1 to -0.5. Green has the
    // higher order and must win there, which the probe at -0.75 checks.
    MakeBox("Red", Of(Red), {-1, 2, 0}, {1, 1}, 0);
    MakeBox("Green", Of(Green), {-0.5f, 2, 0}, {1, 1}, 1);
    GameObject* turned = MakeBox("Yellow", Of(Yellow), {1, -2, 0}, {1.4f, 1.4f});
    // Half the diagonal of a 1.4 box is about 0.99, so the turned box reaches x = 1.99 and covers
    // the probe at 1.9. The probe at (1.6, -1.4) lies 0.6 from the centre both ways: inside the
    // box unturned, outside it turned.
    turned->GetTransform().SetLocalRotationZ(45);
    // Behind the camera: drawn it would cover the whole frame.
    MakeBox("Behind", Color::Black(), {0, 0, -20}, {20, 20}, 100);
    auto* flipped = GameObject::Create("Flipped");
    flipped->GetTransform().SetLocalPosition({-1.5f, -3.5f, 0});
    // The picture spans x -2 to -1. Its left half, probed at -1.75, would be red without the flip.
    flipped->AddComponent<SpriteRenderer>(HalfAndHalf())->SetFlipX(true);
    auto* facing = GameObject::Create("Facing");
    facing->GetTransform().SetLocalPosition({1.5f, -3.5f, 0});
    facing->AddComponent<SpriteRenderer>(HalfAndHalf());
    RunFrames(1);

    struct Probe {
        const char* what;
        Vector3 world;
        SDL_Color expected;
    };
    // The same list is checked twice, on the frame itself and on the saved file.
    const Probe probes[] = {
        {"background", {2.5f, 4.5f, 0}, Sky},
        {"red box alone", {-1.4f, 2, 0}, Red},
        {"green drawn over red", {-0.75f, 2, 0}, Green},
        {"green alone", {-0.1f, 2, 0}, Green},
        {"turned box centre", {1, -2, 0}, Yellow},
        {"turned box tip on the x axis", {1.9f, -2, 0}, Yellow},
        {"corner of the unturned box is empty", {1.6f, -1.4f, 0}, Sky},
        {"flipped picture shows blue on the left", {-1.75f, -3.5f, 0}, Blue},
        {"flipped picture shows red on the right", {-1.25f, -3.5f, 0}, Red},
        {"unflipped picture shows red on the left", {1.25f, -3.5f, 0}, Red},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(ColorNear(PixelAt(p.world), p.expected)) << p.what;

    auto path = SaveScreenshot("HeadlessScreenshot");
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded picture may have another pixel format, while PixelOf reads 32-bit ARGB values.
    SDL_Surface* file = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->w, FrameWidth);
    EXPECT_EQ(file->h, FrameHeight);
    for (const Probe& p : probes) {
        // Screen positions count y up from the bottom, as PixelOf expects, so no turning over is
        // needed here.
        Vector2 s = Input::WorldToScreen(p.world);
        EXPECT_TRUE(ColorNear(PixelOf(file, static_cast<int>(s.x), static_cast<int>(s.y)), p.expected))
            << "in the file: " << p.what;
    }
    SDL_FreeSurface(file);
}

TEST_F(HeadlessScreenshot, SharedMaterialRecoloursEveryRendererThatUsesIt) {
    auto tileMaterial = Material::Load("TileMaterial");
    GameObject* a = MakeBox("A", Color::White(), {-1, 0, 0});
    GameObject* b = MakeBox("B", Color::White(), {1, 0, 0});
    a->GetComponent<SpriteRenderer>()->SetSharedMaterial(tileMaterial);
    // Loads by name a second time instead of passing the pointer on. B can turn magenta below only
    // if both loads give the same material.
    b->GetComponent<SpriteRenderer>()->SetSharedMaterial(Material::Load("TileMaterial"));
    tileMaterial->SetColor(Of(Magenta));
    RunFrames(1);
    EXPECT_TRUE(ColorNear(PixelAt({-1, 0, 0}), Magenta));
    EXPECT_TRUE(ColorNear(PixelAt({1, 0, 0}), Magenta));

    // B's own material: only B changes.
    b->GetComponent<SpriteRenderer>()->GetMaterial().SetColor(Of(Cyan));
    RunFrames(1);
    EXPECT_TRUE(ColorNear(PixelAt({-1, 0, 0}), Magenta));
    EXPECT_TRUE(ColorNear(PixelAt({1, 0, 0}), Cyan));
    // Looks at the shared material itself: the colour set through B's GetMaterial must not have
    // reached it.
    EXPECT_EQ(tileMaterial->GetColor(), Of(Magenta));
}

TEST_F(HeadlessScreenshot, RendererColourTimesMaterialColourIsDrawn) {
    GameObject* a = MakeBox("A", Color(1, 0.5f, 1), {0, 0, 0});
    // The channels multiply: (1, 0.5, 1) times (0.5, 1, 1) is (0.5, 0.5, 1), or 128, 128, 255 in
    // bytes.
    a->GetComponent<SpriteRenderer>()->GetMaterial().SetColor(Color(0.5f, 1, 1));
    RunFrames(1);
    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 0}), SDL_Color{128, 128, 255, 255}));
}

TEST_F(HeadlessScreenshot, HalfTransparentSpriteBlendsWithTheBackground) {
    // White at half alpha over Sky gives the mean of the two: (255 + 51) / 2 = 153 for red, 178.5
    // for green and 229.5 for blue.
    MakeBox("Veil", Color(1, 1, 1, 0.5f), {0, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 0}), SDL_Color{153, 178, 229, 255}));
}

TEST_F(HeadlessScreenshot, CameraMovedBehindTheBoardDrawsOnlyTheBackground) {
    MakeBox("Board", Of(Red), {0, 0, 0}, {4, 4});
    // The camera looks towards larger z, so from z = 1 the board at z = 0 is behind it.
    MainCamera().GetTransform().SetLocalPosition({0, 0, 1});
    RunFrames(1);
    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 0}), Sky));
}

TEST_F(HeadlessScreenshot, TextIsDrawnWhereItsBoundsAre) {
    auto* o = GameObject::Create("Title");
    auto* text = o->AddComponent<TextRenderer>("Quillo 关卡");
    text->SetFontSize(0.8f);
    text->SetColor(Color::White());
    RunFrames(1);
    Bounds b = text->GetBounds();
    ASSERT_GT(b.size.x, 1.f);
    ASSERT_GT(b.size.y, 0.5f);
    Vector2 lo = Input::WorldToScreen(b.Min()), hi = Input::WorldToScreen(b.Max());
    auto frame = GetDisplay().ReadFrame();
    ASSERT_NE(frame, nullptr);
    // Sky has red 51 and blue 204, so neither the background nor a half-covered glyph edge, at
    // about 153 and 229, counts as bright.
    int bright = 0, inside = 0;
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
        for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x, ++inside)
            if (SDL_Color c = PixelOf(frame.get(), x, y); c.r > 240 && c.b > 240) ++bright;
    EXPECT_GT(bright, inside / 20) << "glyphs should cover a fair part of their box";
    // Outside the text's box nothing but the background.
    EXPECT_TRUE(
        ColorNear(PixelAtScreen(static_cast<int>(hi.x) + 4, static_cast<int>((lo.y + hi.y) / 2)), Sky));
}

TEST_F(HeadlessScreenshot, CanvasPassDrawsOverTheWorldInTheSameFrame) {
    MakeBox("Board", Of(Red), {0, 0, 0}, {4, 4});
    // The rectangle covers 250 to 290 across and 460 to 500 in height. The probe at (270, 480) is
    // inside it, and the one at (240, 480) is just left of it, where the board still shows.
    int token =
        RenderPipeline::AddPass("TestCanvas", RenderPipeline::CanvasOrder, [](const RenderContext& frame) {
            RenderView screen = RenderView::ForScreen(frame.Renderer, frame.Width, frame.Height);
            screen.FillRect({250, 460, 40, 40}, Affine2D{}, Color::FromBytes(0, 0, 255));
        });
    RunFrames(1);
    // The pipeline holds the pass under its token. Taking it out keeps it from drawing in later
    // frames.
    RenderPipeline::RemovePass(token);
    EXPECT_TRUE(ColorNear(PixelAtScreen(270, 480), Blue));
    EXPECT_TRUE(ColorNear(PixelAtScreen(240, 480), Red));
}

TEST_F(HeadlessScreenshot, PassThatThrowsIsLoggedAndTheFrameGoesOn) {
    Testing::LogCapture log;
    MakeBox("Board", Of(Green), {0, 0, 0}, {4, 4});
    // One below CanvasOrder puts this pass ahead of "After", so the yellow corner proves that the
    // passes behind a throwing one still run.
    int broken = RenderPipeline::AddPass("Broken", RenderPipeline::CanvasOrder - 1,
                                         [](const RenderContext&) { throw std::runtime_error("no canvas"); });
    int after = RenderPipeline::AddPass("After", RenderPipeline::CanvasOrder, [](const RenderContext& frame) {
        RenderView::ForScreen(frame.Renderer, frame.Width, frame.Height)
            .FillRect({0, 0, 10, 10}, Affine2D{}, Color::FromBytes(255, 255, 0));
    });
    RunFrames(1);
    RenderPipeline::RemovePass(broken);
    RenderPipeline::RemovePass(after);
    EXPECT_TRUE(log.Contains("no canvas"));
    EXPECT_TRUE(ColorNear(PixelAtScreen(5, 5), Yellow));
    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 0}), Green));
}

TEST_F(HeadlessScreenshot, SlicedSpriteKeepsItsBordersWhenStretched) {
    // A white frame of 4 pixels around a red centre, 16 x 16.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    SDL_Rect centre{4, 4, 8, 8};
    SDL_FillRect(s, &centre, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    auto panel = Sprite::FromSurface(s, 16);
    panel->GetTexture()->SetSmooth(false);
    panel->SetBorder({4, 4, 4, 4});
    auto* o = GameObject::Create("Panel");
    auto* r = o->AddComponent<SpriteRenderer>(panel);
    r->SetDrawMode(SpriteDrawMode::Sliced);
    // The panel spans x -2 to 2 and y -1 to 1. Stretched as a whole, its side borders would grow
    // to 4/16 of 4, a full unit, and the probe at x = -1.6 would be white. Sliced, the border ends
    // at -1.75 and that probe is red.
    r->SetSize({4, 2});
    RunFrames(1);
    // Borders are a quarter unit (4 px at 16 per unit) whatever the size.
    EXPECT_TRUE(ColorNear(PixelAt({-1.9f, 0, 0}), SDL_Color{255, 255, 255, 255}));
    EXPECT_TRUE(ColorNear(PixelAt({-1.6f, 0, 0}), Red));
    EXPECT_TRUE(ColorNear(PixelAt({0, 0.9f, 0}), SDL_Color{255, 255, 255, 255}));
    EXPECT_TRUE(ColorNear(PixelAt({1.5f, 0.5f, 0}), Red));
    EXPECT_TRUE(ColorNear(PixelAt({2.2f, 0, 0}), Sky));
}

} // namespace
