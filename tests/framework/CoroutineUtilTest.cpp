/*
 * Checks the waiting coroutines of CoroutineUtil by stepping a fixed clock of 1/60 s a frame and
 * noting on which frame each one ends or calls back. The coroutines run on a component of a host
 * object made anew for each test. Their first step runs inside the start call, so frames are
 * counted from there. A time scale of zero tells waits on game time from waits on real time.
 */
#include "framework/utilities/CoroutineUtil.h"
#include "engine/Engine.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using Vesk::Utilities::CoroutineUtil;

namespace {

struct Host : Component {};

class CoroutineUtils : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // Frames run until the flag is set (the start call itself counts as 0); -1 if it never is.
    int FramesUntil(const bool& flag, int limit = 1000) {
        // The flag is read before a frame is run, so a callback made in the first frame after the
        // start gives 1, not 0.
        for (int frames = 0; frames <= limit; ++frames) {
            if (flag) return frames;
            RunFrames(1);
        }
        return -1;
    }
    Host* host = nullptr;
};

TEST_F(CoroutineUtils, WaitAndDoCallsBackOnceAfterTheGameTime) {
    struct Case {
        float time;
        int frames;
    };
    // A zero wait still waits for the next frame: never within the first step.
    const Case cases[] = {{0.f, 1}, {-1.f, 1}, {0.5f, 30}, {1.f, 60}};
    for (const Case& c : cases) {
        int calls = 0;
        bool called = false;
        auto h = host->StartCoroutine(CoroutineUtil::WaitAndDo(c.time, [&] {
            ++calls;
            called = true;
        }));
        EXPECT_EQ(FramesUntil(called), c.frames) << c.time;
        RunFrames(5);
        EXPECT_EQ(calls, 1) << c.time;
        EXPECT_TRUE(h.IsDone()) << c.time;
    }
}

TEST_F(CoroutineUtils, WaitAndDoFollowsGameTimeNotRealTime) {
    bool called = false;
    host->StartCoroutine(CoroutineUtil::WaitAndDo(0.5f, [&] { called = true; }));
    Time::SetTimeScale(0);
    // Frames go on while game time stands still: these 120 use up none of the wait, so all 30
    // frames are still due once the scale is back at 1.
    RunFrames(120);
    EXPECT_FALSE(called);
    Time::SetTimeScale(1);
    EXPECT_EQ(FramesUntil(called), 30);
}

TEST_F(CoroutineUtils, WaitUntilAsksOncePerFrameAndCallsBackOnce) {
    int asked = 0, calls = 0;
    bool open = false, called = false;
    host->StartCoroutine(CoroutineUtil::WaitUntil(
        [&] {
            ++asked;
            return open;
        },
        [&] {
            ++calls;
            called = true;
        }));
    RunFrames(4);
    // The start call asks nothing. Four frames ask four times, the opening frame asks a fifth, and
    // the three after it add none.
    EXPECT_EQ(asked, 4);
    EXPECT_FALSE(called);
    open = true;
    RunFrames(1);
    EXPECT_TRUE(called);
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(asked, 5);
}

TEST_F(CoroutineUtils, WaitForRealTimeIgnoresPausedGameTime) {
    Time::SetTimeScale(0);
    auto h = host->StartCoroutine(CoroutineUtil::WaitForRealTime(2));
    RunFrames(119);
    EXPECT_TRUE(h.IsRunning());
    RunFrames(1); // 120 frames of 1/60 s: 2 s of real time
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(Time::GameTime(), 0.f);
}

TEST_F(CoroutineUtils, WaitForRealTimeMeasuresFromItsFirstStep) {
    RunFrames(30);
    auto h = host->StartCoroutine(CoroutineUtil::WaitForRealTime(0.5f));
    // A wait counted from the start of the world would be over already, since 30 frames had passed
    // before it began.
    RunFrames(29);
    EXPECT_TRUE(h.IsRunning());
    RunFrames(1);
    EXPECT_TRUE(h.IsDone());
}

TEST_F(CoroutineUtils, WaitForRealTimeOfNothingEndsWithinTheStart) {
    for (float delay : {0.f, -2.f}) {
        auto h = host->StartCoroutine(CoroutineUtil::WaitForRealTime(delay));
        EXPECT_TRUE(h.IsDone()) << delay;
    }
}

} // namespace
