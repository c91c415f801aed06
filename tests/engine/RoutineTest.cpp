#include "engine/Engine.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct Host : Component {};

// Parameters are copied into the routine's frame; a capturing lambda's captures are not.
Routine RecordEndOfFrame(int64_t* resumedAt) {
    co_yield Wait::EndOfFrame();
    *resumedAt = Time::FrameCount();
}

class Routines : public Testing::WorldFixture {
protected:
    Host* host = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        WorldFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    int64_t Frame() const { return Time::FrameCount(); }
};

TEST_F(Routines, RunsToFirstWaitInsideStart) {
    auto body = [this]() -> Routine {
        log.push_back("first");
        co_yield nullptr;
        log.push_back("second");
    };
    auto h = host->StartCoroutine(body());
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(h.IsRunning());
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(h.IsDone());
}

TEST_F(Routines, WaitsResumeAtTheRightFrame) {
    struct Case {
        const char* name;
        std::function<Wait()> wait;
        int framesUntilResume;
    };
    bool flag = false;
    std::vector<Case> cases = {
        {"next frame", [] { return Wait::NextFrame(); }, 1},
        {"seconds 0", [] { return Wait::Seconds(0); }, 1},
        {"seconds 0.5", [] { return Wait::Seconds(0.5f); }, 30},
        {"seconds 1", [] { return Wait::Seconds(1); }, 60},
        {"real seconds 0.25", [] { return Wait::RealSeconds(0.25f); }, 15},
        {"until flag (set after 3 frames)", [&] { return Wait::Until([&] { return flag; }); }, 3},
    };
    for (auto& c : cases) {
        flag = false;
        int resumedAfter = -1;
        int64_t start = Frame();
        auto body = [&]() -> Routine {
            co_yield c.wait();
            resumedAfter = static_cast<int>(Frame() - start);
        };
        host->StartCoroutine(body());
        for (int i = 0; i < 100 && resumedAfter < 0; ++i) {
            RunFrames(1);
            if (Frame() - start == 2) flag = true;
        }
        EXPECT_EQ(resumedAfter, c.framesUntilResume) << c.name;
    }
}

TEST_F(Routines, RealSecondsIgnoreTimeScale) {
    Time::SetTimeScale(0);
    bool done = false;
    auto body = [&]() -> Routine {
        co_yield Wait::RealSeconds(2);
        done = true;
    };
    host->StartCoroutine(body());
    RunFrames(119);
    EXPECT_FALSE(done);
    RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(Time::GameTime(), 0.f);
}

TEST_F(Routines, EndOfFrameResumesInTheSameFrame) {
    int64_t resumedAt = -1;
    struct Starter : Component {
        std::function<void()> onUpdate;
        void Update() override {
            if (onUpdate) {
                auto f = std::move(onUpdate);
                f();
            }
        }
    };
    auto* starter = GameObject::Create("s")->AddComponent<Starter>();
    starter->onUpdate = [&] { host->StartCoroutine(RecordEndOfFrame(&resumedAt)); };
    RunFrames(1);
    EXPECT_EQ(resumedAt, 1);
}

TEST_F(Routines, FixedStepWaitResumesAfterAFixedStep) {
    int resumed = 0;
    auto body = [&]() -> Routine {
        for (int i = 0; i < 5; ++i) {
            co_yield Wait::FixedStep();
            ++resumed;
        }
    };
    host->StartCoroutine(body());
    RunFrames(6); // 0.1 s: five fixed steps
    EXPECT_EQ(resumed, 5);
}

TEST_F(Routines, NestedRoutineRunsAndLastYieldedValueIsTheResult) {
    auto inner = [&]() -> Routine {
        log.push_back("inner start");
        co_yield Wait::Seconds(0.1f);
        co_yield 42;
        log.push_back("inner end");
    };
    RoutineHandle innerHandle;
    auto outer = [&]() -> Routine {
        innerHandle = host->StartCoroutine(inner());
        co_yield innerHandle;
        log.push_back("outer after inner = " + std::to_string(innerHandle.CurrentAs<int>()));
        co_yield inner(); // a routine yielded directly runs as a step
        log.push_back("outer end");
    };
    auto h = host->StartCoroutine(outer());
    RunFrames(30);
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after inner = 42", "inner start",
                                             "inner end", "outer end"}));
}

TEST_F(Routines, StopOneOrAllAndStopWithHost) {
    int ticks = 0;
    auto forever = [&]() -> Routine {
        while (true) {
            ++ticks;
            co_yield nullptr;
        }
    };
    auto a = host->StartCoroutine(forever());
    auto b = host->StartCoroutine(forever());
    RunFrames(1);
    EXPECT_EQ(ticks, 4);
    host->StopCoroutine(a);
    EXPECT_TRUE(a.IsDone());
    RunFrames(1);
    EXPECT_EQ(ticks, 5);
    host->StopAllCoroutines();
    RunFrames(1);
    EXPECT_EQ(ticks, 5);
    host->StartCoroutine(forever());
    Destroy(&host->GetGameObject());
    RunFrames(3);
    EXPECT_EQ(ticks, 7); // started (6), one more frame before the end-of-frame destruction (7)
    EXPECT_EQ(World::RunningRoutineCount(), 0u);
}

TEST_F(Routines, RoutineThatDestroysItsHostEndsSafely) {
    auto body = [&]() -> Routine {
        co_yield nullptr;
        DestroyImmediate(&host->GetGameObject());
        log.push_back("after destroy");
        co_yield nullptr;
        log.push_back("never");
    };
    host->StartCoroutine(body());
    RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after destroy"}));
}

TEST_F(Routines, ExceptionEndsTheRoutineWithAnError) {
    Testing::LogCapture capture;
    auto body = [&]() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("bad step");
    };
    auto h = host->StartCoroutine(body());
    RunFrames(2);
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(capture.Contains("bad step"));
}

TEST_F(Routines, StartOnDestroyedHostGivesNothing) {
    DestroyImmediate(&host->GetGameObject());
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    EXPECT_FALSE(World::StartRoutine(host, body()).IsValid());
    EXPECT_FALSE(ran);
}

} // namespace
