/*
 * Reads dates from text in two layouts and converts them to and from the engine's calendar time.
 * Parse trims the text, tries the year-first reader and then the month-first one; both move a
 * Cursor along the text and must use it up. The readers check the shape and IsValid checks the
 * ranges, so both steps are needed for a usable date.
 */
#include "game/data/progress/Date.h"

#include <cctype>
#include <string>

namespace Vesk::Quillo {

namespace {

bool IsLeapYear(int year) {
    // 2024 and 2000 are leap years; 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; IsValid checks it before calling.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Reads the text left to right; every Take* fails without moving on a mismatch.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _at == _text.size(); }

    // Between minDigits and maxDigits decimal digits.
    bool TakeNumber(int minDigits, int maxDigits, int32_t& out) {
        size_t start = _at;
        int32_t value = 0;
        // Stops at maxDigits even if more digits follow: with a limit of 4, "12345" gives 1234 and
        // leaves the 5. The limits used here, at most 4, also keep value from overflowing.
        while (_at < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_at])) &&
               static_cast<int>(_at - start) < maxDigits)
            value = value * 10 + (_text[_at++] - '0');
        if (static_cast<int>(_at - start) < minDigits) {
            _at = start;
            return false;
        }
        out = value;
        return true;
    }

    bool Take(char c) {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }

    bool TakeWord(std::string_view word) {
        if (_text.size() - _at < word.size()) return false;
        // Only the text is raised to upper case, so word must be given in capitals; "pm" then
        // matches "PM".
        for (size_t i = 0; i < word.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(_text[_at + i])) != word[i]) return false;
        _at += word.size();
        return true;
    }

    void SkipDigits() {
        while (_at < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_at])))
            ++_at;
    }

private:
    std::string_view _text;
    size_t _at = 0;
};

// "HH:MM[:SS[.fff]]", then an optional AM/PM when twelveHour is allowed.
bool ReadTime(Cursor& c, Date& date, bool allowTwelveHour) {
    // A failure may leave date partly filled, so the callers give up the whole date.
    if (!c.TakeNumber(1, 2, date.Hour) || !c.Take(':') || !c.TakeNumber(2, 2, date.Minute)) return false;
    if (c.Take(':')) {
        if (!c.TakeNumber(2, 2, date.Second)) return false;
        // The fraction is passed over and lost, since Date holds whole seconds.
        if (c.Take('.')) c.SkipDigits();
    }
    // Once the space is taken, AM or PM must follow, otherwise the time is refused.
    if (allowTwelveHour && c.Take(' ')) {
        bool pm = c.TakeWord("PM");
        if (!pm && !c.TakeWord("AM")) return false;
        if (date.Hour < 1 || date.Hour > 12) return false;
        // The remainder turns 12 into 0 first: 12 AM is 0, 12 PM is 12 and 3 PM is 15.
        date.Hour = date.Hour % 12 + (pm ? 12 : 0);
    }
    return true;
}

std::optional<Date> ReadIso(std::string_view text) {
    Cursor c(text);
    Date date;
    if (!c.TakeNumber(4, 4, date.Year) || !c.Take('-') || !c.TakeNumber(2, 2, date.Month) || !c.Take('-') ||
        !c.TakeNumber(2, 2, date.Day))
        return std::nullopt;
    if (!c.AtEnd()) {
        if (!c.Take('T') && !c.Take(' ')) return std::nullopt;
        if (!ReadTime(c, date, false)) return std::nullopt;
        // The Z is optional and shifts nothing; the hour is kept as written.
        c.Take('Z');
    }
    return c.AtEnd() ? std::optional<Date>(date) : std::nullopt;
}

std::optional<Date> ReadMonthFirst(std::string_view text) {
    Cursor c(text);
    Date date;
    // "3/4/2024" is the 4th of March.
    if (!c.TakeNumber(1, 2, date.Month) || !c.Take('/') || !c.TakeNumber(1, 2, date.Day) || !c.Take('/') ||
        !c.TakeNumber(4, 4, date.Year))
        return std::nullopt;
    if (!c.AtEnd() && (!c.Take(' ') || !ReadTime(c, date, true))) return std::nullopt;
    return c.AtEnd() ? std::optional<Date>(date) : std::nullopt;
}

} // namespace

Date::Date(const Engine::CalendarTime& time)
    : Year(time.Year), Month(time.Month), Day(time.Day), Hour(time.Hour), Minute(time.Minute),
      Second(time.Second) {}

Engine::CalendarTime Date::ToDateTime() const {
    Engine::CalendarTime time;
    time.Year = Year;
    time.Month = Month;
    time.Day = Day;
    time.Hour = Hour;
    time.Minute = Minute;
    time.Second = Second;
    // Date has no milliseconds, so converting from a calendar time and back loses them.
    time.Millisecond = 0;
    return time;
}

bool Date::IsValid() const {
    // Year and month come first because the day check below relies on a valid month.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12) return false;
    if (Day < 1 || Day > DaysInMonth(Year, Month)) return false;
    return Hour >= 0 && Hour < 24 && Minute >= 0 && Minute < 60 && Second >= 0 && Second < 60;
}

std::optional<Date> Date::Parse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    std::optional<Date> date = ReadIso(text);
    if (!date) date = ReadMonthFirst(text);
    // "2023-02-29" has the right shape and is read, but is turned down here.
    if (date && !date->IsValid()) return std::nullopt;
    return date;
}

} // namespace Vesk::Quillo
