/*
 * Checks that a position set through RectTransformExtensions moves the rectangle at once, unless
 * its object carries an IAnchoredPositionTweener, which then gets the target while the rectangle
 * stays where it is.
 */
#include "framework/extensions/RectTransformExtensions.h"
#include "engine/Engine.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/tweener/IAnchoredPositionTweener.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Vesk::Extensions::RectTransformExtensions;

namespace {

// A component, so that it can be attached to the object, that only records each target and never
// moves anything.
struct FakeAnchoredTweener : Component, Vesk::Tweener::IAnchoredPositionTweener {
    std::vector<Vector2> targets;
    void Execute(Vector2 position) override { targets.push_back(position); }
    void Pause(bool) override {}
};

class RectTransformExtensionsTest : public Testing::WorldFixture {};

TEST_F(RectTransformExtensionsTest, JumpsWithoutATweener) {
    auto* rect = RectTransform::Create("r");
    RectTransformExtensions::SetAnchoredPosition(*rect, {0, -180});
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, -180));
}

TEST_F(RectTransformExtensionsTest, LeavesTheMoveToTheObjectsTweener) {
    auto* rect = RectTransform::Create("r");
    // A start that is neither the default nor the target shows that the rectangle was not touched.
    rect->SetAnchoredPosition({5, 6});
    auto* tweener = rect->GetGameObject().AddComponent<FakeAnchoredTweener>();
    RectTransformExtensions::SetAnchoredPosition(*rect, {0, -180});
    EXPECT_EQ(tweener->targets, std::vector<Vector2>{Vector2(0, -180)});
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 6));
}

} // namespace
