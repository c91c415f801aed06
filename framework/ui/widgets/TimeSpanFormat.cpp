/*
 * Formats a time span by a pattern of letters, escapes and quoted text. The span is split once
 * into days, hours, minutes, seconds and a fraction; the format is then read left to right, each
 * piece adding its output and moving the position past itself. Other characters throw
 * std::invalid_argument, so a separator such as ':' must be escaped or quoted.
 */
#include "framework/ui/widgets/TimeSpanFormat.h"

#include <cstdint>
#include <stdexcept>

namespace Vesk::UI {

namespace {

constexpr const char* InvalidFormatText = "Input string was not in a correct format.";

[[noreturn]] void Invalid() {
    throw std::invalid_argument(InvalidFormatText);
}

// Pads but does not cut: 123 at width 2 stays 123.
std::string Padded(int64_t value, size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

size_t RunLength(std::string_view format, size_t at) {
    size_t end = at;
    while (end < format.size() && format[end] == format[at])
        ++end;
    return end - at;
}

struct Parts {
    int64_t days, hours, minutes, seconds;
    int64_t ticks; // 100 ns units within the second
};

// The sign is dropped and hours wrap at 24: 93'784'005 ms gives 1 day, 2 h, 3 min, 4 s and 50'000
// ticks, so "hh" alone shows 02.
Parts Split(std::chrono::milliseconds span) {
    int64_t ms = span.count();
    if (ms < 0) ms = -ms;
    return {ms / 86'400'000, ms / 3'600'000 % 24, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000 * 10'000};
}

// The first `count` digits of the second's seven fraction digits.
std::string Fraction(int64_t ticks, size_t count, bool dropTrailingZeros) {
    // Digits are cut, not rounded: 50'000 ticks pad to 0050000, so "fff" gives 005, "ff" gives 00
    // and "FF" gives nothing.
    std::string digits = Padded(ticks, 7).substr(0, count);
    if (dropTrailingZeros)
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    return digits;
}

// Appends one specifier run starting at `at`; returns how many characters it used.
size_t AppendSpecifier(std::string& out, const Parts& parts, std::string_view format, size_t at) {
    char c = format[at];
    size_t count = RunLength(format, at);
    switch (c) {
    case 'd':
        if (count > 8) Invalid();
        out += Padded(parts.days, count);
        return count;
    case 'h':
    case 'm':
    case 's': {
        if (count > 2) Invalid();
        int64_t value = c == 'h' ? parts.hours : c == 'm' ? parts.minutes : parts.seconds;
        out += Padded(value, count);
        return count;
    }
    case 'f':
    case 'F':
        if (count > 7) Invalid();
        out += Fraction(parts.ticks, count, c == 'F');
        return count;
    default:
        Invalid();
    }
}

} // namespace

std::string TimeSpanFormat::Format(std::chrono::milliseconds span, std::string_view format) {
    const Parts parts = Split(span);
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '\\') {
            if (i + 1 >= format.size()) Invalid();
            out += format[i + 1];
            i += 2;
        } else if (c == '\'' || c == '"') {
            // Text up to the next quote of the same kind is copied as it stands, backslashes
            // included.
            size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) Invalid();
            out.append(format.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '%') {
            // One specifier on its own, so "%h" can stand as a whole format.
            if (i + 1 >= format.size() || format[i + 1] == '%') Invalid();
            std::string one;
            // The one-character view ends the run at one, so "%hh" means h twice, not a two-digit
            // hour.
            AppendSpecifier(one, parts, format.substr(i + 1, 1), 0);
            out += one;
            i += 2;
        } else {
            i += AppendSpecifier(out, parts, format, i);
        }
    }
    return out;
}

} // namespace Vesk::UI
