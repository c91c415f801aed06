/*
 * Checks the static front through which game code starts, stops and delays routines on one host
 * component. A test sets a host, starts routines that count their steps or set a flag, and runs
 * frames to see when they move on. Without a living host the calls must run nothing, and nearly
 * all of them log an error. The host is shared static state, so the fixture clears it before each
 * test.
 */
#include "framework/CoroutineManager.h"
#include "engine/Engine.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using Vesk::CoroutineManager;

namespace {

// Has no behaviour of its own; it exists to be the component that routines run on.
struct Host : Component {};

// Runs a test's action once, inside a frame's Update, as game code would.
struct InFrame : Component {
    std::function<void()> action;
    void Update() override {
        // The action is taken out before it is called, so it runs once even though Update comes
        // every frame.
        if (action) std::exchange(action, nullptr)();
    }
};

// Never ends by itself. It counts before it yields, so the start already gives 1 and each later
// frame adds one. The counter must outlive the routine.
Routine CountSteps(int* steps) {
    while (true) {
        ++*steps;
        co_yield nullptr;
    }
}

Routine SetFlag(bool* flag) {
    *flag = true;
    // Makes this a coroutine: calling SetFlag only builds the routine, and the flag is set when
    // something starts it. The tests that expect nothing to run depend on that.
    co_return;
}

const std::string NotInitialized(CoroutineManager::NotInitializedMessage);

class CoroutineManagers : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        CoroutineManager::ResetForTests();
    }
    Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }
};

TEST_F(CoroutineManagers, WithoutAHostEachCallLogsTheErrorOnceAndRunsNothing) {
    struct Case {
        const char* name;
        std::function<void(bool* ran)> call;
        size_t errors;
    };
    const Case cases[] = {
        {"StartCoroutine",
         [](bool* ran) { EXPECT_FALSE(CoroutineManager::StartCoroutine(SetFlag(ran)).IsValid()); }, 1},
        {"StopCoroutine", [](bool*) { CoroutineManager::StopCoroutine(RoutineHandle()); }, 1},
        {"StopAllCoroutines", [](bool*) { CoroutineManager::StopAllCoroutines(); }, 1},
        {"WaitForFrame", [](bool* ran) { CoroutineManager::WaitForFrame([ran] { *ran = true; }, 1); }, 1},
        {"WaitForFrame at once", [](bool* ran) { CoroutineManager::WaitForFrame([ran] { *ran = true; }, 0); },
         1},
        {"WaitForNextFrame", [](bool* ran) { CoroutineManager::WaitForNextFrame([ran] { *ran = true; }); },
         1},
        {"WaitForNextUpdate (silent)",
         [](bool* ran) { CoroutineManager::WaitForNextUpdate([ran] { *ran = true; }); }, 0},
    };
    for (const Case& c : cases) {
        World::Reset();
        EXPECT_FALSE(CoroutineManager::IsInitialized()) << c.name;
        Testing::LogCapture log;
        bool ran = false;
        c.call(&ran);
        // Gives a callback that was wrongly queued time to show up.
        RunFrames(3);
        EXPECT_FALSE(ran) << c.name;
        EXPECT_EQ(log.Count(NotInitialized), c.errors) << c.name;
        EXPECT_EQ(log.Lines(LogLevel::Error).size(), c.errors) << c.name;
        // Equal counts for this message, for errors and for all lines mean that nothing else was
        // logged.
        EXPECT_EQ(log.Lines().size(), c.errors) << c.name;
    }
}

TEST_F(CoroutineManagers, EveryCallWithoutAHostLogsAgain) {
    Testing::LogCapture log;
    bool ran = false;
    CoroutineManager::StartCoroutine(SetFlag(&ran));
    CoroutineManager::StartCoroutine(SetFlag(&ran));
    EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>{NotInitialized, NotInitialized}));
}

TEST_F(CoroutineManagers, StartRunsTheFirstStepWithinTheCallOnTheHost) {
    Host* host = MakeHost();
    CoroutineManager::Initialize(host);
    EXPECT_TRUE(CoroutineManager::IsInitialized());
    int steps = 0;
    RoutineHandle h = CoroutineManager::StartCoroutine(CountSteps(&steps));
    EXPECT_TRUE(h.IsRunning());
    // The first step has run before StartCoroutine returns; two frames then bring the count to 1 +
    // 2 = 3.
    EXPECT_EQ(steps, 1);
    RunFrames(2);
    EXPECT_EQ(steps, 3);
    CoroutineManager::StopCoroutine(h);
    EXPECT_TRUE(h.IsDone());
    RunFrames(1);
    EXPECT_EQ(steps, 3);
}

TEST_F(CoroutineManagers, StopAllStopsEveryRoutineOfTheHost) {
    CoroutineManager::Initialize(MakeHost());
    int a = 0, b = 0;
    auto ha = CoroutineManager::StartCoroutine(CountSteps(&a));
    auto hb = CoroutineManager::StartCoroutine(CountSteps(&b));
    CoroutineManager::StopAllCoroutines();
    EXPECT_TRUE(ha.IsDone());
    EXPECT_TRUE(hb.IsDone());
}

TEST_F(CoroutineManagers, ADestroyedHostCountsAsMissingAndTakesItsRoutines) {
    Host* host = MakeHost();
    CoroutineManager::Initialize(host);
    int steps = 0;
    auto h = CoroutineManager::StartCoroutine(CountSteps(&steps));
    DestroyImmediate(&host->GetGameObject());
    // No reset was called: destroying the host is enough for it to count as missing.
    EXPECT_FALSE(CoroutineManager::IsInitialized());
    EXPECT_TRUE(h.IsDone());
    Testing::LogCapture log;
    bool ran = false;
    CoroutineManager::StartCoroutine(SetFlag(&ran));
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{NotInitialized});
}

TEST_F(CoroutineManagers, TheLastHostSetWins) {
    Host* first = MakeHost("first");
    Host* second = MakeHost("second");
    CoroutineManager::Initialize(first);
    CoroutineManager::Initialize(second);
    int steps = 0;
    auto h = CoroutineManager::StartCoroutine(CountSteps(&steps));
    // The routine was started after the second Initialize, so it belongs to the second host and
    // the loss of the first doesn't touch it.
    DestroyImmediate(&first->GetGameObject());
    EXPECT_TRUE(CoroutineManager::IsInitialized());
    EXPECT_TRUE(h.IsRunning());
    DestroyImmediate(&second->GetGameObject());
    EXPECT_TRUE(h.IsDone());
}

TEST_F(CoroutineManagers, ResetForgetsTheHost) {
    CoroutineManager::Initialize(MakeHost());
    CoroutineManager::ResetForTests();
    EXPECT_FALSE(CoroutineManager::IsInitialized());
    CoroutineManager::Initialize(MakeHost());
    // The reset destroys the host, which leaves the manager without one.
    World::Reset();
    EXPECT_FALSE(CoroutineManager::IsInitialized());
}

TEST_F(CoroutineManagers, DelayedStartWaitsGameTimeThenStartsOnTheHost) {
    struct Case {
        const char* name;
        float delay;
        // Half a second at 60 frames a second is 30 frames. Zero means that the first step ran
        // within the caller's StartCoroutine, before any frame.
        int framesBeforeStart; // frames after the delayed routine was started
    };
    const Case cases[] = {
        {"no delay", 0.f, 0},
        {"negative delay", -1.f, 0},
        {"half a second", 0.5f, 30},
    };
    for (const Case& c : cases) {
        World::Reset();
        Host* host = MakeHost();
        Host* caller = MakeHost("caller");
        CoroutineManager::Initialize(host);
        int steps = 0;
        // With a delay argument the call returns a routine that still has to be started, not a
        // handle to a running one.
        Routine delayed = CoroutineManager::StartCoroutine(CountSteps(&steps), c.delay);
        EXPECT_EQ(steps, 0) << c.name << ": nothing runs until the caller starts it";
        caller->StartCoroutine(std::move(delayed));
        int frames = 0;
        // The limit ends the loop if the routine never starts, so the test fails instead of
        // hanging.
        while (steps == 0 && frames < 100) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeStart) << c.name;
        // It runs on the host: destroying the caller leaves it going.
        DestroyImmediate(&caller->GetGameObject());
        int before = steps;
        RunFrames(1);
        EXPECT_GT(steps, before) << c.name;
    }
}

TEST_F(CoroutineManagers, DelayedStartWithoutAHostLogsWhenRunAndEnds) {
    Host* caller = MakeHost("caller");
    Testing::LogCapture log;
    bool ran = false;
    Routine delayed = CoroutineManager::StartCoroutine(SetFlag(&ran), 0.5f);
    EXPECT_TRUE(log.Lines().empty());
    RoutineHandle h = caller->StartCoroutine(std::move(delayed));
    // Done at once, although the delay is 0.5 s: the missing host is noticed before any waiting.
    EXPECT_TRUE(h.IsDone());
    // 40 frames are more than the 30 that the delay would take, so a late start would be seen.
    RunFrames(40);
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{NotInitialized});
}

TEST_F(CoroutineManagers, WaitForNextUpdateCallsBackOnTheNextFrame) {
    CoroutineManager::Initialize(MakeHost());
    int64_t calledAt = -1;
    CoroutineManager::WaitForNextUpdate([&] { calledAt = Time::FrameCount(); });
    EXPECT_EQ(calledAt, -1);
    RunFrames(1);
    // The count was 0 when the callback was queued, so the next frame is 1.
    EXPECT_EQ(calledAt, 1);
}

TEST_F(CoroutineManagers, WaitForFrameCountsTheFrameOfTheCallAsTheFirst) {
    struct Case {
        int frames;
        // What the frame log reads, from the frame of the call on (frame 3 here).
        std::vector<std::string> log;
    };
    // With n of 1 or more the callback comes after the late update of frame 3 + n - 1: for 2 that
    // is frame 4, behind "late 4". Zero and negative values call back at once, inside the call and
    // ahead of "late 3".
    const Case cases[] = {
        {-1, {"call 3", "callback 3", "late 3", "late 4", "late 5"}},
        {0, {"call 3", "callback 3", "late 3", "late 4", "late 5"}},
        {1, {"call 3", "late 3", "callback 3", "late 4", "late 5"}},
        {2, {"call 3", "late 3", "late 4", "callback 4", "late 5"}},
        {3, {"call 3", "late 3", "late 4", "late 5", "callback 5"}},
    };
    // Marks each frame's late update in the log, which shows on which side of it the callback
    // falls.
    struct LateMarker : Component {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late " + std::to_string(Time::FrameCount())); }
    };
    for (const Case& c : cases) {
        World::Reset();
        CoroutineManager::Initialize(MakeHost());
        auto* frame = GameObject::Create("frame")->AddComponent<InFrame>();
        RunFrames(2);
        std::vector<std::string> log;
        // Created after the two opening frames, so the log begins with frame 3.
        GameObject::Create("marker")->AddComponent<LateMarker>()->log = &log;
        // Run from Update, so the wait is requested in the middle of frame 3 and that frame counts
        // as the first.
        frame->action = [&] {
            log.push_back("call " + std::to_string(Time::FrameCount()));
            CoroutineManager::WaitForFrame(
                [&] { log.push_back("callback " + std::to_string(Time::FrameCount())); }, c.frames);
        };
        RunFrames(3);
        EXPECT_EQ(log, c.log) << c.frames;
    }
}

} // namespace
