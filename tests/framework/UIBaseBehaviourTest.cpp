/*
 * Checks the base class of UI widgets, which controls visibility and sorting through canvases on
 * and beneath its object. Reading its properties must leave the object as it is; the first write
 * takes the object's own canvas or adds one, together with a raycaster. The tests look at the
 * canvases themselves as well as at the widget's getters, so that the two can't drift apart.
 */
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "engine/Engine.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Adds nothing to the base, so what the tests see is the base's behaviour alone.
class Widget : public Vesk::UI::UIBaseBehaviour {};

class UIBaseBehaviours : public Testing::WorldFixture {};

TEST_F(UIBaseBehaviours, NoCanvasIsTouchedBeforeTheFirstWrite) {
    auto* object = GameObject::Create("w");
    auto* widget = object->AddComponent<Widget>();
    EXPECT_TRUE(widget->Visibility());
    EXPECT_EQ(widget->SortingOrder(), 0);
    EXPECT_FALSE(widget->OverrideSorting());
    // Gives the component a frame of life, so a canvas added on start or update would show up too,
    // not just one added by the getters.
    RunFrames(1);
    EXPECT_EQ(object->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(object->GetComponent<GraphicRaycaster>(), nullptr);
}

TEST_F(UIBaseBehaviours, HidingSwitchesEveryCanvasBeneathAndKeepsTheObjectActive) {
    auto* panel = RectTransform::Create("panel");
    auto* widget = panel->GetGameObject().AddComponent<Widget>();
    // Added after the widget, so the widget has to look for its canvas when it is first written
    // to; had it settled this when it was added, it would have missed this one.
    auto* own = panel->GetGameObject().AddComponent<Canvas>();
    auto* inner = RectTransform::Create("inner", &panel->GetGameObject());
    auto* innerCanvas = inner->GetGameObject().AddComponent<Canvas>();
    auto* innermost = RectTransform::Create("innermost", &inner->GetGameObject());
    auto* innermostCanvas = innermost->GetGameObject().AddComponent<Canvas>();

    widget->SetVisibility(false);
    EXPECT_FALSE(widget->Visibility());
    EXPECT_FALSE(own->Enabled());
    EXPECT_FALSE(innerCanvas->Enabled());
    EXPECT_FALSE(innermostCanvas->Enabled());
    // Hiding goes through the canvases only: object and widget stay active.
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(widget->IsActiveAndEnabled());
    EXPECT_EQ(panel->GetGameObject().GetComponents<Canvas>().size(), 1u); // the own canvas was taken

    widget->SetVisibility(true);
    EXPECT_TRUE(own->Enabled());
    EXPECT_TRUE(innerCanvas->Enabled());
    EXPECT_TRUE(innermostCanvas->Enabled());
}

TEST_F(UIBaseBehaviours, CanvasesOnInactiveObjectsBeneathAreLeftAlone) {
    auto* panel = RectTransform::Create("panel");
    auto* widget = panel->GetGameObject().AddComponent<Widget>();
    auto* inner = RectTransform::Create("inner", &panel->GetGameObject());
    auto* innerCanvas = inner->GetGameObject().AddComponent<Canvas>();
    // The canvas itself is still enabled but its object is inactive, and the search passes it by.
    // Hiding the panel therefore doesn't switch it off.
    inner->GetGameObject().SetActive(false);
    widget->SetVisibility(false);
    EXPECT_TRUE(innerCanvas->Enabled());
}

TEST_F(UIBaseBehaviours, SortingOrderAddsACanvasWithARaycasterAndOverridesSorting) {
    auto* object = GameObject::Create("w");
    auto* widget = object->AddComponent<Widget>();
    widget->SetSortingOrder(10);
    auto* canvas = object->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(object->GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 10);
    EXPECT_EQ(widget->SortingOrder(), 10);

    // Switching the override off and then setting an order again shows that each SetSortingOrder
    // turns the override back on, and that the second write reuses the canvas and raycaster of the
    // first.
    widget->SetOverrideSorting(false);
    EXPECT_FALSE(canvas->OverrideSorting());
    EXPECT_FALSE(widget->OverrideSorting());
    widget->SetSortingOrder(102);
    EXPECT_EQ(object->GetComponents<Canvas>().size(), 1u);
    EXPECT_EQ(object->GetComponents<GraphicRaycaster>().size(), 1u);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 102);
}

TEST_F(UIBaseBehaviours, AnExistingRaycasterIsKept) {
    auto* object = GameObject::Create("w");
    auto* raycaster = object->AddComponent<GraphicRaycaster>();
    auto* widget = object->AddComponent<Widget>();
    widget->SetOverrideSorting(true);
    // Comparing the pointer, not just the count, shows that the raycaster is the one added before
    // the widget and not a replacement.
    EXPECT_EQ(object->GetComponents<GraphicRaycaster>(), std::vector<GraphicRaycaster*>{raycaster});
}

TEST_F(UIBaseBehaviours, RectTransformIsTheObjectsOwn) {
    auto* rect = RectTransform::Create("w");
    auto* widget = rect->GetGameObject().AddComponent<Widget>();
    EXPECT_EQ(widget->RectTransform(), rect);
    // Asked twice, since a repeated call has to give the same rectangle as the first. An object
    // without one yields null, so callers on plain objects must check.
    EXPECT_EQ(widget->RectTransform(), rect);
    auto* plain = GameObject::Create("plain")->AddComponent<Widget>();
    EXPECT_EQ(plain->RectTransform(), nullptr);
}

} // namespace
