/*
 * Gives tests a world drawn to an offscreen display, with a camera, injected pointer input and
 * ways to read back what was drawn. SetUp builds the world, then the display, then the camera, and
 * the other helpers rely on all three. Pointer helpers inject an event and run one frame, so its
 * effects can be checked on return. Pixel helpers read the display's frame, so a change to the
 * scene needs a frame run before it shows there. SolidSprite and MakeBox supply plain coloured
 * objects to look for, and ColorNear compares the colours found.
 */
#include "tests/support/HeadlessFixture.h"

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Testing {

void HeadlessFixture::SetUp() {
    WorldFixture::SetUp();
    Engine::DisplayOptions options;
    options.Width = FrameWidth;
    options.Height = FrameHeight;
    options.Headless = true;
    _display = Engine::Display::Open(options);
    // A failed ASSERT in SetUp leaves it at once and GoogleTest skips the test body, so no test
    // runs with a null display.
    ASSERT_NE(_display, nullptr) << "the headless display did not open (SDL_VIDEODRIVER=offscreen?)";
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    _camera = cameraObject->AddComponent<Engine::Camera>();
    _camera->SetBackgroundColor(Engine::Color::Black());
    Engine::Input::EnsureInstalled();
}

void HeadlessFixture::TearDown() {
    // The world is taken down while the display is still open. The camera belonged to that world,
    // so its pointer is only cleared, not deleted.
    WorldFixture::TearDown();
    _camera = nullptr;
    _display.reset();
}

void HeadlessFixture::PressAt(Engine::Vector3 world) {
    Engine::Input::InjectPointerDownAtWorld(world);
    RunFrames(1);
}

void HeadlessFixture::MoveTo(Engine::Vector3 world) {
    Engine::Input::InjectPointerMoveAtWorld(world);
    RunFrames(1);
}

void HeadlessFixture::ReleaseAt(Engine::Vector3 world) {
    Engine::Input::InjectPointerUpAtWorld(world);
    RunFrames(1);
}

void HeadlessFixture::Press(const Engine::GameObject& object) {
    Engine::Input::InjectPointerDown(Engine::Input::ScreenPointOf(object));
    RunFrames(1);
}

void HeadlessFixture::Release(const Engine::GameObject& object) {
    Engine::Input::InjectPointerUp(Engine::Input::ScreenPointOf(object));
    RunFrames(1);
}

void HeadlessFixture::Click(const Engine::GameObject& object) {
    // The point is taken once, before the press, so the release lands on the same spot even if the
    // object moves or shrinks when pressed. Press and release get a frame each.
    Engine::Vector2 at = Engine::Input::ScreenPointOf(object);
    Engine::Input::InjectPointerDown(at);
    RunFrames(1);
    Engine::Input::InjectPointerUp(at);
    RunFrames(1);
}

SDL_Color HeadlessFixture::PixelAt(Engine::Vector3 world) {
    Engine::Vector2 screen = Engine::Input::WorldToScreen(world);
    // Rounding down matters left of or above the frame: -0.5 becomes -1, which is reported as
    // outside, while a plain cast would give 0 and read an edge pixel.
    return PixelAtScreen(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
}

SDL_Color HeadlessFixture::PixelAtScreen(int x, int y) {
    auto pixel = _display->PixelAt(x, y);
    EXPECT_TRUE(pixel.has_value()) << "pixel (" << x << ", " << y << ") is outside the frame";
    // A point outside the frame fails the test but does not stop it; the caller gets transparent
    // black.
    return pixel.value_or(SDL_Color{0, 0, 0, 0});
}

std::filesystem::path HeadlessFixture::SaveScreenshot(const std::string& name) {
    auto path = std::filesystem::current_path() / "test-screenshots" / (name + ".png");
    EXPECT_TRUE(_display->SaveScreenshot(path)) << path;
    return path;
}

std::shared_ptr<Engine::Sprite> HeadlessFixture::SolidSprite(Engine::Color color, int width, int height,
                                                             float pixelsPerUnit) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Clamping comes first because a byte would wrap: 1.2 would give 306 and be stored as 50. With
    // it 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Engine::Clamp01(v) * 255)); };
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
    return Engine::Sprite::FromSurface(surface, pixelsPerUnit);
}

Engine::GameObject* HeadlessFixture::MakeBox(const std::string& name, Engine::Color color,
                                             Engine::Vector3 position, Engine::Vector2 size, int sortingOrder,
                                             Engine::GameObject* parent) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalScale({size.x, size.y, 1});
    // The sprite is white so that the renderer's tint alone sets the colour, and the size is
    // applied as a scale on the object.
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>(SolidSprite(Engine::Color::White()));
    renderer->SetColor(color);
    renderer->SetSortingOrder(sortingOrder);
    return object;
}

::testing::AssertionResult ColorNear(SDL_Color a, SDL_Color e, int tolerance) {
    // The bytes are widened to int, so a difference may go below zero before abs. The limit is
    // inclusive: with a tolerance of 2, 10 is near 12 but not 13. Alpha is not compared.
    auto near = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (near(a.r, e.r) && near(a.g, e.g) && near(a.b, e.b)) return ::testing::AssertionSuccess();
    std::ostringstream out;
    // Without the int casts the stream would print the bytes as characters.
    out << "colour (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ") is not near (" << int(e.r)
        << ", " << int(e.g) << ", " << int(e.b) << ")";
    return ::testing::AssertionFailure() << out.str();
}

} // namespace Testing
