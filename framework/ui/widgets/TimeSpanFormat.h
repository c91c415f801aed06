#pragma once
// Custom time-span formats as designers write them in countdown texts:
//   d..dddddddd  whole days (padded to the count)     h, hh  hours of the day (0-23)
//   m, mm        minutes (0-59)                        s, ss  seconds (0-59)
//   f..fffffff   fractions of a second                 F..FFFFFFF  the same, trailing zeros dropped
//   \c           the character c                       'text', "text"  the text
//   %c           the single specifier c
// Any other character makes the format invalid (std::invalid_argument), so separators must be
// escaped: "hh\:mm\:ss". A negative span prints its magnitude.
#include <chrono>
#include <string>
#include <string_view>

namespace Vesk::UI {

class TimeSpanFormat {
public:
    static std::string Format(std::chrono::milliseconds span, std::string_view format);
};

} // namespace Vesk::UI
