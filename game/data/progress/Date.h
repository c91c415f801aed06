#pragma once
// A calendar date and time kept in records (the VIP's daily gift, the day VIP began): six fields,
// no time zone, no fractions of a second. A new Date is 1 January of year 1, 00:00:00.
#include "engine/system/DeviceClock.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vesk::Quillo {

class Date {
public:
    int32_t Year = 1;
    int32_t Month = 1;
    int32_t Day = 1;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;

    Date() = default;
    // The six components of time; milliseconds are dropped.
    explicit Date(const Engine::CalendarTime& time);

    Engine::CalendarTime ToDateTime() const;
    // Whether the fields name a real moment (a day of the month, hours 0-23 and so on).
    bool IsValid() const;

    // Field-wise.
    bool operator==(const Date& other) const = default;

    // A calendar time written as text by an older version of the game: "2026-12-25",
    // "2026-12-25 14:30:00" or with a "T", fractions and a trailing "Z" allowed; or
    // "12/25/2026", "12/25/2026 14:30:00", "12/25/2026 2:30:00 PM". Nothing for anything else.
    static std::optional<Date> Parse(std::string_view text);

    template <class V> void Fields(V& v) {
        v("Year", Year);
        v("Month", Month);
        v("Day", Day);
        v("Hour", Hour);
        v("Minute", Minute);
        v("Second", Second);
    }
};

} // namespace Vesk::Quillo
