// Rectangle placement: anchors, pivot, size delta and anchored position relative to the parent,
// the canvas over the screen and its scaler, and the hand-over with the object's Transform.
#include "tests/engine/UiFixture.h"

#include "engine/core/GameObject.h"

#include <cmath>

using namespace Engine;
using Testing::ExpectRectNear;

namespace {

// The parent is centred on the 1080 x 1920 screen at (540, 960), and the expected world rectangles
// in the tests below are worked out from there. World y runs upwards, so a rectangle's x and y are
// its lower left corner.
class UiRectTransformTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        parent = MakeRect(ObjectOf(canvas), "Parent", {400, 200});
    }
    Canvas* canvas = nullptr;
    RectTransform* parent = nullptr; // world x 340..740, y 860..1060
};

TEST_F(UiRectTransformTest, RootCanvasCoversTheScreen) {
    auto* rect = canvas->GetComponent<RectTransform>();
    ExpectRectNear(rect->WorldRect(), {0, 0, 1080, 1920});
    ExpectRectNear(parent->WorldRect(), {340, 860, 400, 200});
}

// The vectors in each table row follow this order, anchored position before size delta. Swapping
// them still compiles.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; // world (screen) rectangle
};

class UiRectPlacementTest : public UiRectTransformTest,
                            public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(UiRectPlacementTest, PlacesChildInsideParent) {
    const PlacementCase& c = GetParam();
    auto* child = RectTransform::Create("Child", ObjectOf(parent));
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);
    // No layout pass is run before this, so the world rectangle has to follow the setters
    // directly.
    ExpectRectNear(child->WorldRect(), c.expected);
    EXPECT_NEAR(child->Size().x, c.expected.width, 0.01f);
    EXPECT_NEAR(child->Size().y, c.expected.height, 0.01f);
}

// The size is the part of the parent between the anchors plus the size delta, and the pivot sits
// at its anchor point plus the anchored position. In PointAtCentre the pivot is at (540 + 10, 960
// + 20), and half of 50 x 30 below and left of it is (525, 965). In StretchedWithInset the size is
// 400 - 20 by 200 - 40. In MiddleHalf the anchors alone give half of 400, starting at 340 + 100.
INSTANTIATE_TEST_SUITE_P(
    Anchors, UiRectPlacementTest,
    ::testing::Values(
        PlacementCase{"PointAtCentre",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {10, 20},
                      {50, 30},
                      {525, 965, 50, 30}},
        PlacementCase{
            "StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {350, 880, 380, 160}},
        PlacementCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, {345, 1005, 100, 50}},
        PlacementCase{
            "StretchedAcrossMiddle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 40}, {340, 970, 400, 40}},
        PlacementCase{"BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {60, 40}, {680, 860, 60, 40}},
        PlacementCase{
            "MiddleHalf", {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {440, 860, 200, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

// The enlarged parent starts at (240, 810), so the child's inset of 10 puts it at (250, 820),
// without a layout pass in between.
TEST_F(UiRectTransformTest, ResizingParentMovesStretchedChildAtOnce) {
    auto* child = RectTransform::Create("Child", ObjectOf(parent));
    child->Stretch({10, 10}, {-10, -10});
    ExpectRectNear(child->WorldRect(), {350, 870, 380, 180});
    parent->SetSizeDelta({600, 300});
    ExpectRectNear(child->WorldRect(), {250, 820, 580, 280});
}

TEST_F(UiRectTransformTest, LocalRectHasPivotAtOrigin) {
    // With the pivot at the upper left, local x runs from 0 to 400 and local y from -200 to 0.
    parent->SetPivot({0, 1});
    ExpectRectNear(parent->GetRect(), {0, -200, 400, 200});
    // Changing the pivot keeps the anchored position, so the rectangle moves around it.
    ExpectRectNear(parent->WorldRect(), {540, 760, 400, 200});
}

// The minimum offset is measured from the parent's lower left corner and the maximum from its
// upper right, so negative values there pull the child inwards. The child spans x 360 to 700 and y
// 890 to 1050. Reading the offsets back must give the values that were set.
TEST_F(UiRectTransformTest, OffsetsAreCornersFromTheirAnchors) {
    auto* child = RectTransform::Create("Child", ObjectOf(parent));
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsetMin({20, 30});
    child->SetOffsetMax({-40, -10});
    ExpectRectNear(child->WorldRect(), {360, 890, 340, 160});
    EXPECT_NEAR(child->OffsetMin().x, 20, 0.01f);
    EXPECT_NEAR(child->OffsetMax().y, -10, 0.01f);
}

// Each call sets one axis and must leave the other alone. From the right, 740 - 15 - 50 = 675, and
// from the top, 1060 - 5 - 30 = 1025. Widening the parent moves its right edge to 790 and the
// child with it to 725, which shows that the inset is kept as an anchor and not as a fixed
// position.
TEST_F(UiRectTransformTest, InsetFromEdgeAnchorsToThatEdge) {
    auto* child = RectTransform::Create("Child", ObjectOf(parent));
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15, 50);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 30);
    ExpectRectNear(child->WorldRect(), {675, 1025, 50, 30});
    parent->SetSizeDelta({500, 200});
    ExpectRectNear(child->WorldRect(), {725, 1025, 50, 30});
}

// The anchors still span the parent's 400, so a width of 300 has to be stored as a size delta of
// -100.
TEST_F(UiRectTransformTest, SizeWithCurrentAnchorsKeepsStretch) {
    auto* child = RectTransform::Create("Child", ObjectOf(parent));
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(child->Size().x, 300, 0.01f);
    EXPECT_NEAR(child->SizeDelta().x, -100, 0.01f);
}

// The anchors are at the parent's centre (540, 960), so a move to (600, 1000) reads back as (60,
// 40). Widening the parent leaves its centre in place, and so the child must stay at 600. Falling
// back to the old anchored position would return it to 540.
TEST_F(UiRectTransformTest, TransformMoveBecomesAnchoredPosition) {
    auto* child = MakeRect(ObjectOf(parent), "Child", {50, 50}, {0, 0});
    child->GetTransform().SetPosition({600, 1000, 0});
    EXPECT_NEAR(child->AnchoredPosition().x, 60, 0.01f);
    EXPECT_NEAR(child->AnchoredPosition().y, 40, 0.01f);
    // A later resize of the parent keeps the moved position relative to the anchors.
    parent->SetSizeDelta({800, 200});
    UiSystem::LayoutNow();
    EXPECT_NEAR(child->GetTransform().Position().x, 600, 0.01f);
}

// The child's centre is at (640, 960) and the new parent's at (240, 460), so keeping the world
// place needs an anchored position of (400, 500).
TEST_F(UiRectTransformTest, ReparentingKeepsWorldPlacement) {
    auto* other = MakeRect(ObjectOf(canvas), "Other", {200, 200}, {-300, -500});
    auto* child = MakeRect(ObjectOf(parent), "Child", {50, 50}, {100, 0});
    Rect before = child->WorldRect();
    child->GetGameObject().SetParent(ObjectOf(other), true);
    UiSystem::LayoutNow();
    ExpectRectNear(child->WorldRect(), before);
    EXPECT_NEAR(child->AnchoredPosition().x, 400, 0.01f);
    EXPECT_NEAR(child->AnchoredPosition().y, 500, 0.01f);
}

// Turned by 90 degrees, the 200 x 20 bar covers x 530 to 550 and y 860 to 1060. The first point is
// inside only because of the rotation, and the second would be inside only without it. A scale of
// zero can't be inverted to bring the point into local space, so even the centre must miss.
TEST_F(UiRectTransformTest, ScaledAndRotatedRectangleHitsInItsOwnSpace) {
    auto* child = MakeRect(ObjectOf(canvas), "Child", {200, 20});
    child->GetTransform().SetLocalRotationZ(90);
    EXPECT_TRUE(child->ContainsScreenPoint({540, 1050}));
    EXPECT_FALSE(child->ContainsScreenPoint({630, 960}));
    child->GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(child->ContainsScreenPoint({540, 960}));
}

TEST_F(UiRectTransformTest, WorldCornersRunClockwiseFromLowerLeft) {
    auto corners = parent->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(340, 860, 0));
    EXPECT_EQ(corners[1], Vector3(340, 1060, 0));
    EXPECT_EQ(corners[2], Vector3(740, 1060, 0));
    EXPECT_EQ(corners[3], Vector3(740, 860, 0));
}

struct ScalerCase {
    const char* name;
    int width, height;
    float match;
    float expectedScale;
};

// This builds on the plain fixture because the screen size has to be set before the canvas is
// made, while UiRectTransformTest already makes one in SetUp.
class UiCanvasScalerTest : public Testing::UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(UiCanvasScalerTest, ScalesReferenceLayoutToScreen) {
    const ScalerCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    Canvas* canvas = MakeCanvas();
    canvas->GetComponent<CanvasScaler>()->SetMatch(c.match);
    UiSystem::LayoutNow();
    EXPECT_NEAR(canvas->ScaleFactor(), c.expectedScale, 1e-4f);
    // The canvas is measured in layout units, which are pixels divided by the scale: a 540 pixel
    // screen at 0.5 is still 1080 wide.
    EXPECT_NEAR(canvas->CanvasSize().x, c.width / c.expectedScale, 0.01f);
    // A corner widget stays in the screen's corner whatever the scale.
    auto* corner = RectTransform::Create("Corner", ObjectOf(canvas));
    // Anchor and pivot are both the upper right corner, so the widget touches the screen's edge
    // with no offset, and only its size in pixels depends on the scale.
    corner->Place({1, 1}, {0, 0}, {100, 100}, {1, 1});
    ExpectRectNear(corner->WorldRect(), {c.width - 100 * c.expectedScale, c.height - 100 * c.expectedScale,
                                         100 * c.expectedScale, 100 * c.expectedScale});
}

// A match of 0 takes the width ratio and 1 the height ratio, here 1080 / 1920 = 0.5625. In between
// the blend is geometric: halfway between 1 and 0.5625 is the square root of their product, 0.75,
// where a plain average would give 0.78125.
INSTANTIATE_TEST_SUITE_P(Screens, UiCanvasScalerTest,
                         ::testing::Values(ScalerCase{"HalfSizePortrait", 540, 960, 0.5f, 0.5f},
                                           ScalerCase{"SquareByWidth", 1080, 1080, 0, 1},
                                           ScalerCase{"SquareByHeight", 1080, 1080, 1, 0.5625f},
                                           ScalerCase{"SquareBlended", 1080, 1080, 0.5f, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The canvas picks up the new size during a frame, so one must run before reading it. The scale
// becomes 0.5, which makes the 400 x 200 parent 200 x 100 around the new centre (270, 480).
TEST_F(UiRectTransformTest, ScreenResizeReachesCanvasOnNextLayout) {
    Screen::SetSize(540, 960);
    RunFrames(1);
    ExpectRectNear(canvas->GetComponent<RectTransform>()->WorldRect(), {0, 0, 540, 960});
    ExpectRectNear(parent->WorldRect(), {170, 430, 200, 100});
}

TEST_F(UiRectTransformTest, SafeAreaIsTheWholeWindow) {
    ExpectRectNear(Screen::SafeArea(), {0, 0, 1080, 1920});
}

} // namespace
