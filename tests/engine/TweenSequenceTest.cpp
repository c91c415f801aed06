/*
 * Plays sequences frame by frame, at 60 frames a second, and compares positions, scales and
 * callback logs with values worked out from the timeline. Parts are appended, joined or inserted
 * while the sequence is built, and from then on the sequence drives them: it alone can be paused
 * or killed. The tests cover timing first, then loops, then control, and lastly targets that die
 * and calls that are refused. Most tweens here are linear, so an expected value is simply the
 * share of time that has passed.
 */
#include "engine/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class Sequences : public Testing::WorldFixture {
protected:
    GameObject* box = nullptr;
    void SetUp() override {
        WorldFixture::SetUp();
        box = GameObject::Create("box");
    }
    Transform& T() { return box->GetTransform(); }
    // Runs up to an absolute frame number.
    void RunToFrame(int frame) { RunFrames(frame - static_cast<int>(Time::FrameCount())); }
};

TEST_F(Sequences, PartsAndIntervalsFollowEachOther) {
    int completed = 0;
    int64_t completedFrame = -1;
    // 0.25 wait, x over 0.5, 0.25 wait, y over 0.5: 1.5 s.
    auto sequence = Sequence::Create()
                        .Append(Tween::MoveX(box, 1, 0.5f).SetEase(Ease::Linear))
                        .AppendInterval(0.25f)
                        .Append(Tween::MoveY(box, 1, 0.5f).SetEase(Ease::Linear))
                        .PrependInterval(0.25f)
                        .OnComplete([&] {
                            ++completed;
                            completedFrame = Time::FrameCount();
                        });
    // The prepended wait is added last but moves everything already on the timeline 0.25 s later.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    // Frame 30 is 0.5 s, halfway through the x move that runs from 0.25 to 0.75 s. Frame 54 is 0.9
    // s, in the second wait, where x holds. Frame 89 is one frame short of the end: (89/60 - 1) /
    // 0.5 = 29/30.
    const struct {
        int frame;
        Vector3 position;
    } checks[] = {
        {15, {0, 0, 0}}, {30, {0.5f, 0, 0}}, {45, {1, 0, 0}},
        {54, {1, 0, 0}}, {75, {1, 0.5f, 0}}, {89, {1, 29.f / 30, 0}},
    };
    for (const auto& c : checks) {
        RunToFrame(c.frame);
        EXPECT_NEAR(T().Position().x, c.position.x, 1e-4) << "frame " << c.frame;
        EXPECT_NEAR(T().Position().y, c.position.y, 1e-4) << "frame " << c.frame;
    }
    EXPECT_EQ(completed, 0);
    RunToFrame(90);
    // The last frame sets the end value itself, so this comparison is exact, unlike those on the
    // way.
    EXPECT_EQ(T().Position(), Vector3(1, 1, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedFrame, 90);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequences, EachPartStartsWhereTheOneBeforeLeftOff) {
    Sequence::Create()
        .Append(Tween::MoveX(box, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::MoveX(box, 3, 0.5f).SetEase(Ease::Linear));
    T().SetPosition({-1, 0, 0}); // before the first frame: the first part starts here
    RunSeconds(0.25f);
    // Halfway from -1 to 1. Had the start been read when the tween was created, x would be 0.5.
    EXPECT_NEAR(T().Position().x, 0, 1e-4);
    RunSeconds(0.5f);
    // 0.75 s is halfway through the second part, which starts from the 1 that the first left
    // behind: 1 + 2 / 2 = 2.
    EXPECT_NEAR(T().Position().x, 2, 1e-4);
    RunSeconds(0.25f);
    EXPECT_EQ(T().Position().x, 3);
}

TEST_F(Sequences, JoinedAndInsertedPartsRunAlongside) {
    float late = 0;
    // Join starts together with the part appended before it, here at 0, while Insert takes a time
    // counted from the start of the sequence.
    Sequence::Create()
        .Append(Tween::MoveX(box, 1, 1).SetEase(Ease::Linear))
        .Join(Tween::ScaleX(box, 3, 0.5f).SetEase(Ease::Linear))
        .Insert(0.75f, Tween::To<float>([&] { return late; }, [&](float v) { late = v; }, 1.f, 0.25f)
                           .SetEase(Ease::Linear));
    RunToFrame(30);
    EXPECT_NEAR(T().Position().x, 0.5f, 1e-4);
    // The joined part is shorter and ended in this very frame; its value then stays while x moves
    // on.
    EXPECT_EQ(T().LocalScale().x, 3);
    EXPECT_EQ(late, 0);
    RunToFrame(51); // 0.85 s
    // The inserted part began at 0.75 s: (0.85 - 0.75) / 0.25 = 0.4.
    EXPECT_NEAR(late, 0.4f, 1e-4);
    RunToFrame(60);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(T().Position().x, 1);
}

TEST_F(Sequences, CallbacksFireOnceEachWhenTheirTimeIsReached) {
    std::vector<std::string> log;
    auto stamp = [&](const std::string& what) {
        // The text is captured by value, since the parameter refers to a temporary that is gone by
        // the time the callback runs. The log outlives the sequence's callbacks and is taken by
        // reference.
        return [&log, what] { log.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    };
    // A callback at time 0 fires in the first frame. The inserted one runs in order of time, not
    // in the order it was added. At the same moment a part's own completion comes before the
    // callback appended after it, and the sequence's completion before its kill.
    Sequence::Create()
        .AppendCallback(stamp("start"))
        .Append(Tween::MoveX(box, 1, 0.5f).OnComplete(stamp("part")))
        .AppendCallback(stamp("middle"))
        .AppendInterval(0.5f)
        .InsertCallback(0.25f, stamp("inserted"))
        .AppendCallback(stamp("end"))
        .OnComplete(stamp("complete"))
        .OnKill(stamp("kill"));
    // Twice the length of the sequence, so a callback firing again would show up in the log.
    RunSeconds(2);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "inserted@15", "part@30", "middle@30", "end@60",
                                             "complete@60", "kill@60"}));
}

TEST_F(Sequences, RestartLoopsPutEveryPartBackBeforeTheNextPass) {
    int completed = 0;
    int passStarts = 0;
    auto sequence = Sequence::Create()
                        .AppendCallback([&] { ++passStarts; })
                        .Append(Tween::ScaleX(box, 2, 0.5f).SetEase(Ease::Linear))
                        .Append(Tween::ScaleX(box, 0, 0.5f).SetEase(Ease::Linear))
                        .Insert(0.75f, Tween::MoveX(box, 1, 0.25f).SetEase(Ease::Linear))
                        .SetLoops(2)
                        .OnComplete([&] { ++completed; });
    // Frame 54 is 0.9 s: the scale is 2 * (1 - 0.4 / 0.5) = 0.4 and x is 0.15 / 0.25 = 0.6. Frame
    // 61 is one frame into the second pass: the scale has gone back to 1 and grown by 1/30, and x
    // is back at 0 although its part is not due for another 0.75 s.
    const struct {
        int frame;
        float scale, x;
    } checks[] = {{15, 1.5f, 0}, {30, 2, 0}, {45, 1, 0}, {54, 0.4f, 0.6f}, {61, 1.0f + 1.f / 30, 0},
                  {75, 1.5f, 0}, {105, 1, 0}};
    for (const auto& c : checks) {
        RunToFrame(c.frame);
        EXPECT_NEAR(T().LocalScale().x, c.scale, 1e-4) << "frame " << c.frame;
        EXPECT_NEAR(T().Position().x, c.x, 1e-4) << "frame " << c.frame;
    }
    // The callback at time 0 belongs to each pass and so fires twice, while completion comes once,
    // after the last pass.
    EXPECT_EQ(passStarts, 2);
    RunToFrame(120);
    EXPECT_EQ(T().LocalScale().x, 0);
    EXPECT_EQ(T().Position().x, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequences, YoyoLoopsPlayTheTimelineBackwards) {
    int completed = 0;
    Sequence::Create()
        .Append(Tween::ScaleX(box, 2, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::ScaleX(box, 0, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completed; });
    // The second pass reads the timeline from the end. Frame 75 is 1.25 s, so the timeline stands
    // at 2 - 1.25 = 0.75 s, where the scale is 1. Frame 90 stands at 0.5 s, the peak of 2.
    const struct {
        int frame;
        float scale;
    } checks[] = {{45, 1}, {60, 0}, {75, 1}, {90, 2}, {105, 1.5f}};
    for (const auto& c : checks) {
        RunToFrame(c.frame);
        EXPECT_NEAR(T().LocalScale().x, c.scale, 1e-4) << "frame " << c.frame;
    }
    RunToFrame(120);
    // Two yoyo passes finish on the value from before the first part.
    EXPECT_EQ(T().LocalScale().x, 1);
    EXPECT_EQ(completed, 1);
}

// A glow that breathes for ever: one colour tween in an endless yoyo sequence.
TEST_F(Sequences, AnEndlessYoyoSequenceGoesBackAndForth) {
    Color color = Color(1, 0, 0, 0);
    auto glow = Sequence::Create()
                    .Append(Tween::To<Color>([&] { return color; }, [&](Color c) { color = c; },
                                             Color(1, 0, 0, 1), 0.5f)
                                .SetEase(Ease::Linear))
                    .SetLoops(-1, LoopType::Yoyo);
    // The late frames show that no error builds up: frame 600 is 10 s or 20 whole passes, an even
    // number, so alpha is back at 0. After 21 passes, at frame 630, it is at its peak.
    const struct {
        int frame;
        float alpha;
    } checks[] = {{15, 0.5f}, {30, 1}, {45, 0.5f}, {60, 0}, {75, 0.5f}, {600, 0}, {615, 0.5f}, {630, 1}};
    for (const auto& c : checks) {
        RunToFrame(c.frame);
        EXPECT_NEAR(color.a, c.alpha, 1e-4) << "frame " << c.frame;
    }
    EXPECT_TRUE(glow.IsPlaying());
    glow.Kill();
    EXPECT_FALSE(glow.IsActive());
}

// The treasure button's wiggle: four short rotation shakes, the last after a pause, over and over.
TEST_F(Sequences, PartDelaysCountInTheTimeline) {
    int passes = 0;
    auto wiggle = Sequence::Create()
                      .Append(Tween::ShakeRotation(box, 0.1f, Vector3(0, 0, -15), 10, 90, true))
                      .Append(Tween::ShakeRotation(box, 0.1f, Vector3(0, 0, 15), 10, 90, true))
                      .Append(Tween::ShakeRotation(box, 0.1f, Vector3(0, 0, -15), 10, 90, true))
                      .Append(Tween::ShakeRotation(box, 0.1f, Vector3(0, 0, 15), 10, 90, true).SetDelay(1))
                      .AppendCallback([&] { ++passes; })
                      .SetLoops(-1);
    // Four shakes of 0.1 s and the delay of 1 s: a part's delay takes up room on the timeline just
    // as an interval does.
    EXPECT_FLOAT_EQ(wiggle.Duration(), 1.4f);
    RunToFrame(30); // 0.5 s: inside the pause
    // Exactly 0, because a finished shake puts the angle back where it was.
    EXPECT_EQ(T().LocalRotationZ(), 0);
    RunToFrame(84); // one pass
    EXPECT_EQ(passes, 1);
    // 160 frames are 2.667 s, which is 1.267 s into the second pass. The pause runs from 0.3 to
    // 1.3 s of each pass.
    RunToFrame(160); // inside the second pause: the third shake has come to rest
    EXPECT_EQ(T().LocalRotationZ(), 0);
    EXPECT_EQ(passes, 1);
    RunToFrame(168);
    EXPECT_EQ(passes, 2);
}

TEST_F(Sequences, KillWithOrWithoutCompleting) {
    struct Case {
        const char* name;
        bool complete;
        Vector3 position;
        std::vector<std::string> calls;
    };
    // Killed 0.5 s into 2 s. Without completing, x stays at 0.5 and only the kill callback runs.
    // With completing, the first part is finished and the second, not yet begun, is carried to its
    // end with its own callback, ahead of those of the sequence.
    const Case cases[] = {
        {"without", false, {0.5f, 0, 0}, {"kill"}},
        {"completing", true, {1, 2, 0}, {"second part", "complete", "kill"}},
    };
    for (const auto& c : cases) {
        World::Reset();
        GameObject* o = GameObject::Create("o");
        std::vector<std::string> calls;
        // The handle is kept so that the part can be watched after the sequence has taken it over.
        Tween first = Tween::MoveX(o, 1, 1).SetEase(Ease::Linear);
        auto sequence = Sequence::Create()
                            .Append(first)
                            .Append(Tween::MoveY(o, 2, 1).OnComplete([&] { calls.push_back("second part"); }))
                            .OnComplete([&] { calls.push_back("complete"); })
                            .OnKill([&] { calls.push_back("kill"); });
        RunSeconds(0.5f);
        EXPECT_TRUE(first.IsActive()) << c.name << ": a part is active while its sequence is";
        sequence.Kill(c.complete);
        // Time goes on well past the planned end to show that nothing moves or calls back after
        // the kill.
        RunSeconds(2);
        EXPECT_FALSE(first.IsActive()) << c.name;
        EXPECT_NEAR(o->GetTransform().Position().x, c.position.x, 1e-4) << c.name;
        EXPECT_EQ(o->GetTransform().Position().y, c.position.y) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST_F(Sequences, PauseAndPlay) {
    auto sequence = Sequence::Create().Append(Tween::MoveX(box, 1, 1).SetEase(Ease::Linear));
    RunSeconds(0.25f);
    sequence.Pause();
    EXPECT_FALSE(sequence.IsPlaying());
    RunSeconds(1);
    // The second spent in the pause does not count: x is where it was, and the remaining 0.75 s
    // finish the move.
    EXPECT_NEAR(T().Position().x, 0.25f, 1e-4);
    sequence.Play();
    RunSeconds(0.75f);
    EXPECT_EQ(T().Position().x, 1);
}

// Unlike Kill, the loss of the target runs neither OnComplete nor OnKill.
TEST_F(Sequences, ASequenceGoesSilentlyWithItsTarget) {
    int calls = 0;
    auto sequence = Sequence::Create()
                        .Append(Tween::MoveX(box, 1, 1))
                        .SetTarget(box)
                        .OnComplete([&] { ++calls; })
                        .OnKill([&] { ++calls; });
    RunSeconds(0.5f);
    DestroyImmediate(box);
    RunSeconds(1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(calls, 0);
}

TEST_F(Sequences, APartWhoseTargetDiesIsDroppedAndTheRestPlays) {
    GameObject* doomed = GameObject::Create("doomed");
    int partCompleted = 0;
    int completed = 0;
    // The sequence itself has no target, so the death of one part's object ends only that part.
    // The joined part and the one after it keep their places on the timeline, and the sequence
    // still completes.
    Sequence::Create()
        .Append(Tween::MoveX(doomed, 1, 0.5f).OnComplete([&] { ++partCompleted; }))
        .Join(Tween::MoveX(box, 1, 0.5f))
        .Append(Tween::MoveY(box, 1, 0.5f))
        .OnComplete([&] { ++completed; });
    RunSeconds(0.25f);
    DestroyImmediate(doomed);
    RunSeconds(1);
    EXPECT_EQ(partCompleted, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(T().Position(), Vector3(1, 1, 0));
}

TEST_F(Sequences, SequencesNest) {
    auto inner = Sequence::Create()
                     .Append(Tween::MoveX(box, 1, 0.25f).SetEase(Ease::Linear))
                     .Append(Tween::MoveX(box, 0, 0.25f).SetEase(Ease::Linear))
                     .SetLoops(2);
    auto outer = Sequence::Create().Append(inner).Append(Tween::MoveY(box, 1, 0.5f).SetEase(Ease::Linear));
    // The inner loops count: 2 * 0.5 s, then 0.5 s for the last part.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    RunToFrame(36); // 0.6 s: second pass of the inner sequence, 0.1 s in
    // 0.1 s into a part of 0.25 s is 0.4, and x starts again from 0 in the inner second pass.
    EXPECT_NEAR(T().Position().x, 0.4f, 1e-4);
    RunToFrame(75); // 1.25 s: the last part, halfway
    EXPECT_EQ(T().Position().x, 0);
    EXPECT_NEAR(T().Position().y, 0.5f, 1e-4);
    RunToFrame(90);
    EXPECT_EQ(T().Position(), Vector3(0, 1, 0));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(Sequences, PartsAreControlledThroughTheirSequence) {
    Testing::LogCapture log;
    Tween part = Tween::MoveX(box, 1, 1).SetEase(Ease::Linear);
    auto sequence = Sequence::Create().Append(part);
    // Once appended, the part is no longer counted by itself; only the sequence is.
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
    // Each of these calls, and the second Append below, is refused with a warning, which makes the
    // four counted. The move then runs its full second as if they had not been made.
    part.Kill();
    part.Pause();
    part.SetDelay(3);
    auto other = Sequence::Create().Append(part); // already taken
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 4u);
    EXPECT_TRUE(part.IsActive());
    RunSeconds(1);
    EXPECT_EQ(T().Position().x, 1);
    EXPECT_FALSE(part.IsActive());
}

TEST_F(Sequences, ATweenThatHasStartedCannotJoin) {
    Testing::LogCapture log;
    auto running = Tween::MoveX(box, 1, 1).SetEase(Ease::Linear);
    // A single frame is enough for the tween to count as started.
    RunFrames(1);
    auto sequence = Sequence::Create().Append(running);
    // The refused tween adds nothing to the timeline and keeps running by itself, so the box still
    // arrives.
    EXPECT_EQ(sequence.Duration(), 0);
    EXPECT_TRUE(log.Contains("started"));
    RunSeconds(1);
    EXPECT_EQ(T().Position().x, 1);
}

} // namespace
