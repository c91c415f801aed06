/*
 * Converts between system_clock moments, tick counts and calendar fields. Current-time readings
 * all start from UtcNow, so a moment stored through Fixed stops them together. The calendar forms
 * are built from the tick counts by FromTicks, and the local readings first add the zone's offset
 * to the UTC count.
 */
#include "engine/system/DeviceClock.h"

#include <ctime>

namespace Engine {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using namespace std::chrono;

constexpr sys_days FirstDay = sys_days(year(1) / January / 1);

std::optional<DeviceClock::TimePoint>& Fixed() {
    static std::optional<DeviceClock::TimePoint> moment;
    return moment;
}

std::int64_t TicksOf(DeviceClock::TimePoint moment) {
    // Both sides become ticks before the subtraction: where system_clock counts nanoseconds, 64
    // bits reach only about 292 years from 1970, far short of year 1.
    return duration_cast<Ticks>(floor<Ticks>(moment) - time_point_cast<Ticks>(FirstDay)).count();
}

} // namespace

DeviceClock::TimePoint DeviceClock::UtcNow() {
    return Fixed() ? *Fixed() : system_clock::now();
}

std::int64_t DeviceClock::UtcNowTicks() {
    return TicksOf(UtcNow());
}

std::int64_t DeviceClock::LocalNowTicks() {
    // One reading serves both the count and the offset, so the two can't fall on different sides
    // of a daylight saving change.
    TimePoint now = UtcNow();
    return TicksOf(now) + duration_cast<Ticks>(seconds(UtcOffsetSeconds(now))).count();
}

CalendarTime DeviceClock::UtcCalendarNow() {
    return FromTicks(UtcNowTicks());
}

CalendarTime DeviceClock::LocalCalendarNow() {
    return FromTicks(LocalNowTicks());
}

long DeviceClock::UtcOffsetSeconds(TimePoint moment) {
    std::time_t seconds = system_clock::to_time_t(moment);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return local.tm_gmtoff;
}

std::int64_t DeviceClock::ToTicks(const CalendarTime& time) {
    sys_days day = sys_days(year(time.Year) / month(static_cast<unsigned>(time.Month)) /
                            std::chrono::day(static_cast<unsigned>(time.Day)));
    // The parts are plain durations, so an hour of 24 carries into the next day. 2 January of year
    // 1 at 00:00:01 gives 864,010,000,000 ticks.
    auto moment =
        day + hours(time.Hour) + minutes(time.Minute) + seconds(time.Second) + milliseconds(time.Millisecond);
    return duration_cast<Ticks>(moment - FirstDay).count();
}

CalendarTime DeviceClock::FromTicks(std::int64_t ticks) {
    auto moment = time_point_cast<Ticks>(FirstDay) + Ticks(ticks);
    // floor, not truncation, keeps the time of day non-negative before year 1: -1 tick is 31
    // December of year 0, 23:59:59.999. Ticks below a millisecond are dropped.
    sys_days day = floor<days>(moment);
    year_month_day date(day);
    hh_mm_ss<Ticks> clock(moment - day);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(duration_cast<milliseconds>(clock.subseconds()).count())};
}

void DeviceClock::SetForTests(std::optional<TimePoint> now) {
    Fixed() = now;
}

} // namespace Engine
