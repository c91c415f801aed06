// The booster bar and its buttons: the stock badge's "+" and count with their colours and no
// redraw for the same count, one button per class on the bar, buttons placed under the bar taken
// over at its creation, presses raised as the bar's Click, look-ups and clearing.
#include "engine/core/HtmlColor.h"
#include "engine/core/Templates.h"
#include "game/hud/boosterbar/BoosterBadge.h"
#include "game/hud/boosterbar/ChangeImagesBoosterButton.h"
#include "game/hud/boosterbar/HammerBoosterButton.h"
#include "game/hud/boosterbar/RemoveSameItemsBoosterButton.h"
#include "game/hud/boosterbar/ShuffleBoosterButton.h"
#include "tests/game/hud/boosterbar/BoosterBarFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

// Builds badges, buttons and a bar with the shared fixture and checks both the widget tree and the
// events that come out of it. A badge subclass counts its redraw hook, because a skipped redraw
// cannot be told from the text alone. Presses are made in two ways: Press() raises a button
// directly, even one with no place on the screen, while the fixture's Click needs the row laid
// out, so frames run before it. The bar keeps its buttons by button class, and that one key
// decides duplicates, look-ups and what Clear forgets.
class CountingBadge : public BoosterBadge {
public:
    using BoosterBadge::BoosterBadge;
    int Draws = 0;

protected:
    // Counts first and then lets the real badge draw, so the test can check the text, the colour
    // and the number of draws on the same object.
    void OnCountChanged() override {
        ++Draws;
        BoosterBadge::OnCountChanged();
    }
};

class BoosterBar : public Testing::BoosterBarFixture {};

TEST_F(BoosterBar, TheBadgeShowsAYellowPlusAtZeroAndTheCountInDarkGreyOtherwise) {
    auto* rect = Engine::RectTransform::Create("Badge", Scene.Hud);
    auto* text = Engine::RectTransform::Create("Text", &rect->GetGameObject())
                     ->GetGameObject()
                     .AddComponent<Engine::Text>();
    auto* badge = rect->GetGameObject().AddComponent<CountingBadge>(text);
    // The start value has to differ from every real count: the first step below sets 0 and expects
    // one draw, which a badge starting at 0 would skip as the same count.
    EXPECT_EQ(badge->Count(), -1) << "nothing drawn yet";
    struct Step {
        int32_t Count;
        const char* Text;
        const char* Colour;
        int Draws;
    };
    // Draws is a running total, not a count per step: 0 gives 1, 3 gives 2, the repeated 3 stays
    // at 2, 12 gives 3 and the return to 0 gives 4. Ending on 0 proves that both the plus and its
    // yellow come back after a number was shown.
    const Step steps[] = {
        {0, "+", "#FFD724", 1},   {3, "3", "#252525", 2},
        {3, "3", "#252525", 2}, // the same count again: no redraw
        {12, "12", "#252525", 3}, {0, "+", "#FFD724", 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Count);
        badge->SetCount(step.Count);
        EXPECT_EQ(badge->Count(), step.Count);
        EXPECT_EQ(text->GetText(), step.Text);
        EXPECT_EQ(Engine::HtmlColor::ToRgb(text->GetColor()), step.Colour);
        EXPECT_EQ(badge->Draws, step.Draws);
    }
}

TEST_F(BoosterBar, AButtonsCountIsItsBadgesAndEachButtonNamesItsBoosterClass) {
    struct Row {
        BoosterButton<>* Button;
        std::type_index Booster;
        std::type_index ButtonClass;
    };
    const Row rows[] = {
        {LoadButton<ShuffleBooster>(Scene.Hud), typeid(ShuffleBooster), typeid(ShuffleBoosterButton)},
        {LoadButton<HammerBooster>(Scene.Hud), typeid(HammerBooster), typeid(HammerBoosterButton)},
        {LoadButton<RemoveSameItemsBooster>(Scene.Hud), typeid(RemoveSameItemsBooster),
         typeid(RemoveSameItemsBoosterButton)},
        {LoadButton<ChangeImagesBooster>(Scene.Hud), typeid(ChangeImagesBooster),
         typeid(ChangeImagesBoosterButton)},
    };
    for (const Row& row : rows) {
        // Must stop the test here: typeid on a dereferenced null pointer throws std::bad_typeid.
        ASSERT_NE(row.Button, nullptr);
        // The dereference matters: it yields the class of the object itself, whereas typeid of the
        // pointer would be BoosterButton<>* for all four rows.
        EXPECT_EQ(std::type_index(typeid(*row.Button)), row.ButtonClass);
        // A button has two class keys. GetBoosterType names the booster it stands for, while the
        // bar's Contains and GetButton take the class of the button.
        EXPECT_EQ(row.Button->GetBoosterType(), row.Booster);
        ASSERT_NE(row.Button->Badge(), nullptr);
        row.Button->SetCount(4);
        EXPECT_EQ(row.Button->Count(), 4);
        EXPECT_EQ(row.Button->Badge()->Text()->GetText(), "4");
    }
}

TEST_F(BoosterBar, ASecondButtonOfAHeldClassIsNeitherParentedNorHeard) {
    BoosterButtons* bar = MakeBar();
    std::vector<IBoosterButton*> pressed;
    bar->Click.Add([&](IBoosterButton* button) { pressed.push_back(button); });
    BoosterButton<>* first = LoadButton<HammerBooster>();
    BoosterButton<>* second = LoadButton<HammerBooster>();
    BoosterButton<>* shuffle = LoadButton<ShuffleBooster>();
    // An odd scale set beforehand, so that the 1 expected below can only come from Add resetting
    // it.
    first->GetTransform().SetLocalScale({2, 2, 2});
    bar->Add(first);
    bar->Add(second);
    bar->Add(shuffle);

    EXPECT_EQ(first->GetGameObject().Parent(), &bar->GetGameObject());
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 1);
    // A refused button is left without a parent, so the bar does not take it over or clear it with
    // the others.
    EXPECT_EQ(second->GetGameObject().Parent(), nullptr);
    // Each new button goes to the front of the row.
    EXPECT_EQ(bar->GetGameObject().Child(0), &shuffle->GetGameObject());
    EXPECT_EQ(bar->GetGameObject().Child(1), &first->GetGameObject());
    EXPECT_TRUE(bar->Contains(typeid(HammerBoosterButton)));
    EXPECT_TRUE(bar->Contains(typeid(ShuffleBoosterButton)));
    EXPECT_FALSE(bar->Contains(typeid(ChangeImagesBoosterButton)));

    // Pressed directly, as this button is not on the screen. The empty list shows that Add refused
    // it before listening to it, not just before parenting it.
    second->UiButton()->Press();
    EXPECT_TRUE(pressed.empty());
    first->UiButton()->Press();
    EXPECT_EQ(pressed, std::vector<IBoosterButton*>{first});
}

TEST_F(BoosterBar, AButtonPlacedUnderTheBarBeforeItsCreationIsTakenOverAndItsPressesReachTheBar) {
    auto* rect = Engine::RectTransform::Create("Bar", Scene.Hud);
    rect->Place({0.5f, 0.5f}, {0, 0}, {600, 300});
    // Both buttons have to be under the object before BoosterButtons is added, since the bar
    // collects its children as it is created; Add is not called in this test.
    BoosterButton<>* placed = LoadButton<RemoveSameItemsBooster>(&rect->GetGameObject());
    BoosterButton<>* twin = LoadButton<RemoveSameItemsBooster>(&rect->GetGameObject());
    // The twin is switched off before the bar exists, and its press is raised further down through
    // UiButton rather than by a click on the screen.
    twin->GetGameObject().SetActive(false);
    auto* bar = rect->GetGameObject().AddComponent<BoosterButtons>();
    std::vector<IBoosterButton*> pressed;
    bar->Click.Add([&](IBoosterButton* button) { pressed.push_back(button); });
    // True straight after AddComponent, with no frame run: the placed button is registered during
    // creation.
    EXPECT_TRUE(bar->Contains(typeid(RemoveSameItemsBoosterButton)));

    RunFrames(2);
    Click(placed->GetGameObject());
    EXPECT_EQ(pressed, std::vector<IBoosterButton*>{placed});
    twin->UiButton()->Press();
    EXPECT_EQ(pressed.size(), 1u) << "one button per class: the second is not heard";
}

TEST_F(BoosterBar, APressOnTheScreenReachesTheBarsClickWithThatButton) {
    BoosterButtons* bar = MakeBar();
    BoosterButton<>* hammer = LoadButton<HammerBooster>();
    BoosterButton<>* shuffle = LoadButton<ShuffleBooster>();
    bar->Add(hammer);
    bar->Add(shuffle);
    std::vector<std::type_index> pressed;
    // Stores the booster class instead of the pointer, which is what a listener needs to know
    // which booster to run. The order is checked too: the hammer is clicked first although the
    // shuffle, added last, stands in front of it.
    bar->Click.Add([&](IBoosterButton* button) { pressed.push_back(button->GetBoosterType()); });
    RunFrames(2); // the row lays the buttons out
    Click(hammer->GetGameObject());
    Click(shuffle->GetGameObject());
    EXPECT_EQ(pressed, (std::vector<std::type_index>{typeid(HammerBooster), typeid(ShuffleBooster)}));
}

TEST_F(BoosterBar, ButtonsAreFoundByClassOrNameUntilTheBarIsCleared) {
    BoosterButtons* bar = MakeBar();
    BoosterButton<>* hammer = LoadButton<HammerBooster>();
    bar->Add(hammer);
    EXPECT_EQ(bar->GetButton(typeid(HammerBoosterButton)), hammer);
    // The name is the plain class name without its namespace; an unknown name gives null, just as
    // an unknown class does.
    EXPECT_EQ(bar->GetButton("HammerBoosterButton"), hammer);
    EXPECT_EQ(bar->GetButton(typeid(ShuffleBoosterButton)), nullptr);
    EXPECT_EQ(bar->GetButton("ShuffleBoosterButton"), nullptr);

    // Clear forgets the buttons at once, but their objects stay until the end of the frame.
    // Look-ups must not hand out a button that is about to go.
    bar->Clear();
    EXPECT_FALSE(bar->Contains(typeid(HammerBoosterButton)));
    EXPECT_EQ(bar->GetButton(typeid(HammerBoosterButton)), nullptr) << "going at the frame's end";
    // A new level's button of the same class is taken at once.
    BoosterButton<>* next = LoadButton<HammerBooster>();
    // Added in the same frame as the Clear. If the class still counted as held, this button would
    // be refused like any duplicate and the new level would have no hammer.
    bar->Add(next);
    EXPECT_EQ(bar->GetButton(typeid(HammerBoosterButton)), next);
    RunFrames(1);
    // Only the new button is left: the frame removed the old one and did not take the newcomer
    // with it.
    EXPECT_EQ(bar->GetGameObject().ChildCount(), 1u);
}

} // namespace
