/*
 * Runs one set of tests over the position, scale and anchored-position tweeners, then a few tests
 * for what is particular to each. A factory per kind builds the object and wraps it in a Subject,
 * whose functions reduce the animated property to one number, so the shared tests needn't know
 * which tweener they drive. The fixture's RunSeconds and RunFrames move time on, and expected
 * values follow from a linear one-second tween that starts at 0. TweenManager's count of active
 * tweens shows whether a replaced or orphaned tween is still held.
 */
#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/tweener/AnchoredPositionTweener.h"
#include "framework/tweener/PositionTweener.h"
#include "framework/tweener/ScaleTweener.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

using namespace Engine;
using Vesk::Tweener::AnchoredPositionTweener;
using Vesk::Tweener::ITweener;
using Vesk::Tweener::PositionTweener;
using Vesk::Tweener::ScaleTweener;

namespace {

// One tweener on its object, seen through one number: the animated property's x.
struct Subject {
    ITweener* tweener = nullptr;
    std::function<void(float)> set;     // at once, no tween
    std::function<void(float)> execute; // to (v, v[, v])
    std::function<void(bool)> pause;
    std::function<float()> read;
    // Turns false when the object is destroyed. The functions above hold plain pointers to its
    // components, so after that only this may be used.
    Ref<GameObject> object;
};

// Duration and ease are the values a newly added component must report, not settings that the
// tests apply.
struct Kind {
    std::string name;
    std::function<Subject()> make;
    float duration;
    Ease ease;
    // Whether Execute ends a paused tween too (otherwise it is left paused, no longer controlled).
    bool executeEndsAPausedTween;
};

Subject MakePosition() {
    // Under a moved parent, so a tween of the local position would read wrong.
    auto* parent = GameObject::Create("parent");
    // With the parent at x = 5, world x = 2 is local x = -3. A tween that wrote its target of 2 as
    // a local position would end at 7 in the world.
    parent->GetTransform().SetPosition({5, 0, 0});
    auto* object = GameObject::Create("moving", parent);
    auto* t = object->AddComponent<PositionTweener>();
    Transform* tr = &object->GetTransform();
    return {t,
            [tr](float v) {
                tr->SetPosition({v, v, 0});
            },
            [t](float v) {
                t->Execute({v, v, 0});
            },
            [t](bool p) { t->Pause(p); },
            [tr] { return tr->Position().x; },
            Ref<GameObject>(object)};
}

Subject MakeScale() {
    auto* object = GameObject::Create("scaling");
    auto* t = object->AddComponent<ScaleTweener>();
    Transform* tr = &object->GetTransform();
    return {t,
            [tr](float v) {
                tr->SetLocalScale({v, v, v});
            },
            [t](float v) {
                t->Execute({v, v, v});
            },
            [t](bool p) { t->Pause(p); },
            [tr] { return tr->LocalScale().x; },
            Ref<GameObject>(object)};
}

// Made through RectTransform::Create, because this tweener moves a rectangle and a plain object
// has none.
Subject MakeAnchored() {
    auto* rect = RectTransform::Create("sliding");
    auto* t = rect->GetGameObject().AddComponent<AnchoredPositionTweener>();
    return {t,
            [rect](float v) {
                rect->SetAnchoredPosition({v, v});
            },
            [t](float v) {
                t->Execute({v, v});
            },
            [t](bool p) { t->Pause(p); },
            [rect] { return rect->AnchoredPosition().x; },
            Ref<GameObject>(&rect->GetGameObject())};
}

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter;
// without it the struct would be dumped as raw bytes.
void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.name;
}

const Kind Kinds[] = {
    {"PositionTweener", MakePosition, 0.3f, Ease::InOutBack, false},
    {"ScaleTweener", MakeScale, 1.f, Ease::Linear, false},
    {"AnchoredPositionTweener", MakeAnchored, 0.3f, Ease::InOutBack, true},
};

class Tweeners : public Testing::WorldFixture, public ::testing::WithParamInterface<Kind> {
protected:
    // A subject at 0 with a linear one-second tween, counting its completions.
    Subject Linear() {
        Subject s = GetParam().make();
        // Needed above all for the scale, which is one on a new object; from 0 all three kinds
        // pass through the same numbers.
        s.set(0);
        s.tweener->SetDuration(1);
        // Two of the kinds default to an ease that runs past both ends, so the halfway values
        // below would not hold for them.
        s.tweener->SetEase(Ease::Linear);
        // The handler counts into the fixture. GoogleTest builds a new fixture for each test, so
        // the count starts at zero.
        s.tweener->Completed().Add([this] { ++completed; });
        return s;
    }
    int completed = 0;
};

TEST_P(Tweeners, ANewComponentHasItsDefaults) {
    Subject s = GetParam().make();
    EXPECT_FLOAT_EQ(s.tweener->Duration(), GetParam().duration);
    EXPECT_EQ(s.tweener->Ease(), GetParam().ease);
    EXPECT_FLOAT_EQ(s.tweener->Delay(), 0.f);
    EXPECT_EQ(s.tweener->Loop(), 1);
    EXPECT_EQ(s.tweener->LoopType(), LoopType::Incremental);
    EXPECT_FALSE(s.tweener->IsPlaying());
}

TEST_P(Tweeners, ExecuteAnimatesToTheTargetAndCompletesOnce) {
    Subject s = Linear();
    s.execute(2);
    EXPECT_TRUE(s.tweener->IsPlaying());
    RunSeconds(0.5f);
    EXPECT_NEAR(s.read(), 1.f, 1e-4);
    EXPECT_EQ(completed, 0);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(s.read(), 2.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(s.tweener->IsPlaying());
    // Half a second past the end, to catch a tween that would complete a second time.
    RunSeconds(0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_P(Tweeners, ExecuteAgainEndsTheFirstWithoutCompletionAndStartsWhereItIs) {
    Subject s = Linear();
    s.execute(2);
    RunSeconds(0.5f);
    // The first tween stands at 1 here, halfway to 2. The second starts from that value and takes
    // its full second, so it passes 2 halfway and ends at 3. The single completion at the end is
    // its own.
    s.execute(3);
    EXPECT_EQ(completed, 0);
    RunSeconds(0.5f);
    EXPECT_NEAR(s.read(), 2.f, 1e-4) << "halfway from 1 to 3";
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(s.read(), 3.f);
    EXPECT_EQ(completed, 1);
}

TEST_P(Tweeners, PauseHoldsTheTweenAndResumeGoesOnFromThere) {
    Subject s = Linear();
    // A pause without a tween must not carry over to the next one: the value of 0.25 read below
    // shows that the tween ran after Execute.
    s.pause(true); // nothing to pause yet
    s.execute(1);
    RunSeconds(0.25f);
    s.pause(true);
    EXPECT_FALSE(s.tweener->IsPlaying());
    // Twice the time needed to see movement: had the tween gone on, it would read 0.75 here, not
    // 0.25. After the resume, 0.5 s brings it to 0.75 and the last 0.25 s to 1.
    RunSeconds(0.5f);
    EXPECT_NEAR(s.read(), 0.25f, 1e-4);
    s.pause(false);
    EXPECT_TRUE(s.tweener->IsPlaying());
    RunSeconds(0.5f);
    EXPECT_NEAR(s.read(), 0.75f, 1e-4);
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(s.read(), 1.f);
    EXPECT_EQ(completed, 1);
}

TEST_P(Tweeners, ExecuteOverAPausedTween) {
    Subject s = Linear();
    s.execute(1);
    RunSeconds(0.25f);
    s.pause(true);
    s.execute(2);
    // A tween left paused still counts as active, hence 2 for the kinds that don't end it. It
    // stays at its 0.25 s mark, so it neither pulls the value back from 2 nor adds a second
    // completion.
    EXPECT_EQ(TweenManager::ActiveCount(), GetParam().executeEndsAPausedTween ? 1u : 2u);
    RunSeconds(1.f);
    EXPECT_FLOAT_EQ(s.read(), 2.f) << "the new tween moves alone";
    EXPECT_EQ(completed, 1);
}

TEST_P(Tweeners, DestroyingTheObjectMidwayRaisesNothing) {
    Subject s = Linear();
    s.execute(1);
    RunSeconds(0.5f);
    Destroy(s.object.Get());
    // Longer than the half second the tween had left, so one that outlived its object would have
    // completed by now.
    RunSeconds(1.f);
    EXPECT_FALSE(s.object);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

// Delay and loops are set before Execute, which takes them for the tween it starts. The clock runs
// 0.4 s, inside the delay of 0.5; then 2.5 s, which is the delay and two passes, so the value is
// 2; then 3.5 s, the end of the third pass at 3. Completed comes once for the whole run, not once
// per pass.
TEST_P(Tweeners, TheAuthoredDelayAndLoopsShapeTheNextExecute) {
    Subject s = Linear();
    s.tweener->SetDelay(0.5f);
    s.tweener->SetLoop(3);
    s.execute(1);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(s.read(), 0.f) << "waiting out the delay";
    EXPECT_TRUE(s.tweener->IsPlaying()) << "the delay counts as playing";
    RunSeconds(2.1f);
    EXPECT_NEAR(s.read(), 2.f, 1e-4) << "incremental: each pass adds the change once more";
    EXPECT_EQ(completed, 0);
    RunSeconds(1.f);
    EXPECT_FLOAT_EQ(s.read(), 3.f);
    EXPECT_EQ(completed, 1);
}

// The kind's name becomes part of the test name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Tweeners, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return info.param.name; });

class ScaleTweenerTest : public Testing::WorldFixture {};

// Halfway from 0.8 to 1 is 0.9. Checking z as well covers an axis that the shared tests never
// read.
TEST_F(ScaleTweenerTest, WithItsDefaultsItGrowsLinearlyToOneInASecond) {
    auto* object = GameObject::Create("popup");
    object->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    auto* tweener = object->AddComponent<ScaleTweener>();
    int completed = 0;
    tweener->Completed().Add([&] { ++completed; });
    tweener->Execute({1, 1, 1});
    RunSeconds(0.5f);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 0.9f, 1e-4);
    EXPECT_NEAR(object->GetTransform().LocalScale().z, 0.9f, 1e-4);
    RunSeconds(0.5f);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(completed, 1);
}

class PositionTweenerTest : public Testing::WorldFixture {};

TEST_F(PositionTweenerTest, WithItsDefaultsItSwingsPastAndLandsOnTheTargetIn03Seconds) {
    auto* object = GameObject::Create("flyer");
    auto* tweener = object->AddComponent<PositionTweener>();
    int completed = 0;
    tweener->Completed().Add([&] { ++completed; });
    tweener->Execute({0.5f, 1.25f, 0});
    float lowest = 0;
    // Stops one frame before the end, so that the lowest y is known and the completion can be
    // pinned to the eighteenth frame. The start is y = 0, so a negative value can only come from
    // the ease drawing back before it swings to 1.25.
    for (int i = 0; i < 17; ++i) {
        RunFrames(1);
        lowest = std::min(lowest, object->GetTransform().Position().y);
    }
    EXPECT_LT(lowest, 0.f) << "in-out-back backs up first";
    EXPECT_EQ(completed, 0);
    RunFrames(1); // 18 frames: 0.3 s
    EXPECT_EQ(object->GetTransform().Position(), Vector3(0.5f, 1.25f, 0)) << "not snapped to whole units";
    EXPECT_EQ(completed, 1);
}

class AnchoredPositionTweenerTest : public Testing::WorldFixture {};

TEST_F(AnchoredPositionTweenerTest, OnAnObjectWithoutARectangleExecuteMovesNothing) {
    auto* object = GameObject::Create("no rectangle");
    auto* tweener = object->AddComponent<AnchoredPositionTweener>();
    // Has to exist before Execute, whose message it is meant to catch.
    Testing::LogCapture log;
    tweener->Execute({3, 4});
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    EXPECT_TRUE(log.Contains("the object has no rectangle to move."));
}

} // namespace
