/*
 * Checks a calendar date with a resolution of one second: its starting value, its comparison, its
 * JSON form and its reading of free text. Dates are built from calendar times and turned back into
 * them, which shows what is kept and what is lost. Text parsing gives an empty result for anything
 * it refuses, so a bad text never passes as a default date.
 */
#include "game/data/progress/Date.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Vesk::Quillo::Date;

TEST(DateTest, NewDateIsTheFirstDayOfYearOne) {
    EXPECT_EQ(Engine::ToJsonText(Date()), R"({"Year":1,"Month":1,"Day":1,"Hour":0,"Minute":0,"Second":0})");
    EXPECT_EQ(Date().ToDateTime(), (Engine::CalendarTime{1, 1, 1, 0, 0, 0, 0}));
}

TEST(DateTest, MillisecondsAreDroppedSoEqualMomentsCompareEqual) {
    Date withMs(Engine::CalendarTime{2026, 3, 4, 5, 6, 7, 890});
    Date withoutMs(Engine::CalendarTime{2026, 3, 4, 5, 6, 7, 0});
    EXPECT_EQ(withMs, withoutMs);
    // The 890 milliseconds come back as 0, so converting to a date and back is not exact below a
    // second.
    EXPECT_EQ(withMs.ToDateTime(), (Engine::CalendarTime{2026, 3, 4, 5, 6, 7, 0}));
    // One second apart must differ, which shows that the equality above is not simply true for any
    // pair.
    withoutMs.Second = 8;
    EXPECT_NE(withMs, withoutMs);
}

TEST(DateTest, JsonRoundTrip) {
    Date date(Engine::CalendarTime{2026, 12, 26, 23, 59, 58, 0});
    // Starts as the first day of year one, so equality afterwards can only come from the values
    // read.
    Date read;
    ASSERT_TRUE(Engine::FromJsonText(Engine::ToJsonText(date), read));
    EXPECT_EQ(read, date);
}

// An empty Expected means that the text must be refused.
struct ParseCase {
    const char* Text;
    std::optional<Engine::CalendarTime> Expected;
};

// Slashed dates are month first, so 13/01 fails. With AM or PM, 12:00:00 AM is hour 0 and 12:15:00
// PM stays 12, while 13 PM is refused. February 29 passes for 2024 but not for 2025, which is no
// leap year. A final Z is accepted, an offset such as +02:00 is not.
TEST(DateTest, ParsesTheTextsOlderVersionsWrote) {
    const std::vector<ParseCase> cases{
        {"2026-12-25", Engine::CalendarTime{2026, 12, 25, 0, 0, 0, 0}},
        {"2026-12-25 14:30:05", Engine::CalendarTime{2026, 12, 25, 14, 30, 5, 0}},
        {"2026-12-25T14:30:05.123Z", Engine::CalendarTime{2026, 12, 25, 14, 30, 5, 0}},
        {"12/25/2026", Engine::CalendarTime{2026, 12, 25, 0, 0, 0, 0}},
        {"1/2/2026 9:03:04", Engine::CalendarTime{2026, 1, 2, 9, 3, 4, 0}},
        {"12/25/2026 12:00:00 AM", Engine::CalendarTime{2026, 12, 25, 0, 0, 0, 0}},
        {"12/25/2026 12:15:00 PM", Engine::CalendarTime{2026, 12, 25, 12, 15, 0, 0}},
        {" 2024-02-29 ", Engine::CalendarTime{2024, 2, 29, 0, 0, 0, 0}},
        {"2025-02-29", std::nullopt},
        {"13/01/2026", std::nullopt},
        {"2026-12-25 24:00:00", std::nullopt},
        {"12/25/2026 13:00:00 PM", std::nullopt},
        {"2026-12-25 10:00:00+02:00", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        std::optional<Date> parsed = Date::Parse(c.Text);
        // Both must agree on having a value before the next block reads Expected, which would
        // otherwise be empty there.
        ASSERT_EQ(parsed.has_value(), c.Expected.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->ToDateTime(), *c.Expected);
        }
    }
}

} // namespace
