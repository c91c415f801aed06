/*
 * Checks how an orthographic camera turns screen pixels into world points and back, which planes
 * it can see, and how cameras are picked and ordered. The tests build cameras through one fixture
 * helper and query them directly, so no frame is drawn. The expected numbers rest on the 960 pixel
 * screen height: a size of 5 spans 10 world units, giving 96 pixels per unit.
 */
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Without a display the screen is the default 540 x 960 portrait frame.
class CameraTest : public Testing::WorldFixture {
protected:
    // The size is half the visible height in world units. The camera belongs to the object created
    // here, so destroying that object removes the camera too.
    Camera* MakeCamera(Vector3 position, float size = 5) {
        auto* o = GameObject::Create("Camera");
        o->GetTransform().SetLocalPosition(position);
        auto* camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
};

TEST_F(CameraTest, AspectIsTheScreensWidthOverHeight) {
    Camera* camera = MakeCamera({0, 0, -10});
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.f / 960.f);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 96.f);
}

struct ScreenCase {
    const char* name;
    Vector3 camera;
    float size;
    // Here z is the distance in front of the camera, so a camera at z -10 with screen z 10 lands
    // on world z 0.
    Vector3 screen;
    Vector3 world;
};

class ScreenToWorld : public CameraTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenToWorld, MapsBothWays) {
    const ScreenCase& c = GetParam();
    Camera* camera = MakeCamera(c.camera, c.size);
    Vector3 world = camera->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(world.x, c.world.x, 1e-4f);
    EXPECT_NEAR(world.y, c.world.y, 1e-4f);
    EXPECT_NEAR(world.z, c.world.z, 1e-4f);
    Vector3 back = camera->WorldToScreenPoint(world);
    // Pixels get a looser tolerance than world units because one unit covers 96 pixels at size 5.
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
}

// At size 10 the screen spans 20 units, so a unit is 48 pixels and the right edge lies at 270 / 48
// = 5.625.
INSTANTIATE_TEST_SUITE_P(
    Camera, ScreenToWorld,
    ::testing::Values(ScreenCase{"CentreIsTheCameraPosition", {0, 0, -10}, 5, {270, 480, 10}, {0, 0, 0}},
                      ScreenCase{"BottomLeftCorner", {0, 0, -10}, 5, {0, 0, 10}, {-2.8125f, -5, 0}},
                      ScreenCase{"TopRightCorner", {0, 0, -10}, 5, {540, 960, 10}, {2.8125f, 5, 0}},
                      ScreenCase{"MovedCamera", {3, -2, -10}, 5, {270, 480, 0}, {3, -2, -10}},
                      ScreenCase{"LargerSizeSeesMore", {0, 0, -10}, 10, {540, 960, 10}, {5.625f, 10, 0}},
                      ScreenCase{"OnePixelRightOfCentre", {0, 0, -10}, 5, {271, 480, 10}, {1.f / 96, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, MainIsTheFirstEnabledCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera({0, 0, -10});
    Camera* second = MakeCamera({1, 0, -10});
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    // An inactive object takes its camera out of the choice just as disabling the component does.
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    // The first camera is still inactive, so destroying the second leaves none to choose.
    DestroyImmediate(&second->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ClipRangeLiesInFrontOfTheCamera) {
    Camera* camera = MakeCamera({0, 0, -10});
    EXPECT_TRUE(camera->InClipRange(0));
    EXPECT_FALSE(camera->InClipRange(-10)); // at the eye
    EXPECT_FALSE(camera->InClipRange(-11)); // behind it
    camera->GetTransform().SetLocalPosition({0, 0, 1});
    EXPECT_FALSE(camera->InClipRange(0));
}

TEST_F(CameraTest, CamerasDrawInDepthOrder) {
    Camera* a = MakeCamera({0, 0, -10});
    Camera* b = MakeCamera({0, 0, -10});
    a->SetDepth(1);
    b->SetDepth(-1);
    // The lower depth comes first, although b was created after a.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, a}));
}

} // namespace
