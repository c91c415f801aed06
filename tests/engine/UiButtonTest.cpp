// Buttons and toggles under the pointer: a click needs the release over the same widget; the
// interactable flag, drags and the visible state feedback.
#include "tests/engine/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/EventSystem.h"
#include "engine/ui/draw/UiShapes.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"

using namespace Engine;

namespace {

// Half of the fixture's 1080 x 1920 screen. Widgets anchored at the canvas centre without an
// offset lie under it.
constexpr Vector2 Centre{540, 960};

// Puts one 300 x 120 button in the middle of the screen, covering x 390 to 690 and y 900 to 1020,
// and counts its clicks. The pointer events go straight to EventSystem, without the input module.
class UiButtonTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        image = MakeImage(ObjectOf(canvas), "Button", {300, 120});
        button = image->GetGameObject().AddComponent<Button>();
        button->Click.Add([this] { ++clicks; });
    }
    void Tap(Vector2 down, Vector2 up) {
        EventSystem::PointerDown(down);
        // A move is sent just when the two points differ, so a plain tap is a press and a release
        // with nothing between them.
        if (!(down == up)) EventSystem::PointerMove(up);
        EventSystem::PointerUp(up);
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

struct TapCase {
    const char* name;
    Vector2 down, up;
    bool interactable;
    int expectedClicks;
};

// Joins the button fixture with the parameter interface, so each TapCase runs against a newly
// built button and a click count of zero.
class UiButtonTapTest : public UiButtonTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(UiButtonTapTest, ClicksOnlyWhenReleasedOverIt) {
    const TapCase& c = GetParam();
    button->SetInteractable(c.interactable);
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.expectedClicks);
}

// The button ends 150 pixels right of its centre. A shift of 100 gives x 640, still on it, while
// 400 gives x 940, well outside.
INSTANTIATE_TEST_SUITE_P(
    Taps, UiButtonTapTest,
    ::testing::Values(TapCase{"PressAndReleaseOnIt", Centre, Centre, true, 1},
                      TapCase{"ReleasedInsideAfterSmallMove", Centre, {Centre.x + 100, Centre.y}, true, 1},
                      TapCase{"ReleasedOutside", Centre, {Centre.x + 400, Centre.y}, true, 0},
                      TapCase{"PressedOutsideReleasedOnIt", {Centre.x + 400, Centre.y}, Centre, true, 0},
                      TapCase{"NotInteractable", Centre, Centre, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The label is a child stretched over the whole button, so it lies above the button's image. The
// press has to pass from the label up to its parent for the click to count.
TEST_F(UiButtonTest, PressOnLabelReachesButton) {
    auto* label = RectTransform::Create("Label", ObjectOf(image));
    label->Stretch();
    label->GetGameObject().AddComponent<Text>("Play");
    Tap(Centre, Centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, ComingBackOverItBeforeReleaseStillClicks) {
    EventSystem::PointerDown(Centre);
    // Leaving the button while holding does not end the press. What counts is where the pointer is
    // at release, and by then it is back at the centre.
    EventSystem::PointerMove({Centre.x + 400, Centre.y});
    EventSystem::PointerMove(Centre);
    EventSystem::PointerUp(Centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, PressFromCodeObeysInteractable) {
    button->Press();
    button->SetInteractable(false);
    // The count stays at the 1 from the first call, since a press made from code is also ignored
    // once the button is not interactable.
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButtonTest, DestroyedDuringPressDoesNotClick) {
    EventSystem::PointerDown(Centre);
    // Just the Button component goes; its object and image stay under the pointer. The release
    // therefore has to cope with a pressed widget that no longer exists.
    DestroyImmediate(button);
    EXPECT_NO_THROW(EventSystem::PointerUp(Centre));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, TintShowsPressedAndDisabledStates) {
    ColorBlock colors;
    // With no fade the tint jumps to its new value, so a single frame after each change is enough
    // to compare exact colours.
    colors.FadeDuration = 0;
    button->SetColors(colors);
    RunFrames(1);
    EXPECT_EQ(image->Tint(), colors.Normal);
    EventSystem::PointerDown(Centre);
    RunFrames(1);
    EXPECT_EQ(button->CurrentState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(image->Tint(), colors.Pressed);
    EventSystem::PointerUp(Centre);
    // The button is released before it is disabled, so the last check sees the disabled tint with
    // no press still held.
    button->SetInteractable(false);
    RunFrames(1);
    EXPECT_EQ(image->Tint(), colors.Disabled);
}

TEST_F(UiButtonTest, TintFadesOverFadeDuration) {
    ColorBlock colors;
    // Half red for the pressed state gives the fade a clear range: the checks look for a value
    // between 0.5 and 1 on the way, then for 0.5 itself.
    colors.Pressed = {0.5f, 0.5f, 0.5f, 1};
    colors.FadeDuration = 0.1f;
    button->SetColors(colors);
    RunFrames(1);
    EventSystem::PointerDown(Centre);
    RunFrames(3); // the fade starts on the first frame, 2 of 6 steps later it is a third done
    EXPECT_GT(image->Tint().r, 0.5f);
    EXPECT_LT(image->Tint().r, 1.f);
    // That makes 9 frames since the press, more than the starting frame and 6 steps the fade
    // needs, so the end colour must be reached.
    RunFrames(6);
    EXPECT_FLOAT_EQ(image->Tint().r, 0.5f);
}

TEST_F(UiButtonTest, ShrinksWhileHeldAndComesBack) {
    RunFrames(1);
    EventSystem::PointerDown(Centre);
    // Half a second is enough for the shrink to settle at 0.95 within the tolerance; the same wait
    // after the release lets it grow back.
    RunSeconds(0.5f);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 0.95f, 1e-4f);
    EventSystem::PointerUp(Centre);
    RunSeconds(0.5f);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.f, 1e-4f);
}

TEST_F(UiButtonTest, PressShrinkKeepsAnAuthoredScale) {
    // The shrink multiplies the scale the button already has: 1.1 * 0.95 = 1.045 while held, then
    // back to 1.1 and not to 1.
    button->GetTransform().SetLocalScale({1.1f, 1.1f, 1});
    EventSystem::PointerDown(Centre);
    RunSeconds(0.5f);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.1f * 0.95f, 1e-4f);
    EventSystem::PointerUp(Centre);
    RunSeconds(0.5f);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.1f, 1e-4f);
}

TEST_F(UiButtonTest, StatePicturesSwapInAndBack) {
    // The three different arguments give sprites that the comparisons below can tell apart.
    auto own = UiShapes::RoundedRect(20);
    auto pressed = UiShapes::RoundedRect(21);
    auto grey = UiShapes::RoundedRect(22);
    image->SetSprite(own);
    button->SetPressedSprite(pressed);
    button->SetDisabledSprite(grey);
    RunFrames(1);
    EXPECT_EQ(image->GetSprite(), own);
    EventSystem::PointerDown(Centre);
    RunFrames(1);
    EXPECT_EQ(image->GetSprite(), pressed);
    EventSystem::PointerUp(Centre);
    // Each state change is followed by a frame before the sprite is read. Returning to the normal
    // state must bring back the image's own sprite, after a press as well as after being disabled.
    RunFrames(1);
    EXPECT_EQ(image->GetSprite(), own);
    button->SetInteractable(false);
    RunFrames(1);
    EXPECT_EQ(image->GetSprite(), grey);
    button->SetInteractable(true);
    RunFrames(1);
    EXPECT_EQ(image->GetSprite(), own);
}

TEST_F(UiButtonTest, DragOfSurroundingScrollViewCancelsClick) {
    auto* view = MakeImage(ObjectOf(canvas), "View", {600, 600});
    auto* scroll = view->GetGameObject().AddComponent<ScrollRect>();
    auto* content = RectTransform::Create("Content", ObjectOf(view));
    // The content is twice as tall as the 600 high view, so there is room to scroll vertically.
    content->SetSizeDelta({600, 1200});
    scroll->SetContent(content);
    // The button becomes part of the scrolled content, which puts the ScrollRect above it in the
    // hierarchy where it can take over the drag.
    image->GetGameObject().SetParent(&content->GetGameObject(), true);

    EventSystem::PointerDown(Centre);
    EventSystem::PointerMove({Centre.x, Centre.y + 40});
    // y 1000 is within the button's original 900 to 1020, so the missing click comes from the drag
    // and not from a release outside.
    EventSystem::PointerUp({Centre.x, Centre.y + 40});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
}

// ---- toggles ----

class UiToggleTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        Image* background = MakeImage(ObjectOf(canvas), "Toggle", {80, 80});
        // The 60 x 60 check mark is a centred child of the 80 x 80 background, so a tap at the
        // centre lands on the check mark whenever it is shown.
        check = MakeImage(ObjectOf(background), "Check", {60, 60});
        toggle = background->GetGameObject().AddComponent<Toggle>();
        toggle->SetCheckGraphic(check);
        // The listener is added last, so changes holds nothing from the setup itself.
        toggle->ValueChanged.Add([this](bool on) { changes.push_back(on); });
    }
    void Tap() {
        EventSystem::PointerDown(Centre);
        EventSystem::PointerUp(Centre);
    }
    Image* check = nullptr;
    Toggle* toggle = nullptr;
    std::vector<bool> changes;
};

TEST_F(UiToggleTest, ClickFlipsAndReportsEachChange) {
    EXPECT_FALSE(check->Enabled());
    Tap();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    Tap();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->Enabled());
    // Comparing the whole list checks the number of reports as well as their order: one for each
    // tap, carrying the new value.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(UiToggleTest, PressOnCheckMarkReachesToggle) {
    toggle->SetIsOn(true);
    // Turning the toggle on from code was reported too; clearing the list leaves the tap as the
    // one change counted below.
    changes.clear();
    Tap(); // the check mark is on top and is the graphic hit
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(UiToggleTest, SettingSameValueOrWithoutNotifyRaisesNothing) {
    // The toggle starts off, so this changes nothing. The silent setter then turns it on and shows
    // the check mark, which makes the later SetIsOn(true) a repeat of the current value as well.
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    toggle->SetIsOn(true);
    EXPECT_TRUE(changes.empty());
}

TEST_F(UiToggleTest, NotInteractableIgnoresClicks) {
    toggle->SetInteractable(false);
    Tap();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(changes.empty());
}

} // namespace
