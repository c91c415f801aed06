/*
 * Checks the conversion between calendar times and 100-nanosecond ticks, and the clock's UTC and
 * local readings. Conversion is tested against known pairs, the zone tests freeze the clock at one
 * instant, and a last test reads the live clock.
 */
#include "engine/system/DeviceClock.h"
#include "tests/engine/EnvironmentValue.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using namespace std::chrono;
using Engine::CalendarTime;
using Engine::DeviceClock;

// One day is 86,400 seconds of 10,000,000 ticks, which gives the 864,000,000,000 of the second
// case. Both directions are checked, down to the millisecond.
TEST(DeviceClockTest, TicksCountHundredNanosecondsFromYearOne) {
    struct Case {
        CalendarTime time;
        std::int64_t ticks;
    } cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1, 1, 2, 0, 0, 0, 0}, 864000000000},
        {{1970, 1, 1, 0, 0, 0, 0}, 621355968000000000},
        {{2024, 2, 29, 23, 59, 59, 999}, 638448479999990000},
        {{9999, 12, 31, 23, 59, 59, 999}, 3155378975999990000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceClock::ToTicks(c.time), c.ticks) << c.time.Year;
        EXPECT_EQ(DeviceClock::FromTicks(c.ticks), c.time) << c.ticks;
    }
}

class FixedClock : public testing::Test {
protected:
    void SetUp() override {
        DeviceClock::SetForTests(sys_days(2026y / December / 26) + 22h + 30min + 15s + 250ms);
    }
    // The test body has ended by now and its EnvironmentValue has restored TZ, so tzset makes the
    // C library pick up the old zone again.
    void TearDown() override {
        DeviceClock::SetForTests(std::nullopt);
        tzset();
    }
};

TEST_F(FixedClock, UtcAndLocalTimeFollowTheZone) {
    // POSIX zone texts count west as positive: "QLO-3" is three hours ahead of UTC.
    EnvironmentValue zone("TZ", "QLO-3");
    // Changing the variable alone may leave the C library on its previous zone; tzset makes it
    // read TZ anew.
    tzset();
    EXPECT_EQ(DeviceClock::UtcCalendarNow(), (CalendarTime{2026, 12, 26, 22, 30, 15, 250}));
    // Three hours after 22:30 is 01:30, so the local date moves on to the 27th while UTC stays on
    // the 26th.
    EXPECT_EQ(DeviceClock::LocalCalendarNow(), (CalendarTime{2026, 12, 27, 1, 30, 15, 250}));
    EXPECT_EQ(DeviceClock::LocalNowTicks() - DeviceClock::UtcNowTicks(), 3LL * 3600 * 10'000'000);
    EXPECT_EQ(DeviceClock::UtcNowTicks(), DeviceClock::ToTicks({2026, 12, 26, 22, 30, 15, 250}));
}

TEST(DeviceClockTest, LiveClockMovesForward) {
    std::int64_t first = DeviceClock::UtcNowTicks();
    EXPECT_GT(first, DeviceClock::ToTicks({2024, 1, 1}));
    // Two quick reads may fall on the same tick, so equality is allowed.
    EXPECT_GE(DeviceClock::UtcNowTicks(), first);
}

} // namespace
