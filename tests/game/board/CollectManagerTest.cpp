// The collect manager: when collectables pop in and leave, that each arrival is collected with its
// amount, the collectables shown in place, the scattered ones, clearing the flights, the manager
// going before its flights, and the kind made without its template.
#include "game/board/effects/CollectManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "framework/tweener/PositionTweener.h"
#include "framework/tweener/ScaleTweener.h"
#include "game/board/effects/DefaultCollect.h"
#include "game/board/effects/ExplodeType.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace BoardTesting;

// Runs a manager against a target at (1, 4) and notes each collected item as an Arrival. Tests
// start flights through Send, or set Start themselves, then advance the fixed clock and compare
// the arrivals with the expected times.
class CollectManagerTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Manager = std::make_unique<CollectManager>();
        Target = Engine::GameObject::Create("Score");
        Target->GetTransform().SetPosition({1, 4, 0});
        // Amount, time and position are copied here because the collectable is destroyed once it
        // has arrived and could not be asked later.
        Manager->Collected.Add([this](BaseCollect* item) {
            Arrivals.push_back(
                {item->Amount, Engine::Time::GameTime() - Start, item->GetTransform().Position()});
        });
    }

    // The manager goes first, while the world its collectables live in still exists. Resetting it
    // again is harmless for the test that has already done so.
    void TearDown() override {
        Manager.reset();
        BoardFixture::TearDown();
    }

    // Start is taken just before the call, so Arrival::After counts from the moment of collecting.
    void Send(std::vector<Engine::Vector3> positions, int32_t amount = 1) {
        Start = Engine::Time::GameTime();
        Manager->Collect(positions, Target->GetTransform(), amount);
    }

    // Positions one unit apart at y = -2, starting at x = -2; a count of 5 gives x from -2 to 2.
    static std::vector<Engine::Vector3> Row(int count) {
        std::vector<Engine::Vector3> positions;
        for (int i = 0; i < count; ++i)
            positions.emplace_back(static_cast<float>(i) - 2, -2, 0);
        return positions;
    }

    // Counts what is alive in the world rather than what the manager lists, so it also works after
    // Clear or once the manager is gone.
    static size_t LiveCollectables() { return Engine::World::FindObjectsOfType<DefaultCollect>().size(); }

    struct Arrival {
        int32_t Amount;
        float After; // seconds after the call
        Engine::Vector3 Where;
    };

    std::unique_ptr<CollectManager> Manager;
    Engine::GameObject* Target = nullptr;
    std::vector<Arrival> Arrivals;
    float Start = 0;
};

TEST_F(CollectManagerTest, FiveCollectablesPopInWithin01sAndLeave006sApartTheFirstAfter015s) {
    Send(Row(5));
    const std::vector<BaseCollect*> items = Manager->CollectItems();
    ASSERT_EQ(items.size(), 5u);
    // Pop-ins start 0.02 s apart, so the fifth waits 4 * 0.02 = 0.08 s.
    const float popIns[] = {0, 0.02f, 0.04f, 0.06f, 0.08f};
    // The first flight waits 0.15 s and each next one 0.06 s more, so the fifth leaves at 0.15 + 4
    // * 0.06 = 0.39 s.
    const float flights[] = {0.15f, 0.21f, 0.27f, 0.33f, 0.39f};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* scale = items[i]->GetComponent<Vesk::Tweener::ScaleTweener>();
        const auto* flight = items[i]->GetComponent<Vesk::Tweener::PositionTweener>();
        ASSERT_NE(scale, nullptr);
        ASSERT_NE(flight, nullptr);
        EXPECT_NEAR(scale->Delay(), popIns[i], 1e-6f);
        EXPECT_FLOAT_EQ(scale->Duration(), 0.2f);
        EXPECT_EQ(scale->Ease(), Engine::Ease::OutBack);
        EXPECT_NEAR(flight->Delay(), flights[i], 1e-6f);
        EXPECT_FLOAT_EQ(flight->Duration(), 0.6f);
        EXPECT_EQ(flight->Ease(), Engine::Ease::OutQuint);
        EXPECT_EQ(items[i]->GetTransform().Position(), Row(5)[i]);
        EXPECT_EQ(items[i]->GetTransform().LocalScale(), Engine::Vector3(0, 0, 0)) << "not popped in yet";
    }
    // The last pop-in ends at 0.08 + 0.2 = 0.28 s, and no flight has arrived yet, so all five can
    // still be measured.
    RunSeconds(0.3f);
    for (BaseCollect* item : Manager->CollectItems())
        EXPECT_NEAR(item->GetTransform().LocalScale().x, 1, 1e-4f) << "popped in by 0.28 s";

    // The clock now stands at 1.3 s, past the last arrival.
    RunSeconds(1.0f);
    ASSERT_EQ(Arrivals.size(), 5u);
    for (const Arrival& arrival : Arrivals) {
        EXPECT_EQ(arrival.Amount, 1);
        EXPECT_NEAR(arrival.Where.x, 1, 1e-4f);
        EXPECT_NEAR(arrival.Where.y, 4, 1e-4f);
    }
    // The last leaves at 0.39 s and flies 0.6 s, the first leaves at 0.15 s and arrives at 0.75 s.
    // An arrival is only seen on a frame, hence the tolerance of one and a half frames at 60 a
    // second.
    EXPECT_NEAR(Arrivals.back().After, 0.99f, 1.5f / 60) << "the last of five arrives 0.99 s after the call";
    EXPECT_NEAR(Arrivals.front().After, 0.75f, 1.5f / 60);
    EXPECT_EQ(LiveCollectables(), 0u) << "an arrived collectable is gone";
}

TEST_F(CollectManagerTest, EachArrivalIsWorthTheAmountAndCreatedIsRaisedForEach) {
    int created = 0;
    Manager->Created.Add([&](BaseCollect* item) {
        ++created;
        EXPECT_EQ(item->Amount, 7) << "worth its amount when announced";
    });
    Send(Row(3), 7);
    // No frame has run since Send, so this also shows that Created is raised during the call
    // itself.
    EXPECT_EQ(created, 3);
    RunSeconds(1.2f);
    ASSERT_EQ(Arrivals.size(), 3u);
    for (const Arrival& arrival : Arrivals)
        EXPECT_EQ(arrival.Amount, 7);
}

TEST_F(CollectManagerTest, NoPositionsCreateNothing) {
    int created = 0;
    Manager->Created.Add([&](BaseCollect*) { ++created; });
    // Three ways to ask for nothing: an empty list with a target, an empty list shown in place,
    // and a scatter with a count of zero.
    Send({});
    Manager->Collect(std::vector<Engine::Vector3>{});
    Manager->RandomCollect({0, 0, 0}, Target->GetTransform(), 0, 1, 1);
    RunSeconds(1.5f);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(LiveCollectables(), 0u);
    EXPECT_TRUE(Arrivals.empty());
}

TEST_F(CollectManagerTest, ClearDuringTheFlightsDestroysThemAndNothingIsCollected) {
    Send(Row(4));
    RunSeconds(0.4f); // two have left, two wait
    EXPECT_EQ(LiveCollectables(), 4u);
    Manager->Clear();
    RunFrames(1);
    EXPECT_EQ(LiveCollectables(), 0u);
    // Runs well past the time the flights would have landed, so an arrival that survived Clear
    // would be noted.
    RunSeconds(1.5f);
    EXPECT_TRUE(Arrivals.empty());
}

TEST_F(CollectManagerTest, ClearLeavesCollectablesOfAnotherKind) {
    Send(Row(1));
    // Made directly from its template and not by the manager. It is a Collect, not a
    // DefaultCollect, so LiveCollectables does not count it.
    auto* other = Engine::Templates::Instantiate<Collect>("Collect");
    ASSERT_NE(other, nullptr);
    const Engine::Ref<Collect> plain(other);
    Manager->Clear();
    RunFrames(1);
    EXPECT_EQ(LiveCollectables(), 0u);
    EXPECT_NE(plain.Get(), nullptr);
}

TEST_F(CollectManagerTest, ShownInPlaceTheyPopInAndGoAfter07sWithoutBeingCollected) {
    Start = Engine::Time::GameTime();
    // Without a target there is no flight, and so Collected is not raised when these go.
    Manager->Collect(Row(3));
    ASSERT_EQ(Manager->CollectItems().size(), 3u);
    RunSeconds(0.4f);
    for (size_t i = 0; i < 3; ++i) {
        BaseCollect* item = Manager->CollectItems()[i];
        EXPECT_EQ(item->GetTransform().Position(), Row(3)[i]) << "stays where it popped in";
        EXPECT_NEAR(item->GetTransform().LocalScale().x, 1, 1e-4f);
    }
    // Brackets the 0.7 s life: at 0.4 + 0.25 = 0.65 s all three are still there, and 0.1 s later,
    // at 0.75 s, they are gone.
    RunSeconds(0.25f);
    EXPECT_EQ(LiveCollectables(), 3u);
    RunSeconds(0.1f);
    EXPECT_EQ(LiveCollectables(), 0u);
    EXPECT_TRUE(Arrivals.empty());
}

TEST_F(CollectManagerTest, ScatteredCollectablesSpreadWithinTheRadiusThenFlyToTheTarget) {
    // A fixed seed makes the scattered positions the same on each run.
    Engine::Random::SeedForTests(11);
    const Engine::Vector3 start(-1, -1, 0);
    Start = Engine::Time::GameTime();
    // Three collectables worth 2 each, scattered within 1.5 units of the start.
    Manager->RandomCollect(start, Target->GetTransform(), 3, 2, 1.5f);
    ASSERT_EQ(Manager->CollectItems().size(), 3u);
    RunSeconds(1.1f + 1.0f / 60);
    for (BaseCollect* item : Manager->CollectItems()) {
        const Engine::Vector3 at = item->GetTransform().Position();
        // Distance in the plane from the common start, with a little slack for rounding.
        EXPECT_LE(std::hypot(at.x - start.x, at.y - start.y), 1.5f + 1e-3f);
    }
    RunSeconds(1.5f);
    ASSERT_EQ(Arrivals.size(), 3u);
    for (const Arrival& arrival : Arrivals)
        EXPECT_EQ(arrival.Amount, 2);
    // Each leaves 0.1 s after the one before it, 1.1 s after the call.
    EXPECT_NEAR(Arrivals[0].After, 1.1f + 0.6f, 2.0f / 60);
    // The third leaves two steps of 0.1 s after the first, so it arrives at 1.1 + 0.2 + 0.6 = 1.9
    // s.
    EXPECT_NEAR(Arrivals[2].After, 1.1f + 0.2f + 0.6f, 2.0f / 60);
}

TEST_F(CollectManagerTest, FlightsThatOutliveTheManagerEndQuietly) {
    Send(Row(2));
    // Both collectables are still waiting or flying here. They must finish and remove themselves
    // without a manager to report to.
    Manager.reset();
    RunSeconds(1.2f);
    EXPECT_EQ(LiveCollectables(), 0u);
}

TEST_F(CollectManagerTest, WithoutItsTemplateTheKindIsAddedToAnEmptyObjectThatLoadsItsLook) {
    // Takes away the packaged form, so the manager has to build the object itself and the
    // component has to find its own look.
    Engine::Templates::Unregister("DefaultCollect");
    Send(Row(1));
    ASSERT_EQ(Manager->CollectItems().size(), 1u);
    auto* item = dynamic_cast<DefaultCollect*>(Manager->CollectItems()[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetGameObject().Name(), "DefaultCollect");
    ASSERT_NE(item->Item(), nullptr) << "the look comes from the template \"Collect\"";
    // The look hangs under the collectable at its origin, so it moves and scales along with it.
    EXPECT_EQ(item->Item()->GetGameObject().Parent(), &item->GetGameObject());
    EXPECT_EQ(item->Item()->GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_NE(item->Item()->GetComponent<Engine::SpriteRenderer>(), nullptr);
    // Past the single arrival at 0.75 s: a collectable built this way still flies and is
    // collected.
    RunSeconds(1);
    EXPECT_EQ(Arrivals.size(), 1u);
}

TEST_F(CollectManagerTest, ThePackagedCollectableDecoratesTheLookItCarries) {
    Send(Row(1));
    auto* item = dynamic_cast<DefaultCollect*>(Manager->CollectItems()[0]);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->Item(), nullptr);
    // The packaged object already has its look as a child; loading another would make the count 2.
    EXPECT_EQ(item->GetGameObject().ChildCount(), 1u) << "no second look was loaded";
}

TEST(CollectAndExplodeTypes, TheDefaultMembersNameTheirClasses) {
    EXPECT_EQ(Engine::GetEnumEntry(CollectType::Default).Info.Name, "DefaultCollect");
    EXPECT_EQ(Engine::GetEnumEntry(ExplodeType::Default).Info.Name, "StarExplode");
    EXPECT_EQ(Engine::ToUnderlying(CollectType::Default), 0);
    EXPECT_EQ(Engine::ToUnderlying(ExplodeType::Default), 0);
    // A number with no entry in the enum table throws instead of falling back to the default.
    EXPECT_THROW(Engine::GetEnumEntry(static_cast<CollectType>(3)), Engine::EnumNotFound);
}

TEST_F(CollectManagerTest, TheLevelsKindReplacesTheDefault) {
    // Starts from another class, so that the name checked below can only come from SetCollectType.
    Manager->CollectItemType = ComponentClassOf<Collect, BaseCollect>();
    Manager->SetCollectType(CollectType::Default);
    EXPECT_EQ(Manager->CollectItemType.Name, "DefaultCollect");
    EXPECT_THROW(Manager->SetCollectType(static_cast<CollectType>(1)), Engine::EnumNotFound);
}

} // namespace
