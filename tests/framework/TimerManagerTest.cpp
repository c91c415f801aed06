/*
 * Runs the timer manager by hand with chosen frame times and checks the events raised, the list of
 * running timers and the Countdown that the manager drives. Script cases turn a string of steps
 * into calls and compare the recorded events with an expected text; the tests after them cover
 * what a script can't express, such as handlers that start or stop timers. The list, the queue of
 * pending changes and the pause flag are shared by all timers, so the fixture resets the world
 * around each test. A started timer joins at the end of an Update, so many tests spend one Update
 * before time moves.
 */
#include "framework/timers/TimerManager.h"
#include "framework/timers/Countdown.h"

#include "engine/core/Format.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

using Vesk::Countdown;
using Vesk::ITimer;
using Vesk::TimerManager;

// The reset on both sides keeps a listed timer, a queued change or a pause from one test out of
// the next, whichever suite runs before or after.
class Timers : public ::testing::Test {
protected:
    void SetUp() override { Engine::World::Reset(); }
    void TearDown() override { Engine::World::Reset(); }
};

// Records a timer's events: S started, T stopped, P paused, R resumed, U<time> updated,
// E<time> elapsed; "#n" is the length of the manager's list after each Update.
class Trace {
public:
    // The handlers hold this, so a trace must stay at its address and outlive the last event its
    // timer raises.
    explicit Trace(ITimer& timer) {
        timer.Started.Add([this](ITimer&) { Add("S"); });
        timer.Paused.Add([this](ITimer&) { Add("P"); });
        timer.Resumed.Add([this](ITimer&) { Add("R"); });
        timer.Updated.Add([this](ITimer& t) { Add("U" + Engine::ToText(t.Time())); });
        timer.Elapsed.Add([this](ITimer& t) { Add("E" + Engine::ToText(t.Time())); });
        // Stopped is reached through the manager's own Timer class; the cast to a reference throws
        // std::bad_cast if the timer is of another class.
        dynamic_cast<TimerManager::Timer&>(timer).Stopped.Add([this](ITimer&) { Add("T"); });
    }
    void Add(const std::string& entry) { _text += (_text.empty() ? "" : " ") + entry; }
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

struct ScriptCase {
    const char* Name;
    float Interval;
    // start, stop, pause, resume (the timer); hold, release (TimerManager::Paused); u<dt> (Update)
    const char* Script;
    const char* Expected;
};

class TimerScript : public Timers, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(TimerScript, RaisesTheExpectedEvents) {
    const ScriptCase& c = GetParam();
    auto timer = TimerManager::CreateTimer(c.Interval);
    Trace trace(*timer);
    std::istringstream script(c.Script);
    for (std::string op; script >> op;) {
        if (op == "start")
            timer->Start();
        else if (op == "stop")
            timer->Stop();
        else if (op == "pause")
            timer->Pause();
        else if (op == "resume")
            timer->Resume();
        else if (op == "hold")
            TimerManager::SetPaused(true);
        else if (op == "release")
            TimerManager::SetPaused(false);
        else if (op[0] == 'u') {
            TimerManager::Update(std::stof(op.substr(1)));
            // Added after Update returns, so events raised during the pass stand before their
            // "#n": "U0.4 #1" is one step.
            trace.Add("#" + std::to_string(TimerManager::TimerCount()));
        } else
            FAIL() << "unknown step " << op;
    }
    EXPECT_EQ(trace.Text(), c.Expected);
}

// A stop and start between two Updates leaves the timer listed, so it advances from zero in the
// very next pass (U0.1) without spending one on joining. While the manager is held, Start still
// raises S at once but the queue isn't applied: two Updates show #0, the first after the release
// only joins the timer (#1), and the next gives U0.5.
INSTANTIATE_TEST_SUITE_P(
    Timers, TimerScript,
    ::testing::Values(
        // Joins at the end of the first Update, advances from the second; no Updated on the last.
        ScriptCase{"IntervalOneInFramesOfFourTenths", 1, "start u0.4 u0.4 u0.4 u0.4 u0.4",
                   "S #1 U0.4 #1 U0.8 #1 E1 #0 #0"},
        ScriptCase{"IntervalZeroElapsesOnItsFirstAdvance", 0, "start u0.1 u0.1 u0.1", "S #1 E0 #0 #0"},
        ScriptCase{"TimeNeverPassesTheInterval", 1, "start u0.1 u5", "S #1 E1 #0"},
        ScriptCase{"StopThenStartBeforeAnUpdateStaysListedOnce", 1, "start u0.1 stop start u0.1 u0.1",
                   "S #1 T S U0.1 #1 U0.2 #1"},
        ScriptCase{"StopLeavesAfterThePass", 1, "start u0.1 u0.1 stop u0.1", "S #1 U0.1 #1 T #0"},
        ScriptCase{"PausedTimerStaysListedAndResumes", 1, "start u0.5 u0.5 pause u0.5 resume u0.25 u0.25",
                   "S #1 U0.5 #1 P #1 R U0.75 #1 E1 #0"},
        ScriptCase{"ManagerPauseFreezesAdvances", 1, "start u0.5 u0.5 hold u0.5 u0.5 release u0.5",
                   "S #1 U0.5 #1 #1 #1 E1 #0"},
        ScriptCase{"ManagerPauseHoldsQueuedChanges", 1, "hold start u1 u1 release u0.5 u0.5",
                   "S #0 #0 #1 U0.5 #1"},
        ScriptCase{"RestartAfterElapsingBeginsAtZero", 0.5f, "start u0.1 u0.5 start u0.1 u0.25",
                   "S #1 E0.5 #0 S #1 U0.25 #1"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.Name); });

TEST_F(Timers, UpdateBeforeAnyTimerStartedDoesNothing) {
    auto timer = TimerManager::CreateTimer(1);
    timer->Stop(); // a removal that waits for a list to exist
    TimerManager::Update(1);
    EXPECT_EQ(TimerManager::TimerCount(), 0u);
    // The Update has left the queue as it was: the removal is still pending, not dropped.
    EXPECT_EQ(TimerManager::PendingChangeCount(), 1u);
}

TEST_F(Timers, ListChangesFromHandlersTakeEffectAfterThePass) {
    auto first = TimerManager::CreateTimer(10);
    auto second = TimerManager::CreateTimer(10);
    Trace trace(*second);
    first->Updated.Add([&](ITimer& self) {
        if (!second->IsRunning()) second->Start();
        self.Stop(); // still advances no further this pass, leaves after it
    });
    first->Start();
    TimerManager::Update(1); // first joins
    TimerManager::Update(1); // first updates, starts second and stops itself
    // One timer left and one joined at the end of the same pass, so the count of 1 is now second
    // alone. Its trace has no U yet, since it wasn't on the list while the pass ran.
    EXPECT_EQ(TimerManager::TimerCount(), 1u);
    EXPECT_EQ(trace.Text(), "S");
    TimerManager::Update(1);
    EXPECT_EQ(trace.Text(), "S U1");
}

TEST_F(Timers, TheManagersHandlersRunBeforeTheCallers) {
    auto timer = TimerManager::CreateTimer(1);
    size_t pendingSeen = 0;
    // This handler is added after CreateTimer returns. Seeing one pending change shows that the
    // manager has already queued the timer by the time a caller's Started handler runs.
    timer->Started.Add([&](ITimer&) { pendingSeen = TimerManager::PendingChangeCount(); });
    timer->Start();
    EXPECT_EQ(pendingSeen, 1u);
}

TEST_F(Timers, WorldResetClearsListsAndPause) {
    auto timer = TimerManager::CreateTimer(1);
    timer->Start();
    TimerManager::Update(0.1f);
    TimerManager::SetPaused(true);
    Engine::World::Reset();
    EXPECT_FALSE(TimerManager::Paused());
    EXPECT_EQ(TimerManager::TimerCount(), 0u);
    EXPECT_EQ(TimerManager::PendingChangeCount(), 0u);
}

// A bare timer with interval zero does start and elapses on its first advance; a Countdown whose
// interval was never set refuses, and raises no Started either.
TEST_F(Timers, CountdownWithIntervalZeroDoesNotStart) {
    Countdown countdown;
    int started = 0;
    countdown.Started.Add([&] { ++started; });
    countdown.Start();
    EXPECT_FALSE(countdown.IsRunning());
    EXPECT_EQ(started, 0);
}

TEST_F(Timers, CountdownOfTenSecondsReachesZeroAndElapses) {
    Countdown countdown;
    countdown.SetInterval(10);
    int elapsed = 0;
    float lastUpdate = -1;
    countdown.Elapsed.Add([&] { ++elapsed; });
    countdown.Updated.Add([&](float value) { lastUpdate = value; });
    countdown.Start();
    EXPECT_EQ(countdown.Value(), 10);
    EXPECT_EQ(countdown.TimeSpan().count(), 10000);
    TimerManager::Update(0.5f); // joins the list
    // 19 steps of 0.5 take 9.5 of the 10 seconds, leaving 0.5 s or 500 ms. Updated passes the time
    // left, not the time run, and the twentieth step elapses. Halves are exact in a float, so the
    // sum doesn't drift.
    for (int i = 0; i < 19; ++i)
        TimerManager::Update(0.5f);
    EXPECT_EQ(elapsed, 0);
    EXPECT_FLOAT_EQ(lastUpdate, 0.5f);
    EXPECT_EQ(countdown.TimeSpan().count(), 500);
    TimerManager::Update(0.5f);
    EXPECT_EQ(elapsed, 1);
    EXPECT_EQ(countdown.Value(), 0);
    EXPECT_FALSE(countdown.IsRunning());
}

TEST_F(Timers, CountdownIntervalChangeWhileRunningMovesTheValue) {
    Countdown countdown;
    countdown.SetInterval(10);
    countdown.Start();
    TimerManager::Update(1);
    TimerManager::Update(2);
    // The 2 seconds already run are kept and only the interval changes: 10 - 2 = 8 becomes 5 - 2 =
    // 3. Once stopped, a new interval leaves the value at 0.
    countdown.SetInterval(5);
    EXPECT_FLOAT_EQ(countdown.Value(), 3);
    EXPECT_EQ(countdown.Interval(), 5);
    countdown.Stop();
    countdown.SetInterval(8);
    EXPECT_EQ(countdown.Value(), 0);
}

TEST_F(Timers, CountdownDestroyedWhileListedNeverCallsBack) {
    {
        Countdown countdown;
        countdown.SetInterval(2);
        countdown.Start();
        TimerManager::Update(0.5f);
        // A paused timer stays on the list, so the countdown is destroyed while still listed. The
        // later Update of 5 exceeds its interval of 2, and the count of 0 shows that no entry
        // outlived it.
        countdown.Pause();
    }
    TimerManager::Update(0.5f);
    TimerManager::Update(5);
    EXPECT_EQ(TimerManager::TimerCount(), 0u);
}

} // namespace
