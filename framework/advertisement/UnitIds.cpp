/*
 * Trims the android id by locating its first and last non-blank characters.
 */
#include "framework/advertisement/UnitIds.h"

#include <string_view>

namespace Vesk::Advertisement {

std::string UnitIds::GetId() const {
    constexpr std::string_view space = " \t\n\r\f\v";
    const size_t first = android.find_first_not_of(space);
    // An empty or all-blank id gives an empty string.
    if (first == std::string::npos) return {};
    const size_t last = android.find_last_not_of(space);
    return android.substr(first, last - first + 1);
}

} // namespace Vesk::Advertisement
