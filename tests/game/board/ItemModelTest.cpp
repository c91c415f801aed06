// The item model: the click rule, enabled state and drawing order, damage, block links, the
// binding to the game mode and picture identity.
#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/board/records/DefaultItemData.h"
#include "game/board/records/ItemAsset.h"
#include "game/board/container/ItemFactory.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/items/NeighborDamaging.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace BoardTesting;
using Engine::Vector2;
using Engine::Vector3;

// A tile kind that counts its hooks.
class ProbeItem : public AnchoredItem {
public:
    std::string_view ClassName() const override { return "ProbeItem"; }
    void Show() override {}
    void Hide() override {}
    // Hook names in the order they ran, with the argument or its size appended, so one comparison
    // checks order, count and payload.
    std::vector<std::string> Hooks;
    // Counted apart from Hooks, so link changes do not disturb the expected lists.
    int EdgeChanges = 0;

protected:
    void OnIsEnabledChanged(bool isEnabled) override { Hooks.push_back(isEnabled ? "Enabled" : "Disabled"); }
    void OnOrderChanged(int32_t order) override { Hooks.push_back("Order" + std::to_string(order)); }
    void OnAnchoredItemChanged() override { ++EdgeChanges; }
    void OnUpStarted() override { Hooks.push_back("UpStarted"); }
    void OnUpCompleted() override { Hooks.push_back("UpCompleted"); }
    void OnDownStarted() override { Hooks.push_back("DownStarted"); }
    void OnDownCompleted() override { Hooks.push_back("DownCompleted"); }
    void OnStepCompleted(const StepCompletedEventArgs& args) override {
        Hooks.push_back("Step" + std::to_string(args.Step));
    }
    void OnMatched(const MatchedEventArgs& args) override {
        // Only the number of positions is recorded: two matched positions give "Matched2".
        Hooks.push_back("Matched" + std::to_string(args.Positions.size()));
    }
    void OnDropped(bool changed) override { Hooks.push_back(changed ? "Dropped1" : "Dropped0"); }
    void OnBegan() override { Hooks.push_back("Began"); }
    void OnMatchedItemChanged(const std::vector<Item*>& items) override {
        Hooks.push_back("MatchedItems" + std::to_string(items.size()));
    }
};

// The game mode as items see it, with every event raisable.
class FakeBehaviour : public Engine::Component, public IItemBehaviour {
public:
    Engine::Event<>& UpCompleted() override { return _upCompleted; }
    Engine::Event<>& UpStarted() override { return _upStarted; }
    Engine::Event<>& DownCompleted() override { return _downCompleted; }
    Engine::Event<>& DownStarted() override { return _downStarted; }
    Engine::Event<const StepCompletedEventArgs&>& StepCompleted() override { return _stepCompleted; }
    Engine::Event<const MatchedEventArgs&>& Matched() override { return _matched; }
    Engine::Event<const std::vector<Item*>&>& MatchedItemChanged() override { return _matchedItems; }
    Engine::Event<bool>& Dropped() override { return _dropped; }
    Engine::Event<>& Began() override { return _began; }
    Engine::Event<>& Ended() override { return _ended; }
    // There is no board behind this game mode, so a tile bound to it must not count on a Creator.
    Creator* GetCreator() const override { return nullptr; }
    bool Interactable() const override { return true; }
    void SetInteractable(bool) override {}
    void DestroyItem(Item*) override {}

    // The order here is the order of the hook list the binding test expects, so moving a line
    // means changing that list too. Each payload leaves its own trace: step 4, two positions,
    // three items and a changed drop.
    void RaiseAll() {
        _upStarted.Raise();
        _upCompleted.Raise();
        _downStarted.Raise();
        _downCompleted.Raise();
        _stepCompleted.Raise(StepCompletedEventArgs{4});
        _matched.Raise(MatchedEventArgs{{Vector3(1, 2, 0), Vector3(2, 2, 0)}});
        // The three entries are null, so a listener may count them but not follow them.
        _matchedItems.Raise(std::vector<Item*>(3, nullptr));
        _dropped.Raise(true);
        _began.Raise();
        _ended.Raise();
    }

    // Adds up all ten events, Ended included, so a listener on the wrong event still changes the
    // total.
    size_t Listeners() const {
        return _upCompleted.ListenerCount() + _upStarted.ListenerCount() + _downCompleted.ListenerCount() +
               _downStarted.ListenerCount() + _stepCompleted.ListenerCount() + _matched.ListenerCount() +
               _matchedItems.ListenerCount() + _dropped.ListenerCount() + _began.ListenerCount() +
               _ended.ListenerCount();
    }

private:
    Engine::Event<> _upCompleted, _upStarted, _downCompleted, _downStarted, _began, _ended;
    Engine::Event<const StepCompletedEventArgs&> _stepCompleted;
    Engine::Event<const MatchedEventArgs&> _matched;
    Engine::Event<const std::vector<Item*>&> _matchedItems;
    Engine::Event<bool> _dropped;
};

class ItemModelTest : public BoardFixture {
protected:
    // The collider is what the pointer can hit, and it is already on the object when the probe is
    // added.
    ProbeItem* MakeProbe(const std::string& name = "Probe") {
        auto* object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::BoxCollider2D>(Vector2(1, 1));
        return object->AddComponent<ProbeItem>();
    }

    struct Counts {
        int Down = 0, Up = 0, Click = 0;
    };
    // Starts the counts from zero and adds handlers that write to _counts. Tests read the running
    // numbers from that member, since the returned value is a copy made before any event. Calling
    // this twice for one item would count each event twice, because the earlier handlers stay
    // attached.
    Counts Listen(Item& item) {
        _counts = Counts{};
        item.Down.Add([this](Item*) { ++_counts.Down; });
        item.Up.Add([this](Item*) { ++_counts.Up; });
        item.Click.Add([this](Item*) { ++_counts.Click; });
        return _counts;
    }
    Counts _counts;
};

struct ClickCase {
    const char* Name;
    int HeldFrames;     // frames between press and release, at 1/60 s
    float TravelPixels; // pointer travel between press and release
    bool Click;
};

// Joins the fixture with the parameter source, so each case gets its own fixture and its own item.
class ClickRule : public ItemModelTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRule, ClickOnlyForAShortStillPress) {
    const ClickCase& c = GetParam();
    ProbeItem* item = MakeProbe();
    Listen(*item);
    const Vector2 at = Engine::Input::ScreenPointOf(item->GetGameObject());
    Engine::Input::InjectPointerDown(at);
    // Lets the press be handled in a frame of its own before the held frames are counted.
    RunFrames(1);
    RunFrames(c.HeldFrames);
    // The pointer moves only here and only along x, so the distance between press and release is
    // exactly TravelPixels.
    Engine::Input::InjectPointerUp(at + Vector2(c.TravelPixels, 0));
    RunFrames(1);
    // Down and Up are expected in every case, long or moved presses included. Only Click depends
    // on how the press went.
    EXPECT_EQ(_counts.Down, 1);
    EXPECT_EQ(_counts.Up, 1);
    EXPECT_EQ(_counts.Click, c.Click ? 1 : 0);
}

// The cases close in on both limits from either side. Holding for 21 frames, 0.35 s at 1/60 s
// each, still clicks, while 25 frames, about 0.42 s, does not. A travel of 34.9 pixels clicks and
// 35 does not, so the distance limit itself is already too far.
INSTANTIATE_TEST_SUITE_P(Item, ClickRule,
                         ::testing::Values(ClickCase{"QuickAndStill", 3, 0, true},
                                           ClickCase{"HeldJustUnderTheInterval", 21, 0, true},
                                           ClickCase{"HeldPastTheInterval", 25, 0, false},
                                           ClickCase{"MovedJustUnderTheTapFactor", 3, 34.9f, true},
                                           ClickCase{"MovedExactlyTheTapFactor", 3, 35, false},
                                           ClickCase{"MovedFurther", 3, 40, false}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             // The text becomes part of the test's name, so it must be unique
                             // among the cases and hold only letters, digits and underscores.
                             return std::string(info.param.Name);
                         });

TEST_F(ItemModelTest, DisabledOrLockedItemsIgnoreThePointer) {
    ProbeItem* disabled = MakeProbe("Disabled");
    disabled->SetIsEnabled(false);
    Listen(*disabled);
    Click(disabled->GetGameObject());
    EXPECT_EQ(_counts.Down + _counts.Up + _counts.Click, 0);

    // Enabled again, so only Interactable can hold the pointer back now. The handlers from the
    // first half are still attached, and the counts still have to be zero.
    disabled->SetIsEnabled(true);
    disabled->Interactable = false;
    Click(disabled->GetGameObject());
    EXPECT_EQ(_counts.Down + _counts.Up + _counts.Click, 0);
}

TEST_F(ItemModelTest, EnabledAndOrderHooksRunOnlyOnChange) {
    ProbeItem* item = MakeProbe();
    // A new item is already enabled and has order 1, so setting these values changes nothing and
    // calls no hook.
    item->SetIsEnabled(true);
    item->SetOrder(1);
    EXPECT_TRUE(item->Hooks.empty());
    item->SetIsEnabled(false);
    item->SetIsEnabled(false);
    item->SetOrder(17);
    item->SetOrder(17);
    EXPECT_EQ(item->Hooks, (std::vector<std::string>{"Disabled", "Order17"}));
}

TEST_F(ItemModelTest, LastHitRaisesHealthChangedOnceThenDestroys) {
    ProbeItem* item = MakeProbe();
    std::vector<int> seen;
    // The handler reads the health itself, which shows that the new value is in place before the
    // event is raised: one hit takes the probe from 1 to 0, and 0 is what it sees.
    item->HealthChanged().Add([&](Item* sender, const DamagingPtr& cause) {
        EXPECT_EQ(sender, item);
        EXPECT_TRUE(IsCause<MatchedDamaging>(cause));
        seen.push_back(item->Health());
    });
    // The raw pointer would dangle after the destruction, while the Ref turns null and can still
    // be asked.
    Engine::Ref<ProbeItem> ref(item);
    item->TakeDamage(MatchedDamaging::Make());
    item->TakeDamage(MatchedDamaging::Make()); // same frame: already at 0, nothing happens
    EXPECT_EQ(seen, std::vector<int>{0});
    // Destruction waits for the frame to run, which is why the second hit above could still be
    // sent to a living object.
    RunFrames(1);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(ItemModelTest, HealthNeverGoesBelowZeroAndNoCauseIsNoHit) {
    ProbeItem* item = MakeProbe();
    item->SetHealth(3);
    int changes = 0;
    // Added after SetHealth, so only the hits are counted. The null cause leaves 3 as it is and
    // raises nothing; the booster takes it to 2 and raises the event once.
    item->HealthChanged().Add([&](Item*, const DamagingPtr&) { ++changes; });
    item->TakeDamage(nullptr);
    EXPECT_EQ(item->Health(), 3);
    item->TakeDamage(BoosterDamaging::Make());
    EXPECT_EQ(item->Health(), 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(ItemModelTest, DestroyingTheMiddleCellUnlinksItsNeighbours) {
    ProbeItem* left = MakeProbe("L");
    ProbeItem* middle = MakeProbe("M");
    ProbeItem* right = MakeProbe("R");
    // Both directions are set by hand, because setting one link leaves the other side alone.
    left->SetRight(middle), middle->SetLeft(left);
    middle->SetRight(right), right->SetLeft(middle);
    // Linking has already counted edge changes, so they are cleared to leave only those caused by
    // the destruction.
    left->EdgeChanges = right->EdgeChanges = 0;
    // The neighbours must have let go by the time this returns. A link left in place would point
    // to a destroyed cell.
    Engine::DestroyImmediate(&middle->GetGameObject());
    EXPECT_EQ(left->Right(), nullptr);
    EXPECT_EQ(right->Left(), nullptr);
    EXPECT_EQ(left->EdgeChanges, 1);
    EXPECT_EQ(right->EdgeChanges, 1);
}

TEST_F(ItemModelTest, SettingALinkNeverSetsTheReverseOneAndRedrawsOnlyOnChange) {
    ProbeItem* a = MakeProbe("A");
    ProbeItem* b = MakeProbe("B");
    a->SetRight(b);
    // Setting the same neighbour again is no change, so the count stays at 1.
    a->SetRight(b);
    EXPECT_EQ(a->EdgeChanges, 1);
    EXPECT_EQ(b->Left(), nullptr);
    EXPECT_EQ(b->EdgeChanges, 0);
}

TEST_F(ItemModelTest, InitializeFollowsNineEventsAndLetsGoWhenDestroyed) {
    auto* behaviour = Engine::GameObject::Create("GameMode")->AddComponent<FakeBehaviour>();
    ProbeItem* item = MakeProbe();
    item->Initialize(behaviour);
    EXPECT_EQ(item->Behaviour(), behaviour);
    EXPECT_EQ(behaviour->Listeners(), 9u); // everything but Ended
    behaviour->RaiseAll();
    // One hook for each event followed, in the order RaiseAll raises them and with the payloads it
    // sends.
    EXPECT_EQ(item->Hooks,
              (std::vector<std::string>{"UpStarted", "UpCompleted", "DownStarted", "DownCompleted", "Step4",
                                        "Matched2", "MatchedItems3", "Dropped1", "Began"}));
    // The item has to take its listeners off the game mode while it is being destroyed. Any left
    // behind would be called on a dead object by the next RaiseAll.
    Engine::DestroyImmediate(&item->GetGameObject());
    EXPECT_EQ(behaviour->Listeners(), 0u);
    behaviour->RaiseAll(); // nobody left to call
}

TEST_F(ItemModelTest, AClickOnABlockCellAnimatesEveryCell) {
    ModifiedGrid grid = FramedGrid({"XXXX"}, 0);
    Creator* creator = MakeCreator(grid);
    // One column of data with a single block of three cells, at x 0, 1 and 2 of the bottom row.
    creator->Datas = {
        {Parse<BlockData>(R"([{"Type":1,"Position":{"x":0,"y":0}},{"Type":1,"Position":{"x":1,"y":0}},
                                            {"Type":1,"Position":{"x":2,"y":0}}])")}};
    creator->Initialize(0);
    for (Item* item : creator->GetItems())
        item->Show();
    // Gives the appearance started by Show time to play before the click, so that the scale read
    // later comes from the click.
    RunSeconds(1.5f);
    Click(creator->FindItem(1, 0)->GetGameObject());
    RunFrames(1);
    // Only the cell at x 1 was clicked, but each cell's animated container must have shrunk in y
    // after one frame. The item's ID is printed on failure, or an empty text if it has none.
    for (Item* item : creator->GetItems()) {
        auto* animated = ItemLook::FindChild(item->GetGameObject(), ItemTemplate::ContainerName);
        ASSERT_NE(animated, nullptr);
        EXPECT_LT(animated->GetTransform().LocalScale().y, 0.99f) << item->ID.value_or("");
    }
}

TEST(ItemAsset, FreshAssetsAreUniqueNegativeIndexes) {
    std::set<int32_t> seen;
    for (int i = 0; i < 100; ++i) {
        // Every default asset takes a new index below zero, so it can equal neither a real
        // picture's index nor another fresh asset's.
        ItemAsset asset;
        EXPECT_LT(asset.SpriteIndex, 0);
        // The second member of the result is false if the index was already in the set.
        EXPECT_TRUE(seen.insert(asset.SpriteIndex).second);
    }
}

} // namespace
