/*
 * Drives injected pointer events through the engine and checks which objects hear which callbacks,
 * and in what order. Tiles built by the fixture append "name.event" strings to one list, and the
 * tests mostly compare that list whole, so a missing, extra or reordered callback fails. The
 * object found at the press stays the target of the drag and the release, while a click also needs
 * the pointer to be over it at the release. Pointer layers are asked before the world and can keep
 * the press from it. The overlap cases at the end skip events and question the collider directly.
 */
#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Points at the running fixture's list. It is set in SetUp and cleared in TearDown, because
// components have no other way to reach the fixture; while it is null, callbacks are dropped.
std::vector<std::string>* g_events = nullptr;

// Writes "<object>.<event>" for every pointer callback it receives.
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begindrag"); }
    void OnDrag(const PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("enddrag"); }

private:
    void Note(const char* what) {
        if (g_events) g_events->push_back(GetGameObject().Name() + "." + what);
    }
};

using Events = std::vector<std::string>;

class PointerInput : public Testing::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        g_events = &events;
    }
    void TearDown() override {
        // The base teardown runs while the list is still reachable, so a callback made during it
        // would land in a live vector.
        HeadlessFixture::TearDown();
        g_events = nullptr;
    }
    // A one-unit box that draws, collides and logs, at x (world), sorting order `order`.
    GameObject* Tile(const std::string& name, float x, int order = 0, GameObject* parent = nullptr) {
        GameObject* o = MakeBox(name, Color::White(), {x, 0, 0}, {1, 1}, order, parent);
        // No size is given, so the collider takes the sprite's: a tile at x covers x - 0.5 to x +
        // 0.5.
        o->AddComponent<BoxCollider2D>();
        o->AddComponent<PointerLog>();
        return o;
    }
    Events events;
};

TEST_F(PointerInput, ClickIsPressReleaseAndClickOnTheSameCollider) {
    GameObject* a = Tile("A", 0);
    Click(*a);
    EXPECT_EQ(events, (Events{"A.down", "A.up", "A.click"}));
}

TEST_F(PointerInput, ReleaseAfterThePointerLeftReachesThePressedColliderWithoutClick) {
    Tile("A", 0);
    PressAt({0, 0, 0});
    // Leaves the box, whose edges lie 0.5 from its centre, and goes far enough to start a drag.
    // The tile remains the target, so it hears the release at (2, 3), and the up comes before the
    // end of the drag.
    MoveTo({2, 3, 0});
    ReleaseAt({2, 3, 0});
    EXPECT_EQ(events, (Events{"A.down", "A.begindrag", "A.drag", "A.up", "A.enddrag"}));
}

TEST_F(PointerInput, ReleaseOverAnotherColliderGoesToThePressedOneAndClicksNothing) {
    Tile("A", -1);
    Tile("B", 1);
    PressAt({-1, 0, 0});
    // The pointer jumps from one tile to the other without a move in between, so no drag events
    // are expected either.
    ReleaseAt({1, 0, 0});
    EXPECT_EQ(events, (Events{"A.down", "A.up"}));
}

TEST_F(PointerInput, ReleaseBackOverThePressedColliderClicks) {
    Tile("A", 0);
    PressAt({0, 0, 0});
    MoveTo({0, 4, 0});
    MoveTo({0.2f, 0, 0});
    ReleaseAt({0.2f, 0, 0});
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // heard.
    ASSERT_FALSE(events.empty());
    // Only the last event is checked: leaving and coming back does not cancel the click, and the
    // click follows everything else.
    EXPECT_EQ(events.back(), "A.click");
}

struct TopmostCase {
    const char* name;
    int firstOrder;
    int secondOrder;
    bool firstOnUpperLayer;
    std::optional<int> firstGroupOrder; // the first tile sits in a sorting group of this order
    // Name of the tile that should win, "First" or "Second"; the test appends ".down" to it.
    const char* expected;
};

class Topmost : public PointerInput, public ::testing::WithParamInterface<TopmostCase> {};

TEST_P(Topmost, PressGoesToTheColliderDrawnOnTop) {
    const TopmostCase& c = GetParam();
    // The layer is added in each case but used only when firstOnUpperLayer is set. Being on it
    // outweighs any order within a layer: -5 there beats 10 on the default layer.
    int upper = SortingLayer::Add("Upper");
    GameObject* holder = nullptr;
    if (c.firstGroupOrder) {
        holder = GameObject::Create("Group");
        holder->AddComponent<SortingGroup>()->SetSortingOrder(*c.firstGroupOrder);
    }
    GameObject* first = Tile("First", 0, c.firstOrder, holder);
    if (c.firstOnUpperLayer) first->GetComponent<SpriteRenderer>()->SetSortingLayerID(upper);
    // Made after the first tile and at the same place, so with equal sorting the order of creation
    // alone decides, and this one wins.
    Tile("Second", 0, c.secondOrder);
    PressAt({0, 0, 0});
    EXPECT_EQ(events, (Events{std::string(c.expected) + ".down"}));
}

// In the group cases the group's order is compared in place of the tile's own: 100 inside a group
// of order 0 loses to 1, while -100 inside a group of order 2 beats 1. The closing lambda turns
// each case name into a test name, so names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PointerInput, Topmost,
    ::testing::Values(TopmostCase{"HigherOrderWins", 3, 1, false, std::nullopt, "First"},
                      TopmostCase{"EqualSortingLaterMadeWins", 0, 0, false, std::nullopt, "Second"},
                      TopmostCase{"UpperLayerBeatsHigherOrder", -5, 10, true, std::nullopt, "First"},
                      TopmostCase{"SortingGroupOrderDecides", 100, 1, false, 0, "Second"},
                      TopmostCase{"SortingGroupAboveWins", -100, 1, false, 2, "First"}),
    [](const auto& info) { return std::string(info.param.name); });

struct IgnoredCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table may not capture anything.
    void (*switchOff)(GameObject& top);
};

class IgnoredCollider : public PointerInput, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredCollider, PressFallsThroughToTheColliderBelow) {
    Tile("Below", 0, 0);
    // Order 5 against 0 would win the press if the collider were still active; only the switch-off
    // lets the lower tile hear it.
    GameObject* top = Tile("Top", 0, 5);
    GetParam().switchOff(*top);
    PressAt({0, 0, 0});
    ReleaseAt({0, 0, 0});
    EXPECT_EQ(events, (Events{"Below.down", "Below.up", "Below.click"}));
}

INSTANTIATE_TEST_SUITE_P(
    PointerInput, IgnoredCollider,
    ::testing::Values(IgnoredCase{"DisabledCollider",
                                  [](GameObject& o) { o.GetComponent<BoxCollider2D>()->SetEnabled(false); }},
                      IgnoredCase{"InactiveObject", [](GameObject& o) { o.SetActive(false); }},
                      IgnoredCase{"DestroyedCollider",
                                  [](GameObject& o) { DestroyImmediate(o.GetComponent<BoxCollider2D>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerInput, PressOnNothingReachesNobody) {
    Tile("A", 0);
    PressAt({2, 4, 0});
    // The release happens right over the tile, yet it hears neither up nor click, because the
    // target is chosen at the press and here there was none.
    ReleaseAt({0, 0, 0});
    EXPECT_TRUE(events.empty());
}

TEST_F(PointerInput, ColliderSwitchedOffDuringThePressStillHearsTheReleaseButNoClick) {
    GameObject* a = Tile("A", 0);
    PressAt({0, 0, 0});
    // Switched off between press and release: the release still goes to the remembered target, but
    // the collider can no longer be found under the pointer, so there is no click.
    a->GetComponent<BoxCollider2D>()->SetEnabled(false);
    ReleaseAt({0, 0, 0});
    EXPECT_EQ(events, (Events{"A.down", "A.up"}));
}

TEST_F(PointerInput, PressedObjectDestroyedBeforeTheReleaseHearsNothingMore) {
    GameObject* a = Tile("A", 0);
    PressAt({0, 0, 0});
    Destroy(a);
    // Gives the destruction a frame to take effect before the release comes.
    RunFrames(1);
    ReleaseAt({0, 0, 0});
    EXPECT_EQ(events, (Events{"A.down"}));
    // The release has to end the press even when its target is gone, or the pointer would count as
    // held from then on.
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(PointerInput, HandlersOnAParentHearTheirChildsCollider) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<PointerLog>();
    GameObject* child = MakeBox("Child", Color::White(), {0, 0, 0}, {1, 1}, 0, parent);
    // The child has the collider but no handler, and the parent has the handlers but no collider,
    // so the events must climb from the object that was hit.
    child->AddComponent<BoxCollider2D>();
    Click(*child);
    EXPECT_EQ(events, (Events{"Parent.down", "Parent.up", "Parent.click"}));
}

TEST_F(PointerInput, DragBeginsOnlyPastTheThreshold) {
    Tile("A", 0);
    // The drag threshold is measured on the screen, so the positions are built from screen
    // coordinates rather than world ones.
    Vector2 start = Input::WorldToScreen({0, 0, 0});
    Input::InjectPointerDown(start);
    RunFrames(1);
    Input::InjectPointerMove(start + Vector2{Input::DragThreshold - 1, 0});
    RunFrames(1);
    EXPECT_EQ(events, (Events{"A.down"}));
    // Reaching the threshold exactly is enough: one less gave nothing above. The two moves and the
    // release go into a single frame and are handled one by one, so the first move gives begindrag
    // and drag, and the second gives another drag. The click still follows, since the pointer
    // never left the tile.
    Input::InjectPointerMove(start + Vector2{Input::DragThreshold, 0});
    Input::InjectPointerMove(start + Vector2{Input::DragThreshold + 4, 0});
    Input::InjectPointerUp(start + Vector2{Input::DragThreshold + 4, 0});
    RunFrames(1);
    EXPECT_EQ(events, (Events{"A.down", "A.begindrag", "A.drag", "A.drag", "A.up", "A.enddrag", "A.click"}));
}

TEST_F(PointerInput, FrameFlagsFollowThePress) {
    struct Frame {
        bool down, held, up;
    };
    std::vector<Frame> seen;
    // Samples the three flags after a frame has run. Down and up should each last one frame, while
    // held spans from the press until the release.
    auto look = [&] { seen.push_back({Input::PointerDown(), Input::PointerHeld(), Input::PointerUp()}); };
    Input::InjectPointerDown({100, 200});
    RunFrames(1);
    look();
    RunFrames(1);
    look();
    Input::InjectPointerUp({120, 210});
    RunFrames(1);
    look();
    RunFrames(1);
    look();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].down && seen[0].held && !seen[0].up);
    EXPECT_TRUE(!seen[1].down && seen[1].held && !seen[1].up);
    EXPECT_TRUE(!seen[2].down && !seen[2].held && seen[2].up);
    EXPECT_TRUE(!seen[3].down && !seen[3].held && !seen[3].up);
    // No move was injected, so the position comes from the release itself and is still there a
    // frame later.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{120, 210}));
}

TEST_F(PointerInput, ColliderBehindTheCameraIsNotHit) {
    Tile("A", 0);
    // The tile is at z 0 and the camera now at z 1, looking away from it. The pointer's x and y
    // still match the tile, so depth alone rules it out.
    MainCamera().GetTransform().SetLocalPosition({0, 0, 1});
    PressAt({0, 0, 0});
    EXPECT_TRUE(events.empty());
}

struct OverlapCase {
    const char* name;
    float rotation;
    Vector3 scale;
    Vector2 offset;
    Vector2 point;
    bool inside;
};

// Needs no pointer or camera, since each case calls OverlapPoint with a world position.
class ColliderOverlap : public Testing::WorldFixture, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(ColliderOverlap, PointIsInsideTheTransformedBox) {
    const OverlapCase& c = GetParam();
    GameObject* o = GameObject::Create("Box");
    o->GetTransform().SetLocalPosition({1, 1, 0});
    o->GetTransform().SetLocalRotationZ(c.rotation);
    o->GetTransform().SetLocalScale(c.scale);
    auto* collider = o->AddComponent<BoxCollider2D>(Vector2{1, 1}, c.offset);
    EXPECT_EQ(collider->OverlapPoint(c.point), c.inside);
}

// The unit box sits at (1, 1) and so covers 0.5 to 1.5 on each axis; scaled by 2 it covers 0 to 2.
// Turned by 45 degrees, its tips reach 1 + 0.707 = 1.707 along the axes, which takes in 1.69, but
// its sides are still 0.5 from the centre, and (1.45, 1.45) is about 0.64 away. An offset of (1,
// 0) moves the x range to 1.5 to 2.5, so 2.4 is in and 1.4 is out.
INSTANTIATE_TEST_SUITE_P(
    PointerInput, ColliderOverlap,
    ::testing::Values(OverlapCase{"Centre", 0, {1, 1, 1}, {0, 0}, {1, 1}, true},
                      OverlapCase{"JustInsideTheEdge", 0, {1, 1, 1}, {0, 0}, {1.49f, 1}, true},
                      OverlapCase{"JustOutsideTheEdge", 0, {1, 1, 1}, {0, 0}, {1.51f, 1}, false},
                      OverlapCase{"ScaledUp", 0, {2, 2, 1}, {0, 0}, {1.9f, 1.9f}, true},
                      OverlapCase{"CornerOutsideWhenTurned", 45, {1, 1, 1}, {0, 0}, {1.45f, 1.45f}, false},
                      OverlapCase{"TipInsideWhenTurned", 45, {1, 1, 1}, {0, 0}, {1.69f, 1}, true},
                      OverlapCase{"OffsetMovesTheBox", 0, {1, 1, 1}, {1, 0}, {2.4f, 1}, true},
                      OverlapCase{"OffsetLeavesTheCentre", 0, {1, 1, 1}, {1, 0}, {1.4f, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerInput, ColliderTakesTheSpritesSizeWhenNoneIsSet) {
    GameObject* o = GameObject::Create("Sprite");
    o->AddComponent<SpriteRenderer>(SolidSprite(Color::White(), 32, 16, 16));
    auto* fitted = o->AddComponent<BoxCollider2D>();
    // 32 by 16 pixels at 16 to the unit make 2 by 1. A size passed to the collider, as below, wins
    // over the sprite's.
    EXPECT_EQ(fitted->Size(), (Vector2{2, 1}));
    GameObject* other = GameObject::Create("Sized");
    other->AddComponent<SpriteRenderer>(SolidSprite(Color::White(), 32, 16, 16));
    auto* sized = other->AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f});
    EXPECT_EQ(sized->Size(), (Vector2{0.5f, 0.5f}));
}

// The UI toolkit's canvases sit over the world as a pointer layer.
TEST_F(PointerInput, LayerThatTakesThePressKeepsThePointerAndTheWorldHearsNothing) {
    Tile("A", 0);
    Events layer;
    PointerLayer ui;
    // Returning true claims the press, and the move and release that follow then go to this layer,
    // although the tile lies under the pointer.
    ui.Down = [&](const PointerEventData&) {
        layer.push_back("down");
        return true;
    };
    ui.Move = [&](const PointerEventData&) { layer.push_back("move"); };
    ui.Up = [&](const PointerEventData&) { layer.push_back("up"); };
    int token = Input::AddPointerLayer(ui);
    PressAt({0, 0, 0});
    MoveTo({0.1f, 0, 0});
    ReleaseAt({0.1f, 0, 0});
    // The callbacks refer to local variables, so the layer must be gone before this test returns.
    Input::RemovePointerLayer(token);
    EXPECT_EQ(layer, (Events{"down", "move", "up"}));
    EXPECT_TRUE(events.empty());
}

TEST_F(PointerInput, LayerThatDeclinesLetsThePressThrough) {
    Tile("A", 0);
    PointerLayer ui;
    // Only Down is set; a layer may leave its other callbacks empty.
    ui.Down = [](const PointerEventData&) { return false; };
    int token = Input::AddPointerLayer(ui);
    PressAt({0, 0, 0});
    Input::RemovePointerLayer(token);
    EXPECT_EQ(events, (Events{"A.down"}));
}

TEST_F(PointerInput, ReleaseUnderALayerMakesNoWorldClick) {
    Tile("A", 0);
    PressAt({0, 0, 0});
    // A popup opened while the tile was held now covers it.
    PointerLayer popup;
    // The layer arrives after the press, so it does not take the pointer over and the tile still
    // hears its release. It does cover the point, which is enough to withhold the click.
    popup.Covers = [](Vector2) { return true; };
    int token = Input::AddPointerLayer(popup);
    ReleaseAt({0, 0, 0});
    Input::RemovePointerLayer(token);
    EXPECT_EQ(events, (Events{"A.down", "A.up"}));
}

TEST_F(PointerInput, LayersAreAskedInRisingOrder) {
    Events asked;
    PointerLayer high, low;
    high.Down = [&](const PointerEventData&) {
        asked.push_back("high");
        return true;
    };
    low.Down = [&](const PointerEventData&) {
        asked.push_back("low");
        return false;
    };
    // The layer that claims the press is registered first. If registration order counted, it would
    // end the search at once and "low" would never be asked.
    int a = Input::AddPointerLayer(high, 10);
    int b = Input::AddPointerLayer(low, -10);
    PressAt({0, 0, 0});
    Input::RemovePointerLayer(a);
    Input::RemovePointerLayer(b);
    EXPECT_EQ(asked, (Events{"low", "high"}));
}

} // namespace
