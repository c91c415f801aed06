/*
 * Drives single tweens through a simulated world at 60 frames a second and checks values,
 * callbacks and handles. A tween is created by a static call, configured through chained setters
 * and stepped by the world's frames, while the returned handle only refers to it. The first tests
 * fix the timing rules, and later ones go through what can be tweened, shakes, control and
 * callbacks. Many tests loop over a table of cases and reset the world for each row. The lifetime
 * tests separate two endings: a kill reports through OnKill, but a destroyed target ends the tween
 * without a word.
 */
#include "engine/tween/Tween.h"
#include "engine/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// An empty component, used where a tween needs a component rather than an object as its target.
struct Marker : Component {};

class Tweens : public Testing::WorldFixture {
protected:
    GameObject* box = nullptr;
    void SetUp() override {
        WorldFixture::SetUp();
        box = GameObject::Create("box");
    }
    Transform& T() { return box->GetTransform(); }
};

// The default ease written out again, so that expected values do not come from the code under
// test. OutQuad(0.5) is 1 - 0.25 = 0.75.
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

// ---- timing ----

TEST_F(Tweens, OneSecondOutQuadMoveLandsOnItsEndInTheFrameAtOneSecond) {
    const Vector3 end{3, -2, 0};
    int completed = 0;
    int64_t completedFrame = -1;
    Vector3 seenAtComplete;
    auto tween = Tween::Move(box, end, 1).OnComplete([&] {
        ++completed;
        completedFrame = Time::FrameCount();
        seenAtComplete = T().Position();
    });
    for (int frame = 1; frame < 60; ++frame) {
        RunFrames(1);
        // The expected share comes from the game clock, so the check follows the time the tween
        // was really given and not an assumed frame length.
        float share = OutQuad(static_cast<float>(Time::GameTimeDouble()));
        ASSERT_NEAR(T().Position().x, 3 * share, 1e-4) << "frame " << frame;
        ASSERT_NEAR(T().Position().y, -2 * share, 1e-4) << "frame " << frame;
        // Stops at the first frame that completes too early, and so names it.
        ASSERT_EQ(completed, 0) << "frame " << frame;
    }
    EXPECT_TRUE(tween.IsActive());
    RunFrames(1);
    EXPECT_NEAR(Time::GameTimeDouble(), 1.0, 1e-6);
    EXPECT_EQ(T().Position(), end); // exactly, not nearly
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedFrame, 60);
    // The end value is written before OnComplete runs, so a callback can rely on the final
    // position.
    EXPECT_EQ(seenAtComplete, end);
    EXPECT_FALSE(tween.IsActive());
    // Further frames must neither complete the tween again nor move the box.
    RunFrames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(T().Position(), end);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(Tweens, ATweenWithoutAnEaseFollowsOutQuad) {
    Tween::MoveX(box, 1, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(T().Position().x, 0.75f, 1e-4);
}

TEST_F(Tweens, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    int completed = 0;
    auto tween =
        Tween::MoveX(box, 5, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completed; });
    RunSeconds(0.25f);
    EXPECT_EQ(T().Position().x, 0);
    // Waiting out a delay counts as playing.
    EXPECT_TRUE(tween.IsPlaying());
    T().SetPosition({1, 0, 0}); // moved by someone else while the tween waits
    RunSeconds(0.5f);           // 0.25 s into the pass
    // The pass runs from 1, where the box was put during the wait, to 5. With the start read at
    // creation x would be 1.25 instead of 2.
    EXPECT_NEAR(T().Position().x, 1 + 4 * 0.25f, 1e-4);
    // Together with the 45 frames so far this makes 89, one short of the end at 0.5 + 1 s.
    RunFrames(44);
    EXPECT_EQ(completed, 0);
    RunFrames(1); // frame 90: 1.5 s
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(T().Position().x, 5);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    Ease ease;
    std::vector<std::pair<int, float>>
        framesAndValues; // value of a 0 -> 1 tween of 1 s after that many frames
    int completions;     // after the last check
};

TEST_F(Tweens, LoopKindsRepeatThePass) {
    // A frame that falls on the border of two passes belongs to the next one: restart shows 0 at
    // frame 60, but 1 at frame 120, where no pass follows. On the way back yoyo evaluates the ease
    // at the mirrored time, so frame 75 gives OutQuad(1 - 0.25) = 0.9375. Incremental starts each
    // pass where the last ended: frame 150 is 2 + 0.5. Endless yoyo at frame 225 is 3.75 s, 0.75
    // into a backward pass, hence 0.25.
    const LoopCase cases[] = {
        {"restart twice", 2, LoopType::Restart, Ease::Linear, {{30, 0.5f}, {60, 0}, {90, 0.5f}, {120, 1}}, 1},
        {"yoyo twice", 2, LoopType::Yoyo, Ease::Linear, {{30, 0.5f}, {60, 1}, {90, 0.5f}, {120, 0}}, 1},
        {"yoyo three times", 3, LoopType::Yoyo, Ease::Linear, {{90, 0.5f}, {150, 0.5f}, {180, 1}}, 1},
        {"yoyo plays the ease mirrored",
         2,
         LoopType::Yoyo,
         Ease::OutQuad,
         {{15, OutQuad(0.25f)}, {75, OutQuad(0.75f)}},
         0},
        {"incremental",
         3,
         LoopType::Incremental,
         Ease::Linear,
         {{30, 0.5f}, {90, 1.5f}, {150, 2.5f}, {180, 3}},
         1},
        {"endless restart", -1, LoopType::Restart, Ease::Linear, {{630, 0.5f}}, 0},
        {"endless yoyo", -1, LoopType::Yoyo, Ease::Linear, {{90, 0.5f}, {135, 0.25f}, {225, 0.25f}}, 0},
    };
    for (const auto& c : cases) {
        // Drops the tween of the row before. An endless one would otherwise go on writing to a
        // local variable that no longer exists.
        World::Reset();
        float value = 0;
        int completed = 0;
        auto tween = Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.f, 1)
                         .SetEase(c.ease)
                         .SetLoops(c.loops, c.type)
                         .OnComplete([&] { ++completed; });
        int frames = 0;
        for (auto [at, expected] : c.framesAndValues) {
            // The table holds absolute frames while RunFrames takes a number to add, so only the
            // difference is run.
            RunFrames(at - frames);
            frames = at;
            EXPECT_NEAR(value, expected, 1e-4) << c.name << " at frame " << at;
        }
        EXPECT_EQ(completed, c.completions) << c.name;
        // A row that expects no completion must leave its tween active, and a completed one must
        // be gone.
        EXPECT_EQ(tween.IsActive(), c.completions == 0) << c.name;
        if (c.completions) {
            EXPECT_EQ(value, c.framesAndValues.back().second) << c.name << ": exact end";
        }
    }
}

TEST_F(Tweens, ZeroDurationLandsOnTheNextFrame) {
    int completed = 0;
    Tween::ScaleX(box, 3, 0).OnComplete([&] { ++completed; });
    // Creating the tween changes nothing yet, even with no duration: the value is set and
    // completion is reported in the next frame.
    EXPECT_EQ(T().LocalScale().x, 1);
    RunFrames(1);
    EXPECT_EQ(T().LocalScale().x, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, GameTimeScaleSlowsTweensUnlessTheyRunUnscaled) {
    GameObject* other = GameObject::Create("other");
    Tween::MoveX(box, 1, 1).SetEase(Ease::Linear);
    Tween::MoveX(other, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    // At half speed 30 frames are 0.25 s of game time, but still 0.5 s for the unscaled tween.
    // With the scale at 0 the first one stands still and the other finishes.
    Time::SetTimeScale(0.5f);
    RunFrames(30);
    EXPECT_NEAR(T().Position().x, 0.25f, 1e-4);
    EXPECT_NEAR(other->GetTransform().Position().x, 0.5f, 1e-4);
    Time::SetTimeScale(0);
    RunFrames(30);
    EXPECT_NEAR(T().Position().x, 0.25f, 1e-4);
    EXPECT_EQ(other->GetTransform().Position().x, 1);
}

// Tweens are not stepped by their object, so switching it off does not hold them up.
TEST_F(Tweens, RunOnInactiveObjects) {
    box->SetActive(false);
    Tween::ScaleY(box, 2, 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(T().LocalScale().y, 2);
}

// ---- kinds ----

struct KindCase {
    const char* name;
    std::function<void(Transform&)> setUp;
    std::function<Tween(GameObject*)> start;
    std::function<void(Transform&)> check; // after the tween has ended
};

// The parent stands at (10, 5, 0), which separates world from local values: world (1, 2, 3) is
// local (-9, -3, 3), and a local y of 7 is a world y of 12. Single-axis rows give the other axes
// values of their own, which must survive. The last row shows that an angle of 400 is kept as it
// is and not brought back to 40.
TEST_F(Tweens, TransformKindsReachTheirEnds) {
    const KindCase cases[] = {
        {"world position", [](Transform&) {},
         [](GameObject* o) {
             return Tween::Move(o, {1, 2, 3}, 0.5f);
         },
         [](Transform& t) {
             EXPECT_EQ(t.Position(), Vector3(1, 2, 3));
             EXPECT_EQ(t.LocalPosition(), Vector3(-9, -3, 3));
         }},
        {"world x keeps y",
         [](Transform& t) {
             t.SetLocalPosition({0, 7, 0});
         },
         [](GameObject* o) { return Tween::MoveX(o, 1, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.Position(), Vector3(1, 12, 0)); }},
        {"world y keeps x",
         [](Transform& t) {
             t.SetLocalPosition({4, 0, 2});
         },
         [](GameObject* o) { return Tween::MoveY(o, -1, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.Position(), Vector3(14, -1, 2)); }},
        {"local position", [](Transform&) {},
         [](GameObject* o) {
             return Tween::MoveLocal(o, {1, 2, 0}, 0.5f);
         },
         [](Transform& t) { EXPECT_EQ(t.LocalPosition(), Vector3(1, 2, 0)); }},
        {"local x relative",
         [](Transform& t) {
             // Relative to the local x of 1, the target of -2.5 gives -1.5.
             t.SetLocalPosition({1, 3, 0});
         },
         [](GameObject* o) { return Tween::MoveLocalX(o, -2.5f, 0.5f).SetRelative(); },
         [](Transform& t) { EXPECT_EQ(t.LocalPosition(), Vector3(-1.5f, 3, 0)); }},
        {"local y", [](Transform&) {}, [](GameObject* o) { return Tween::MoveLocalY(o, 4, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.LocalPosition(), Vector3(0, 4, 0)); }},
        {"scale vector", [](Transform&) {},
         [](GameObject* o) {
             return Tween::Scale(o, {2, 3, 1}, 0.5f);
         },
         [](Transform& t) { EXPECT_EQ(t.LocalScale(), Vector3(2, 3, 1)); }},
        {"scale to zero", [](Transform&) {}, [](GameObject* o) { return Tween::Scale(o, 0.f, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.LocalScale(), Vector3::Zero()); }},
        {"scale x only",
         [](Transform& t) {
             t.SetLocalScale({1, 0.7f, 1});
         },
         [](GameObject* o) { return Tween::ScaleX(o, 0.5f, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.LocalScale(), Vector3(0.5f, 0.7f, 1)); }},
        {"scale y only",
         [](Transform& t) {
             // The elastic ease swings past its target on the way, and the scale must still come
             // to rest on exactly 1.
             t.SetLocalScale({1, 0.7f, 1});
         },
         [](GameObject* o) { return Tween::ScaleY(o, 1, 0.5f).SetEase(Ease::OutElastic); },
         [](Transform& t) { EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 1)); }},
        {"world angle", [](Transform&) {}, [](GameObject* o) { return Tween::Rotate(o, -5, 0.5f); },
         [](Transform& t) {
             EXPECT_NEAR(t.RotationZ(), -5, 1e-4);
             // The parent is turned by 30, so a world angle of -5 needs a local one of -5 - 30.
             EXPECT_NEAR(t.LocalRotationZ(), -35, 1e-4);
         }},
        {"local angle past a turn", [](Transform&) {},
         [](GameObject* o) { return Tween::LocalRotate(o, 400, 0.5f); },
         [](Transform& t) { EXPECT_EQ(t.LocalRotationZ(), 400); }},
    };
    for (const auto& c : cases) {
        World::Reset();
        // A parent that is moved and turned, so that world and local values differ.
        GameObject* parent = GameObject::Create("parent");
        parent->GetTransform().SetLocalPosition({10, 5, 0});
        parent->GetTransform().SetLocalRotationZ(30);
        GameObject* o = GameObject::Create("o", parent);
        // The row's name decides the setup: only names containing "angle" keep the turned parent.
        // With the turn, the world positions expected in the other rows would not hold. Keep this
        // in mind when renaming a row.
        if (std::string(c.name).find("angle") == std::string::npos)
            parent->GetTransform().SetLocalRotationZ(0);
        c.setUp(o->GetTransform());
        int completed = 0;
        // The handle is dropped at the end of the statement, and the tween runs on without it.
        c.start(o).OnComplete([&] { ++completed; });
        RunSeconds(0.5f);
        EXPECT_EQ(completed, 1) << c.name;
        SCOPED_TRACE(c.name);
        c.check(o->GetTransform());
    }
}

TEST_F(Tweens, SingleAxisTweensOnOneObjectRunSideBySide) {
    Tween::MoveX(box, 2, 1);
    Tween::MoveY(box, 3, 0.5f);
    RunSeconds(1);
    // Each tween writes only its own axis. If MoveX also wrote back the y it saw at its start, it
    // would undo the other's result.
    EXPECT_EQ(T().Position(), Vector3(2, 3, 0));
}

TEST_F(Tweens, GetterSetterTweensOfEveryValueType) {
    float f = 1;
    Vector2 v2{0, 0};
    Vector3 v3{1, 1, 1};
    Color c = Color::White();
    int steps = 0;
    Tween::To<float>([&] { return f; }, [&](float v) { f = v; }, 0.2f, 1).OnUpdate([&] { ++steps; });
    Tween::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(10, -10), 1);
    Tween::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(0, 2, 4), 1)
        .SetEase(Ease::Linear);
    Tween::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0.2f), 1)
        .SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(v3.z, 2.5f, 1e-4);
    // Alpha runs from 1 to 0.2, so it is 0.6 at half time; z runs from 1 to 4 and stands at 2.5.
    EXPECT_NEAR(c.a, 0.6f, 1e-4);
    RunSeconds(0.5f);
    // OnUpdate runs in the final frame too, which makes 60 calls for one second.
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(f, 0.2f);
    EXPECT_EQ(v2, Vector2(10, -10));
    EXPECT_EQ(v3, Vector3(0, 2, 4));
    EXPECT_EQ(c, Color(1, 0.5f, 0, 0.2f));
}

TEST_F(Tweens, ValueHandsEveryStepToItsCallbackEndingOnTheTarget) {
    std::vector<float> steps;
    Tween::Value(0.25f, 1, 0.5f, [&](float v) { steps.push_back(v); });
    RunSeconds(1);
    // 0.5 s are 30 frames with one call each. The start value of 0.25 is not reported separately,
    // and the other half second adds no call.
    ASSERT_EQ(steps.size(), 30u);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_GT(steps[i], steps[i - 1]);
    EXPECT_EQ(steps.back(), 1);
}

TEST_F(Tweens, RelativeTargetsAddToTheStartValue) {
    T().SetLocalScale({2, 2, 2});
    Tween::Scale(box, {1, -1, 0}, 0.5f).SetRelative();
    float value = 10;
    Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 5.f, 0.5f).SetRelative();
    RunSeconds(0.5f);
    // Start plus target on each axis: (2, 2, 2) + (1, -1, 0). Likewise 10 + 5 is 15 below.
    EXPECT_EQ(T().LocalScale(), Vector3(3, 1, 2));
    EXPECT_EQ(value, 15);
}

// ---- shakes ----

struct ShakeCase {
    const char* name;
    bool rotation;
    bool fadeOut;
};

TEST_F(Tweens, ShakesSwingWithinTheirStrengthAndEndWhereTheyStarted) {
    const ShakeCase cases[] = {
        {"position, fading", false, true},
        {"position, steady", false, false},
        {"rotation, fading", true, true},
        {"rotation, steady", true, false},
    };
    for (const auto& c : cases) {
        World::Reset();
        GameObject* o = GameObject::Create("o");
        Transform& t = o->GetTransform();
        // Starting away from zero tells a shake around the current value from one around the
        // origin.
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalRotationZ(10);
        const float strength = 0.5f;
        int completed = 0;
        Tween shake = c.rotation ? Tween::ShakeRotation(o, 1, Vector3(0, 0, strength), 30, 90, c.fadeOut)
                                 : Tween::ShakePosition(o, 1, strength, 30, 90, c.fadeOut);
        shake.OnComplete([&] { ++completed; });
        float earlyPeak = 0, latePeak = 0;
        for (int frame = 1; frame < 60; ++frame) {
            RunFrames(1);
            Vector3 p = t.LocalPosition();
            // The larger of the two axes is taken, not the length of the offset, because the
            // strength limits each axis separately.
            float swing = c.rotation ? std::fabs(t.LocalRotationZ() - 10)
                                     : std::fmax(std::fabs(p.x - 1), std::fabs(p.y - 2));
            ASSERT_LE(swing, strength + 1e-4f) << c.name << " frame " << frame;
            ASSERT_EQ(p.z, 3) << c.name << ": depth stays";
            if (c.rotation)
                ASSERT_EQ(p, Vector3(1, 2, 3)) << c.name << ": the position stays";
            else
                ASSERT_EQ(t.LocalRotationZ(), 10) << c.name << ": the angle stays";
            // The first 15 frames are compared with the last 15 before the end to see whether the
            // swing dies down.
            if (frame <= 15) earlyPeak = std::fmax(earlyPeak, swing);
            if (frame >= 45) latePeak = std::fmax(latePeak, swing);
        }
        // Keeps the test from passing on a shake that hardly moves: with a strength of 0.5 the
        // early peak must exceed 0.15.
        EXPECT_GT(earlyPeak, strength * 0.3f) << c.name;
        // Only fading shakes promise a weaker end; steady ones are held to the strength limit
        // alone.
        if (c.fadeOut) {
            EXPECT_LT(latePeak, earlyPeak * 0.5f) << c.name;
        }
        RunFrames(1);
        EXPECT_EQ(completed, 1) << c.name;
        // Exact, so repeated shakes do not make an object drift.
        EXPECT_EQ(t.LocalPosition(), Vector3(1, 2, 3)) << c.name;
        EXPECT_EQ(t.LocalRotationZ(), 10) << c.name;
    }
}

TEST_F(Tweens, AShakeStoppedHalfwayStaysWhereItStands) {
    auto shake = Tween::ShakePosition(box, 0.3f, 1, 30, 90, true);
    RunFrames(7);
    Vector3 where = T().LocalPosition();
    // Seven of the 18 frames have run. Without a real offset here the final comparison would prove
    // nothing.
    ASSERT_NE(where, Vector3::Zero());
    // A plain kill does not put the start position back; that happens only when a shake reaches
    // its end.
    shake.Kill();
    RunFrames(10);
    EXPECT_EQ(T().LocalPosition(), where);
}

// ---- control ----

TEST_F(Tweens, KillWithoutCompletingStopsWhereItIs) {
    std::vector<std::string> calls;
    auto tween = Tween::MoveX(box, 1, 1).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    RunSeconds(0.5f);
    float where = T().Position().x;
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    RunSeconds(1);
    // The position is the one from the moment of the kill, since no later frame may step the
    // tween.
    EXPECT_EQ(T().Position().x, where);
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    tween.Kill(true); // already gone: nothing more
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
}

TEST_F(Tweens, KillCompletingJumpsToTheEndAndCompletesOnce) {
    struct Case {
        const char* name;
        float delay;
        int loops;
        LoopType type;
        float end;
    };
    // A waiting tween skips the rest of its delay. The yoyo row is killed 0.1 s into its backward
    // pass, whose end is 0. An endless tween has no last pass, so the current one is finished and
    // OnComplete still runs.
    const Case cases[] = {
        {"halfway", 0, 1, LoopType::Restart, 1},
        {"still in its delay", 5, 1, LoopType::Restart, 1},
        {"second of two yoyo passes", 0, 2, LoopType::Yoyo, 0},
        {"endless restart: the pass under way ends", 0, -1, LoopType::Restart, 1},
    };
    for (const auto& c : cases) {
        World::Reset();
        GameObject* o = GameObject::Create("o");
        std::vector<std::string> calls;
        auto tween =
            Tween::MoveX(o, 1, 0.4f)
                .SetDelay(c.delay)
                .SetLoops(c.loops, c.type)
                .OnComplete([&] { calls.push_back("complete at " + ToText(o->GetTransform().Position().x)); })
                .OnKill([&] { calls.push_back("kill"); });
        RunSeconds(0.5f);
        tween.Kill(true);
        RunSeconds(1);
        EXPECT_EQ(o->GetTransform().Position().x, c.end) << c.name;
        EXPECT_EQ(calls, (std::vector<std::string>{"complete at " + ToText(c.end), "kill"})) << c.name;
    }
}

TEST_F(Tweens, PauseHoldsTheTweenAndPlayGoesOnFromThere) {
    int completed = 0;
    auto tween = Tween::MoveX(box, 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    RunSeconds(0.5f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    RunSeconds(2);
    EXPECT_NEAR(T().Position().x, 0.5f, 1e-4);
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    // 30 frames ran before the pause, so the tween needs 30 more: 29 leave it unfinished and the
    // next one completes it.
    RunFrames(29);
    EXPECT_EQ(completed, 0);
    RunFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(T().Position().x, 1);
}

TEST_F(Tweens, HandlesAreSafeAfterTheTweenHasEnded) {
    // A handle that never had a tween accepts calls and ignores them.
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill(true);
    none.Pause();
    auto tween = Tween::MoveX(box, 1, 0.1f);
    RunSeconds(0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    // Every setter on an ended tween still returns a handle, so the chain goes through without
    // reviving anything. FAIL would report a completion that came after all.
    tween.SetEase(Ease::InBack).SetDelay(1).SetLoops(3).OnComplete([] { FAIL(); }).Play();
    tween.Kill(true);
    RunSeconds(0.5f);
    EXPECT_EQ(T().Position().x, 1);
}

// ---- lifetime ----

TEST_F(Tweens, ATweenOnADestroyedTargetGoesWithoutACallback) {
    struct Case {
        const char* name;
        bool onComponent;
        bool immediately;
    };
    const Case cases[] = {
        {"object, end of frame", false, false},
        {"object, at once", false, true},
        {"component, end of frame", true, false},
        {"component, at once", true, true},
    };
    for (const auto& c : cases) {
        World::Reset();
        GameObject* o = GameObject::Create("o");
        auto* marker = o->AddComponent<Marker>();
        int calls = 0;
        int updatesAfterDestroy = 0;
        bool destroyed = false;
        // A component can stand in for its object: the move acts on the object's transform, but
        // the tween lives only as long as the component.
        TweenTarget target = c.onComponent ? TweenTarget(marker) : TweenTarget(o);
        auto tween = Tween::Move(target, {1, 1, 0}, 1)
                         .OnUpdate([&] { updatesAfterDestroy += destroyed; })
                         .OnComplete([&] { ++calls; })
                         .OnKill([&] { ++calls; });
        RunSeconds(0.5f);
        if (c.onComponent)
            c.immediately ? DestroyImmediate(marker) : Destroy(marker);
        else
            c.immediately ? DestroyImmediate(o) : Destroy(o);
        if (!c.immediately) RunFrames(1); // still there until the end of this frame
        destroyed = true;
        RunSeconds(1);
        EXPECT_EQ(calls, 0) << c.name;
        EXPECT_EQ(updatesAfterDestroy, 0) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
        EXPECT_EQ(TweenManager::ActiveCount(), 0u) << c.name;
        // Even a completing kill must not bring back the callbacks once the target is gone.
        tween.Kill(true);
        EXPECT_EQ(calls, 0) << c.name;
        if (c.onComponent) {
            // The move stopped about halfway through its time, so x is well short of 1 although
            // the object is still there.
            EXPECT_LT(o->GetTransform().Position().x, 1) << c.name << ": the object no longer moves";
        }
    }
}

TEST_F(Tweens, ATweenOnATargetAlreadyGoneNeverRuns) {
    GameObject* gone = GameObject::Create("gone");
    // Taken while the object is alive, so that the first row holds a handle whose object has since
    // gone.
    Ref<GameObject> handle(gone);
    DestroyImmediate(gone);
    const std::pair<const char*, TweenTarget> cases[] = {
        {"destroyed handle", TweenTarget(handle)},
        {"null object", TweenTarget(static_cast<GameObject*>(nullptr))},
        {"no target", TweenTarget()},
    };
    // All three targets count as gone: the tween is never stepped and not even OnKill runs.
    for (const auto& [name, target] : cases) {
        int calls = 0;
        auto tween = Tween::Move(target, {1, 1, 0}, 0.1f)
                         .OnUpdate([&] { ++calls; })
                         .OnComplete([&] { ++calls; })
                         .OnKill([&] { ++calls; });
        RunSeconds(0.5f);
        EXPECT_EQ(calls, 0) << name;
        EXPECT_FALSE(tween.IsActive()) << name;
    }
}

TEST_F(Tweens, ATargetDestroyedByAnUpdateCallbackIsNotTouchedAgain) {
    int completed = 0;
    // The target vanishes in the middle of the tween's own step. The tween has to notice this
    // after the callback, or it would go on to use a destroyed object.
    Tween::Move(box, {1, 0, 0}, 1).OnUpdate([&] { DestroyImmediate(box); }).OnComplete([&] { ++completed; });
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(Tweens, WorldResetDropsEveryTweenSilently) {
    int calls = 0;
    Tween::MoveX(box, 1, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    float value = 0;
    // This tween has no target whose destruction could end it, so the reset itself must drop it.
    auto free = Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.f, 1);
    RunFrames(1);
    World::Reset();
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    EXPECT_FALSE(free.IsActive());
    float before = value;
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value, before);
}

TEST_F(Tweens, KillByTargetEndsOnlyThatTargetsTweens) {
    GameObject* other = GameObject::Create("other");
    auto* marker = box->AddComponent<Marker>();
    auto onObject = Tween::MoveX(box, 1, 1);
    auto onComponent = Tween::ScaleX(marker, 2, 1);
    auto elsewhere = Tween::MoveX(other, 1, 1);
    // The component is a target of its own: killing by it leaves the tween started on its object
    // alone.
    EXPECT_EQ(TweenManager::Kill(marker), 1u);
    EXPECT_TRUE(onObject.IsActive());
    EXPECT_FALSE(onComponent.IsActive());
    // The component's tween is already gone, which leaves one to count. The second argument
    // completes it, so x jumps to 1.
    EXPECT_EQ(TweenManager::Kill(box, true), 1u);
    EXPECT_EQ(T().Position().x, 1);
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_EQ(TweenManager::KillAll(), 1u);
    EXPECT_FALSE(elsewhere.IsActive());
}

// ---- callbacks ----

TEST_F(Tweens, CallbacksMayStartAndKillTweens) {
    Tween second;
    // The new tween is started while the old one is being finished. It takes its first step in a
    // later frame, so x is still exactly 1 after 0.5 s.
    auto first = Tween::MoveX(box, 1, 0.5f).OnComplete([&] { second = Tween::MoveX(box, 2, 0.5f); });
    // Declared before it is assigned, so that the callback can capture the handle by reference and
    // find the running tween in it.
    Tween self;
    self = Tween::ScaleX(box, 5, 1).OnUpdate([&] {
        if (T().LocalScale().x > 2) self.Kill();
    });
    RunSeconds(0.5f);
    EXPECT_EQ(T().Position().x, 1);
    EXPECT_TRUE(second.IsActive());
    RunSeconds(0.6f);
    EXPECT_EQ(T().Position().x, 2);
    EXPECT_FALSE(self.IsActive());
    // The scale goes from 1 to 5 and first exceeds 2 in frame 9: 1 + 4 * OutQuad(0.15) = 2.11. It
    // stays there, since the kill takes effect at once.
    EXPECT_LT(T().LocalScale().x, 3);
}

TEST_F(Tweens, AThrowingCallbackIsLoggedAndTheOthersGoOn) {
    Testing::LogCapture log;
    GameObject* other = GameObject::Create("other");
    // Throws on every step, and still the tween must go on to its end rather than be dropped after
    // the first exception.
    Tween::MoveX(box, 1, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween::MoveX(other, 1, 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(T().Position().x, 1);
    EXPECT_EQ(other->GetTransform().Position().x, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

} // namespace
