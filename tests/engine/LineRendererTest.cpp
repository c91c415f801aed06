/*
 * Draws lines with LineRenderer in a headless world and reads single pixels back at chosen world
 * positions. Each test builds its lines with MakeLine, runs one frame so that they are drawn, and
 * then probes for red on the line and black beside it.
 */
#include "engine/anim/LineRenderer.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::LineRenderer;
using Engine::Vector3;

constexpr SDL_Color Black{0, 0, 0, 255};
constexpr SDL_Color Red{255, 0, 0, 255};

class LineRendererTest : public Testing::HeadlessFixture {
protected:
    LineRenderer* MakeLine(std::vector<Vector3> points, float width) {
        auto* line = Engine::GameObject::Create("Line")->AddComponent<LineRenderer>();
        line->SetPositions(std::move(points));
        line->SetWidth(width);
        line->SetColor(Engine::Color(1, 0, 0));
        return line;
    }
};

TEST_F(LineRendererTest, DrawsAStripOfItsWidthBetweenThePoints) {
    MakeLine({{-2, 0, 0}, {2, 0, 0}}, 0.5f);
    RunFrames(1);
    // A width of 0.5 reaches 0.25 to each side of the line, so probes at 0.2 are red and those at
    // 0.4 black. The one at x = 2.3 lies past the end point at 2.
    struct Probe {
        Vector3 at;
        SDL_Color expected;
    } probes[] = {
        {{0, 0, 0}, Red},      {{1.9f, 0.2f, 0}, Red}, {{-1.9f, -0.2f, 0}, Red},
        {{0, 0.4f, 0}, Black}, {{0, -0.4f, 0}, Black}, {{2.3f, 0, 0}, Black},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(Testing::ColorNear(PixelAt(p.at), p.expected)) << p.at.x << ", " << p.at.y;
}

TEST_F(LineRendererTest, CornersAreJoinedAndWidthTapers) {
    LineRenderer* line = MakeLine({{-2, -2, 0}, {0, 2, 0}, {2, -2, 0}}, 0.3f);
    line->SetWidth(0.6f, 0.05f);
    RunFrames(1);
    SaveScreenshot("LineRendererCorner");
    EXPECT_TRUE(Testing::ColorNear(PixelAt({0, 1.95f, 0}), Red)) << "the apex is filled, not notched";
    EXPECT_TRUE(Testing::ColorNear(PixelAt({-1.9f, -1.8f, 0}), Red)) << "wide at the start";
    // At this height the right leg's centre is at x = 1.9, about 0.07 from the probe measured
    // across the line. An even width of 0.3 would reach 0.15 and colour it; the tapered end does
    // not.
    EXPECT_TRUE(Testing::ColorNear(PixelAt({1.82f, -1.8f, 0}), Black)) << "thin at the end";
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheObjectAndDegenerateLinesDrawNothing) {
    LineRenderer* line = MakeLine({{0, 0, 0}, {1, 0, 0}}, 0.4f);
    line->SetUseWorldSpace(false);
    line->GetTransform().SetPosition({-2, 3, 0});
    MakeLine({{1, -3, 0}, {1, -3, 0}}, 0.4f); // one point twice
    MakeLine({{1, -2, 0}}, 0.4f);             // one point
    line->SetPosition(7, {9, 9, 9});          // past the end: ignored
    RunFrames(1);
    // World (-1.5, 3) is local (0.5, 0), the middle of the moved line. The next probe is where
    // that middle would be if the points were still read as world positions.
    EXPECT_TRUE(Testing::ColorNear(PixelAt({-1.5f, 3, 0}), Red));
    EXPECT_TRUE(Testing::ColorNear(PixelAt({0.5f, 0, 0}), Black));
    EXPECT_TRUE(Testing::ColorNear(PixelAt({1, -3, 0}), Black));
    EXPECT_EQ(line->PositionCount(), 2u);
}

} // namespace
