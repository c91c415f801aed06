#pragma once
// The device's wall clock, in UTC and in its own time zone. Saved records count time in ticks:
// 100 ns units since 1 January of year 1, 00:00 (local ticks are the local calendar's count).
// Tests may stop the clock at a chosen moment.
#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

struct CalendarTime {
    int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
    bool operator==(const CalendarTime&) const = default;
};

class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    static CalendarTime UtcCalendarNow();
    static CalendarTime LocalCalendarNow();
    static std::int64_t UtcNowTicks();
    static std::int64_t LocalNowTicks();

    static std::int64_t ToTicks(const CalendarTime& time);
    static CalendarTime FromTicks(std::int64_t ticks);
    // Seconds the device's time zone is ahead of UTC at that moment (daylight saving included).
    static long UtcOffsetSeconds(TimePoint moment);

    // Tests only: every call answers with this moment until cleared with nullopt.
    static void SetForTests(std::optional<TimePoint> now);
};

} // namespace Engine
