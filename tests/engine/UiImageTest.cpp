// Image geometry: horizontal, vertical and radial fills, nine-slicing and its filled bars,
// preserved aspect and native size.
#include "tests/engine/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/draw/UiShapes.h"
#include "engine/ui/widgets/Image.h"

#include <SDL.h>

#include <algorithm>

using namespace Engine;

namespace {

// Inside one of the convex polygons.
bool Covers(const std::vector<UiPolygon>& polygons, Vector2 p) {
    // A point inside a convex polygon lies on the same side of each edge, whichever way the
    // vertices wind. Finding it left of one edge and right of another therefore puts it outside
    // that polygon. One containing polygon is enough, so the search stops at the first.
    for (const UiPolygon& polygon : polygons) {
        bool left = false, right = false;
        for (size_t i = 0; i < polygon.size(); ++i) {
            // The modulo joins the last vertex back to the first. Without that closing edge, a
            // point beyond it could still pass as inside.
            Vector2 a = polygon[i].Position, b = polygon[(i + 1) % polygon.size()].Position;
            float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            // The tolerance leaves both flags alone for a point on an edge, so a border shared by
            // two polygons counts as covered.
            if (cross > 1e-4f) left = true;
            if (cross < -1e-4f) right = true;
        }
        if (!(left && right)) return true;
    }
    return false;
}

// The bounds start inside out, so the first vertex replaces all four, and a mesh without vertices
// keeps x0 greater than x1. Brace initialisers list both x bounds first and then both y bounds,
// unlike a Rect, which starts with a corner and a size.
struct Extent {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
};

Extent ExtentOf(const std::vector<UiPolygon>& polygons) {
    Extent e;
    for (const auto& polygon : polygons)
        for (const auto& v : polygon) {
            e.x0 = std::min(e.x0, v.Position.x);
            e.x1 = std::max(e.x1, v.Position.x);
            e.y0 = std::min(e.y0, v.Position.y);
            e.y1 = std::max(e.y1, v.Position.y);
        }
    return e;
}

class UiImageTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        image = MakeImage(ObjectOf(canvas), "Image", {200, 100}); // local x -100..100, y -50..50
    }
    Image* image = nullptr;
};

struct LinearFillCase {
    const char* name;
    Image::FillMethod method;
    Image::FillOrigin origin;
    float amount;
    Extent expected;
};

// The image comes from the base fixture and the case from the parameter interface. Each case gets
// its own fixture object, so fill settings don't leak from one case to the next.
class UiLinearFillTest : public UiImageTest, public ::testing::WithParamInterface<LinearFillCase> {};

TEST_P(UiLinearFillTest, ShowsAmountFromOrigin) {
    const LinearFillCase& c = GetParam();
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    // The mesh is built straight after the setters with no frame in between, so they have to take
    // effect in the geometry at once.
    Extent e = ExtentOf(image->BuildMesh());
    EXPECT_NEAR(e.x0, c.expected.x0, 1e-3f);
    EXPECT_NEAR(e.x1, c.expected.x1, 1e-3f);
    EXPECT_NEAR(e.y0, c.expected.y0, 1e-3f);
    EXPECT_NEAR(e.y1, c.expected.y1, 1e-3f);
}

using M = Image::FillMethod;
using O = Image::FillOrigin;

// The bounds are in the image's local space, with y upwards. A fill of 0.3 from the left shows 60
// of the 200 width, so x runs from -100 to -40. A fill of 0.25 from the top shows 25 of the 100
// height, so y runs from 25 to 50.
INSTANTIATE_TEST_SUITE_P(
    Fills, UiLinearFillTest,
    ::testing::Values(LinearFillCase{"FromLeft", M::Horizontal, O::Left, 0.3f, {-100, -40, -50, 50}},
                      LinearFillCase{"FromRight", M::Horizontal, O::Right, 0.3f, {40, 100, -50, 50}},
                      LinearFillCase{"FromBottom", M::Vertical, O::Bottom, 0.25f, {-100, 100, -50, -25}},
                      LinearFillCase{"FromTop", M::Vertical, O::Top, 0.25f, {-100, 100, 25, 50}},
                      LinearFillCase{"Full", M::Horizontal, O::Left, 1.f, {-100, 100, -50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// An amount of zero must give no polygons at all, not polygons of zero area, whichever method is
// set.
TEST_F(UiImageTest, EmptyFillDrawsNothing) {
    for (M method : {M::Horizontal, M::Vertical, M::Radial360}) {
        image->SetFillMethod(method);
        image->SetFillAmount(0);
        EXPECT_TRUE(image->BuildMesh().empty());
    }
}

TEST_F(UiImageTest, FillAmountIsHeldBetweenZeroAndOne) {
    image->SetFillAmount(1.7f);
    EXPECT_EQ(image->FillAmount(), 1.f);
    image->SetFillAmount(-0.2f);
    EXPECT_EQ(image->FillAmount(), 0.f);
}

// Inside and outside points are both listed because a pie that fills too much would pass a check
// of the inside points alone.
struct RadialCase {
    const char* name;
    O origin;
    bool clockwise;
    float amount;
    std::vector<Vector2> inside, outside; // in quarters of the image: (+-1, +-1) are quadrant centres
};

class UiRadialFillTest : public UiImageTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(UiRadialFillTest, SweepsRoundTheCentre) {
    const RadialCase& c = GetParam();
    image->SetFillMethod(M::Radial360);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    auto mesh = image->BuildMesh();
    // The factors are half of the image's half extents, 100 and 50. Point (1, 1) thus becomes (50,
    // 25), the centre of the upper right quadrant.
    for (Vector2 q : c.inside)
        EXPECT_TRUE(Covers(mesh, {q.x * 50, q.y * 25})) << q.x << "," << q.y;
    for (Vector2 q : c.outside)
        EXPECT_FALSE(Covers(mesh, {q.x * 50, q.y * 25})) << q.x << "," << q.y;
}

// The origin is the side where the sweep starts. Three quarters clockwise from the left passes the
// upper left, upper right and lower right quadrants and leaves the lower left empty. In the eighth
// case the samples become (25, 45), close to the top where the sweep begins, and (90, 12.5), close
// to the right side that it doesn't reach.
INSTANTIATE_TEST_SUITE_P(
    Pies, UiRadialFillTest,
    ::testing::Values(
        RadialCase{"QuarterFromTopClockwise", O::Top, true, 0.25f, {{1, 1}}, {{-1, 1}, {1, -1}, {-1, -1}}},
        RadialCase{
            "QuarterFromTopAnticlockwise", O::Top, false, 0.25f, {{-1, 1}}, {{1, 1}, {1, -1}, {-1, -1}}},
        RadialCase{
            "QuarterFromBottomClockwise", O::Bottom, true, 0.25f, {{-1, -1}}, {{1, 1}, {-1, 1}, {1, -1}}},
        RadialCase{
            "QuarterFromRightClockwise", O::Right, true, 0.25f, {{1, -1}}, {{1, 1}, {-1, 1}, {-1, -1}}},
        RadialCase{"HalfFromTopClockwise", O::Top, true, 0.5f, {{1, 1}, {1, -1}}, {{-1, 1}, {-1, -1}}},
        RadialCase{
            "ThreeQuartersFromLeftClockwise", O::Left, true, 0.75f, {{-1, 1}, {1, 1}, {1, -1}}, {{-1, -1}}},
        RadialCase{"EighthReachesTheCorner", O::Top, true, 0.125f, {{0.5f, 1.8f}}, {{1.8f, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiImageTest, SlicedKeepsBordersAtEverySize) {
    image->SetSprite(UiShapes::RoundedRect(12)); // borders of 14 pixels
    image->SetType(Image::Type::Sliced);
    auto mesh = image->BuildMesh();
    // The count is asserted because the following line indexes the mesh, and going on with an
    // empty one would read out of bounds.
    ASSERT_EQ(mesh.size(), 9u);
    Extent corner = ExtentOf({mesh[0]});
    EXPECT_NEAR(corner.x1 - corner.x0, 14, 1e-3f);
    EXPECT_NEAR(corner.y1 - corner.y0, 14, 1e-3f);
    // Two borders of 14 need 28 but only 20 is there, so each is scaled by 20/28 to 10 and the
    // opposite corners meet without overlapping.
    image->GetRectTransform().SetSizeDelta({20, 20}); // smaller than two borders: they shrink
    Extent small = ExtentOf({image->BuildMesh()[0]});
    EXPECT_NEAR(small.x1 - small.x0, 10, 1e-3f);
}

// Half of the 200 width puts the bar's end at local x 0. The bar is sliced again at its shorter
// width instead of being clipped, which is why its end piece keeps the full 14. Reading that piece
// from index 2 also ties this test to the order in which BuildMesh emits the slices.
TEST_F(UiImageTest, SlicedBarGrowsWithItsRoundedEnd) {
    image->SetSprite(UiShapes::RoundedRect(12));
    image->SetType(Image::Type::Sliced);
    image->SetFillMethod(M::Horizontal);
    image->SetFillAmount(0.5f);
    auto mesh = image->BuildMesh();
    Extent e = ExtentOf(mesh);
    EXPECT_NEAR(e.x1, 0, 1e-3f);
    // The right-hand end pieces are whole border-wide slices, not cut.
    Extent end = ExtentOf({mesh[2]});
    EXPECT_NEAR(end.x1 - end.x0, 14, 1e-3f);

    image->SetFillAmount(0.05f); // 10 of the two ends' 28: cut, so the bar still shows only 10
    EXPECT_NEAR(ExtentOf(image->BuildMesh()).x1, -90, 1e-3f);
}

// A 40 x 20 sprite in a 100 x 100 rectangle is limited by the width. It scales by 2.5 to 100 x 50
// and is centred, so y starts at -25. Native size then drops the 100 x 100 and takes the sprite's
// pixel size.
TEST_F(UiImageTest, PreserveAspectFitsSpriteInside) {
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    image->SetSprite(Sprite::FromSurface(wide));
    image->GetRectTransform().SetSizeDelta({100, 100});
    image->SetPreserveAspect(true);
    Extent e = ExtentOf(image->BuildMesh());
    EXPECT_NEAR(e.x1 - e.x0, 100, 1e-3f);
    EXPECT_NEAR(e.y1 - e.y0, 50, 1e-3f);
    EXPECT_NEAR(e.y0, -25, 1e-3f);
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform().SizeDelta(), Vector2(40, 20));
}

// The sprite's sides differ from each other and from the 200 x 100 rectangle, so swapped axes or a
// size taken from the rectangle would both fail.
TEST_F(UiImageTest, SpriteGivesLayoutItsSize) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    image->SetSprite(Sprite::FromSurface(s));
    EXPECT_FLOAT_EQ(image->NaturalSize(RectTransform::Axis::Horizontal).Preferred, 64);
    EXPECT_FLOAT_EQ(image->NaturalSize(RectTransform::Axis::Vertical).Preferred, 32);
}

} // namespace
