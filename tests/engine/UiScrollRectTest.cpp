// Scroll views: dragging the content, clamping at the ends, the elastic pull and its spring
// back, the glide after a flick, the wheel and normalized positions.
#include "tests/engine/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/core/RectMask.h"
#include "engine/ui/widgets/ScrollRect.h"

using namespace Engine;

namespace {

// Drives a scroll view with simulated pointer and wheel input and checks where its content ends
// up. Setup puts a list 1500 tall in a masked viewport of 600 by 600; Drag feeds the presses and
// moves, and Y reads back the content's offset, from 0 with the top of the list showing to 900
// with its end showing. The spring and the glide need frames to run after a release, while the
// wheel and a set position take effect at once.
constexpr Vector2 Centre{540, 960};

class UiScrollRectTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        Image* viewport = MakeImage(ObjectOf(canvas), "Viewport", {600, 600});
        viewport->GetGameObject().AddComponent<RectMask>();
        scroll = viewport->GetGameObject().AddComponent<ScrollRect>();
        // A list anchored along the viewport's top edge, 1500 tall: 900 of travel.
        content = RectTransform::Create("Content", ObjectOf(viewport));
        // The anchors span the viewport's width but both sit on its top edge, so the size delta
        // below adds 0 to the width and is the whole height, 0 + 1500.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1500});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
    }

    float Y() const { return content->AnchoredPosition().y; }

    // Presses at the centre, crosses the drag threshold, then moves by `by` in `steps` moves (a
    // frame each) and releases.
    void Drag(Vector2 by, int steps = 1, bool release = true) {
        EventSystem::PointerDown(Centre);
        // These 10 units go the way of the drag and just start it. They do not count towards the
        // content's travel, so a drag of 300 is expected to move it 300, not 310.
        Vector2 start{Centre.x, Centre.y + (by.y < 0 ? -10.f : 10.f)};
        EventSystem::PointerMove(start);
        RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // Kept in a field so that a test that asks for no release can let go later at the same
            // point.
            last = start + by * (static_cast<float>(i) / steps);
            EventSystem::PointerMove(last);
            RunFrames(1);
        }
        if (release) EventSystem::PointerUp(last);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Vector2 last;
};

TEST_F(UiScrollRectTest, ContentFollowsTheDrag) {
    scroll->SetInertia(false);
    Drag({0, 300});
    EXPECT_NEAR(Y(), 300, 0.01f);
}

TEST_F(UiScrollRectTest, ClampedStopsAtBothEnds) {
    scroll->SetMovement(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    Drag({0, -200});
    EXPECT_NEAR(Y(), 0, 0.01f);
    Drag({0, 2000});
    EXPECT_NEAR(Y(), 900, 0.01f);
}

TEST_F(UiScrollRectTest, ElasticPullGivesLessThanTheFingerAndSpringsBack) {
    Drag({0, -300}, 1, false);
    // The finger is held 300 past the top, so the offset is the band's answer for 300 in a view of
    // 600, with the sign turned.
    EXPECT_NEAR(Y(), -ScrollRect::RubberBand(300, 600), 0.01f);
    EXPECT_GT(Y(), -300);
    EXPECT_LT(Y(), -100);
    EventSystem::PointerUp(last);
    RunSeconds(0.2f);
    EXPECT_GT(Y(), -30) << "most of the way back within a fifth of a second";
    RunSeconds(0.8f);
    EXPECT_NEAR(Y(), 0, 0.05f);
    EXPECT_EQ(scroll->Velocity(), Vector2());
}

TEST_F(UiScrollRectTest, ElasticPastTheFarEndReturnsToIt) {
    Drag({0, 1200}, 4);
    RunSeconds(1.5f);
    EXPECT_NEAR(Y(), 900, 0.05f);
}

TEST_F(UiScrollRectTest, RubberBandGrowsSlowerThanThePull) {
    float previous = 0;
    for (float pull : {50.f, 100.f, 400.f, 1600.f, 100000.f}) {
        float moved = ScrollRect::RubberBand(pull, 600);
        EXPECT_GT(moved, previous);
        EXPECT_LT(moved, pull);
        EXPECT_LT(moved, 600);
        EXPECT_FLOAT_EQ(ScrollRect::RubberBand(-pull, 600), -moved);
        previous = moved;
    }
}

TEST_F(UiScrollRectTest, FlickGlidesOnAndStopsWithinBounds) {
    Drag({0, 200}, 5); // 40 a frame: 2400 units a second
    float released = Y();
    RunFrames(10);
    EXPECT_GT(Y(), released + 50);
    RunSeconds(6);
    EXPECT_EQ(scroll->Velocity(), Vector2());
    EXPECT_GE(Y(), -0.05f);
    EXPECT_LE(Y(), 900.05f);
}

TEST_F(UiScrollRectTest, WithoutInertiaReleaseStopsDead) {
    scroll->SetInertia(false);
    Drag({0, 200}, 5);
    float released = Y();
    RunFrames(30);
    EXPECT_FLOAT_EQ(Y(), released);
}

TEST_F(UiScrollRectTest, PressStopsTheGlide) {
    Drag({0, 200}, 5);
    EventSystem::PointerDown(Centre);
    float held = Y();
    RunFrames(10);
    EXPECT_FLOAT_EQ(Y(), held);
    EventSystem::PointerUp(Centre);
}

TEST_F(UiScrollRectTest, DisabledAxisDoesNotMove) {
    scroll->SetInertia(false);
    // The anchors stretch sideways, so 400 is added to the viewport's 600: 1000 wide, with room to
    // move if the axis allowed it.
    content->SetSizeDelta({400, 1500}); // wider than the viewport
    EventSystem::PointerDown(Centre);
    EventSystem::PointerMove({Centre.x + 20, Centre.y});
    EventSystem::PointerMove({Centre.x + 220, Centre.y});
    EventSystem::PointerUp({Centre.x + 220, Centre.y});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
}

TEST_F(UiScrollRectTest, ShortContentRestsAtItsPivotSide) {
    content->SetSizeDelta({0, 300});
    // Content of 300 in a view of 600 has no travel, and its top pivot makes 0 the resting place.
    content->SetAnchoredPosition({0, -150});
    RunSeconds(1);
    EXPECT_NEAR(Y(), 0, 0.05f);
    Drag({0, 200});
    RunSeconds(1);
    EXPECT_NEAR(Y(), 0, 0.05f);
}

TEST_F(UiScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    // No frame has run yet, so layout is brought up to date first. The offset is (1 - position) *
    // 900: 0.5 gives 450.
    UiSystem::LayoutNow();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 900, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 450, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(UiScrollRectTest, WheelScrollsAndStopsAtTheEnds) {
    scroll->SetScrollSensitivity(60);
    EventSystem::Scroll(Centre, {0, -3});
    EXPECT_NEAR(Y(), 180, 0.01f);
    // 180 - 10 * 60 would be -420; the wheel stops at 0 with no elastic pull.
    EventSystem::Scroll(Centre, {0, 10});
    EXPECT_NEAR(Y(), 0, 0.01f);
}

TEST_F(UiScrollRectTest, ReportsEachMove) {
    std::vector<Vector2> moves;
    scroll->ValueChanged.Add([&](Vector2 p) { moves.push_back(p); });
    scroll->SetInertia(false);
    Drag({0, 100}, 2);
    // Two moves of 50 give two reports; the 10 units that start the drag give none.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NEAR(moves.back().y, 100, 0.01f);
}

} // namespace
