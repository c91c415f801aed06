// What a press lands on: canvas sorting order first, then hierarchy order (later siblings and
// children on top); disabled canvases, inactive objects and non-target graphics are passed over;
// a glass swallows what lies beneath; masks clip; the UI hears a press before world colliders.
#include "tests/engine/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectMask.h"
#include "engine/ui/widgets/Button.h"
#include "tests/support/HeadlessFixture.h"

using namespace Engine;

namespace {

// The middle of the 1080 x 1920 screen. Images made without an offset overlap here, so the order
// between them decides the hit.
constexpr Vector2 Centre{540, 960};

class UiHitTestTest : public Testing::UiFixture {
protected:
    // Gives the object of the topmost graphic at a point, or null when nothing is hit, so that
    // tests can compare it with ObjectOf.
    GameObject* Top(Vector2 at = Centre) {
        Graphic* hit = UiSystem::Raycast(at);
        return hit ? &hit->GetGameObject() : nullptr;
    }
};

struct OrderCase {
    const char* name;
    int first, second; // sorting orders of two full-screen canvases, made in this order
    bool secondOnTop;
};

class UiCanvasOrderTest : public UiHitTestTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(UiCanvasOrderTest, HigherSortingOrderIsHitFirst) {
    const OrderCase& c = GetParam();
    Image* first = MakeScreenImage("First", c.first);
    Image* second = MakeScreenImage("Second", c.second);
    EXPECT_EQ(Top(), ObjectOf(c.secondOnTop ? second : first));
}

// Equal orders (3 and 3) fall back to creation order, with the canvas made later on top. Negative
// orders compare as plain numbers, so -1 beats -2.
INSTANTIATE_TEST_SUITE_P(Orders, UiCanvasOrderTest,
                         ::testing::Values(OrderCase{"LaterHigher", 0, 5, true},
                                           OrderCase{"LaterLower", 5, 0, false},
                                           OrderCase{"EqualKeepsCreationOrder", 3, 3, true},
                                           OrderCase{"NegativeBelowZero", -2, -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiHitTestTest, LaterSiblingIsOnTop) {
    Canvas* canvas = MakeCanvas();
    Image* a = MakeImage(ObjectOf(canvas), "A");
    Image* b = MakeImage(ObjectOf(canvas), "B");
    EXPECT_EQ(Top(), ObjectOf(b));
    // Being first among its siblings puts b beneath a, although it was created later.
    b->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Top(), ObjectOf(a));
}

TEST_F(UiHitTestTest, ChildIsAboveItsParentButBelowParentsLaterSibling) {
    Canvas* canvas = MakeCanvas();
    Image* parent = MakeImage(ObjectOf(canvas), "Parent", {400, 400});
    Image* child = MakeImage(ObjectOf(parent), "Child");
    EXPECT_EQ(Top(), ObjectOf(child));
    // Later covers x 515 to 565, Child 490 to 590 and Parent 340 to 740. The points below step
    // outwards: 540 is on all three, 580 is past Later, and 690 is on Parent alone.
    Image* later = MakeImage(ObjectOf(canvas), "Later", {50, 50});
    EXPECT_EQ(Top(), ObjectOf(later));
    EXPECT_EQ(Top({540 + 40, 960}), ObjectOf(child));
    EXPECT_EQ(Top({540 + 150, 960}), ObjectOf(parent));
}

TEST_F(UiHitTestTest, NestedCanvasWithOverrideSortingRisesAboveLaterSiblings) {
    Canvas* canvas = MakeCanvas();
    Image* raised = MakeImage(ObjectOf(canvas), "Raised");
    Image* later = MakeImage(ObjectOf(canvas), "Later");
    EXPECT_EQ(Top(), ObjectOf(later));
    auto* nested = raised->GetGameObject().AddComponent<Canvas>();
    EXPECT_EQ(Top(), ObjectOf(later)) << "a nested canvas draws with its parent until it overrides sorting";
    // From here the nested canvas is sorted by its own number. Its 102 beats the root's 0, so
    // Raised wins although it is the earlier sibling.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(102);
    EXPECT_EQ(Top(), ObjectOf(raised));
    EXPECT_EQ(nested->EffectiveSortingOrder(), 102);
}

TEST_F(UiHitTestTest, OverrideSortingCompetesWithOtherRootCanvases) {
    Canvas* low = MakeCanvas("Low", 0);
    Image* tip = MakeImage(ObjectOf(low), "Tip");
    Image* overlay = MakeScreenImage("Overlay", 50);
    EXPECT_EQ(Top(), ObjectOf(overlay));
    // Tip sits in a root canvas of order 0, under the overlay's 50. An overriding nested canvas is
    // compared with other roots by its own order: 102 lifts Tip above the overlay, 10 leaves it
    // below.
    auto* lifted = tip->GetGameObject().AddComponent<Canvas>();
    lifted->SetOverrideSorting(true);
    lifted->SetSortingOrder(102);
    EXPECT_EQ(Top(), ObjectOf(tip));
    lifted->SetSortingOrder(10);
    EXPECT_EQ(Top(), ObjectOf(overlay));
}

TEST_F(UiHitTestTest, DisabledCanvasNeitherDrawsNorTakesPresses) {
    Image* below = MakeScreenImage("Below", 0);
    Image* above = MakeScreenImage("Above", 10);
    Canvas* aboveCanvas = above->GetCanvas();
    aboveCanvas->SetEnabled(false);
    EXPECT_EQ(Top(), ObjectOf(below));
    // A disabled canvas has to vanish from drawing as well as from hit testing, so the draw list
    // is searched for its image too.
    for (const auto& item : UiSystem::DrawList())
        EXPECT_NE(item.Target, above);
    aboveCanvas->SetEnabled(true);
    EXPECT_EQ(Top(), ObjectOf(above));
}

TEST_F(UiHitTestTest, DisabledNestedCanvasHidesOnlyItsSubtree) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakeImage(ObjectOf(canvas), "Back", {400, 400});
    Image* panel = MakeImage(ObjectOf(canvas), "Panel");
    Image* inner = MakeImage(ObjectOf(panel), "Inner", {50, 50});
    // The canvas is added to the panel's own object, so disabling it hides the panel's image along
    // with Inner. Back belongs to the outer canvas and is the one item left to draw.
    panel->GetGameObject().AddComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Top(), ObjectOf(back));
    auto list = UiSystem::DrawList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Target, back);
    (void)inner;
}

TEST_F(UiHitTestTest, PassesOverWhatCannotBeHit) {
    Canvas* canvas = MakeCanvas();
    Image* bottom = MakeImage(ObjectOf(canvas), "Bottom");
    // These four images are later siblings of Bottom and would lie above it, but each is passed
    // over for a different reason: not a target, disabled component, inactive object, or a 10 x 10
    // rectangle 300 units away in both directions.
    MakeImage(ObjectOf(canvas), "NoTarget")->SetRaycastTarget(false);
    MakeImage(ObjectOf(canvas), "Disabled")->SetEnabled(false);
    MakeImage(ObjectOf(canvas), "Inactive")->GetGameObject().SetActive(false);
    MakeImage(ObjectOf(canvas), "Elsewhere", {10, 10}, {300, 300});
    EXPECT_EQ(Top(), ObjectOf(bottom));
    // The full list of hits must leave them out as well, not just the topmost result.
    EXPECT_EQ(UiSystem::RaycastAll(Centre).size(), 1u);
}

TEST_F(UiHitTestTest, DisabledRaycasterKeepsCanvasOutOfHitTesting) {
    Image* below = MakeScreenImage("Below", 0);
    Image* above = MakeScreenImage("Above", 10);
    auto* raycaster = above->GetCanvas()->GetGameObject().AddComponent<GraphicRaycaster>();
    // An enabled raycaster changes nothing here: the higher canvas still wins. Disabling it sends
    // the press through to the canvas below.
    EXPECT_EQ(Top(), ObjectOf(above));
    raycaster->SetEnabled(false);
    EXPECT_EQ(Top(), ObjectOf(below));
}

TEST_F(UiHitTestTest, MaskClipsPressesToItsRectangle) {
    Canvas* canvas = MakeCanvas();
    Image* viewport = MakeImage(ObjectOf(canvas), "Viewport", {200, 200});
    viewport->GetGameObject().AddComponent<RectMask>();
    // The row spans 85 to 135 above the centre, while the viewport ends at 100. A press at 95 is
    // inside both; one at 125 is on the row but cut off by the mask.
    Image* row = MakeImage(ObjectOf(viewport), "Row", {200, 50}, {0, 110});
    EXPECT_EQ(Top({540, 960 + 95}), ObjectOf(row));
    EXPECT_EQ(Top({540, 960 + 125}), nullptr) << "the part of the row outside the viewport is not there";
}

TEST_F(UiHitTestTest, GlassSwallowsPressesBeneathIt) {
    Canvas* canvas = MakeCanvas();
    Image* buttonImage = MakeImage(ObjectOf(canvas), "Button", {300, 120});
    auto* button = buttonImage->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->Click.Add([&] { ++clicks; });
    Image* glass = MakeScreenImage("Glass", 100);
    // The glass is mostly see-through, with an alpha of 0.3, yet it still stops the press.
    glass->SetColor({0, 0, 0, 0.3f});

    // True means the UI took the event, even though the glass has no button or other handler of
    // its own.
    EXPECT_TRUE(EventSystem::PointerDown(Centre));
    EXPECT_TRUE(EventSystem::PointerUp(Centre));
    EXPECT_EQ(clicks, 0);

    // With the glass disabled the same tap reaches the button, which shows that the glass alone
    // was blocking it.
    glass->SetEnabled(false);
    EventSystem::PointerDown(Centre);
    EventSystem::PointerUp(Centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiHitTestTest, PressOnNothingIsLeftToTheWorld) {
    // The canvas has no graphics, and a bare canvas takes no presses. False tells the caller that
    // the event is still free for the world.
    MakeCanvas();
    EXPECT_FALSE(EventSystem::PointerDown(Centre));
    EXPECT_FALSE(EventSystem::PointerUp(Centre));
}

// The UI and world colliders through the input module: one frame per injected event.
class PressCounter : public Component, public IPointerDownHandler {
public:
    // Counts the presses that get past the UI to the tile's collider.
    void OnPointerDown(const PointerEventData&) override { ++Presses; }
    int Presses = 0;
};

class UiBeforeWorldTest : public Testing::HeadlessFixture {};

TEST_F(UiBeforeWorldTest, UiTakesPressesBeforeWorldColliders) {
    GameObject* tile = MakeBox("Tile", Color::White(), {0, 0, 0}, {2, 2});
    tile->AddComponent<BoxCollider2D>();
    auto* counter = tile->AddComponent<PressCounter>();

    auto* canvasRect = RectTransform::Create("Canvas");
    // There is no CanvasScaler here, so the sizes given to the button are screen pixels.
    canvasRect->GetGameObject().AddComponent<Canvas>();
    auto* rect = RectTransform::Create("Button", &canvasRect->GetGameObject());
    rect->SetSizeDelta({80, 80}); // covers the centre of the 2 x 2 tile (192 pixels across)
    rect->GetGameObject().AddComponent<Image>();
    auto* button = rect->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->Click.Add([&] { ++clicks; });

    Vector2 centre{270, 480};
    Input::InjectPointerDown(centre);
    // The injected event is handled when a frame runs, so the press and the release each get a
    // frame of their own.
    RunFrames(1);
    Input::InjectPointerUp(centre);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    // The tile lies under the same point, so zero presses shows that the button kept the event
    // from it.
    EXPECT_EQ(counter->Presses, 0);

    // x 340 is past the button's right edge at 310 but within the tile, which reaches 366. The
    // tile hears this press and the click count stays at 1.
    Vector2 beside{270 + 70, 480}; // on the tile, off the button
    Input::InjectPointerDown(beside);
    RunFrames(1);
    Input::InjectPointerUp(beside);
    RunFrames(1);
    EXPECT_EQ(counter->Presses, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiBeforeWorldTest, CameraCanvasSharesTheWorldWithSprites) {
    auto* rootRect = RectTransform::Create("Hud");
    rootRect->GetGameObject().AddComponent<CanvasScaler>();
    auto* canvas = rootRect->GetGameObject().AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    // No frame has run yet, so the layout is asked for directly before the rectangle is read.
    UiSystem::LayoutNow();
    // The canvas fills the camera's view: x -2.8125..2.8125, y -5..5 in front of the camera.
    Testing::ExpectRectNear(rootRect->WorldRect(), {-2.8125f, -5, 5.625f, 10}, 1e-3f);
    EXPECT_NEAR(rootRect->GetTransform().Position().z, 0, 1e-4f);

    auto* corner = RectTransform::Create("Counter", &rootRect->GetGameObject());
    // Anchored to the top right corner with a centred pivot, so the object's position is the
    // middle of the 120 x 120 image, 100 units in from both edges.
    corner->Place({1, 1}, {-100, -100}, {120, 120}, {0.5f, 0.5f});
    rootRect->GetGameObject().FindChild("Counter")->AddComponent<Image>();
    auto* button = corner->GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->Click.Add([&] { ++clicks; });

    // 100 reference units from the corner is 50 screen pixels, 50/96 of a world unit.
    Vector3 world = corner->GetTransform().Position();
    // 50/96 is about 0.521, so the expected position is near (2.292, 4.479).
    EXPECT_NEAR(world.x, 2.8125f - 50.f / 96, 1e-3f);
    EXPECT_NEAR(world.y, 5 - 50.f / 96, 1e-3f);
    // Going back from world to screen must give (490, 910), 50 pixels in from each edge of the 540
    // x 960 screen. The press is then made at that computed point.
    Vector2 screen = Input::WorldToScreen(world);
    EXPECT_NEAR(screen.x, 540 - 50, 0.01f);
    EXPECT_NEAR(screen.y, 960 - 50, 0.01f);

    Input::InjectPointerDown(screen);
    RunFrames(1);
    Input::InjectPointerUp(screen);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    // The pixel is read at the point that was pressed, so drawing and hit testing are checked
    // against the same place.
    EXPECT_GT(PixelAtScreen(490, 910).r, 200) << "the white image is drawn where the world says";
}

} // namespace
