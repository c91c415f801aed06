#pragma once
// Colours written as HTML text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal, either
// case) or a common colour name ("red", "darkblue", "grey"...). Level records and the admin
// panel keep tile colours this way, so a text that is not a colour must be told apart from one.
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class HtmlColor {
public:
    // True and the colour in out when text is a colour; false, out untouched, otherwise.
    static bool TryParse(std::string_view text, Color& out);
    static std::optional<Color> Parse(std::string_view text);
    // "#RRGGBB" and "#RRGGBBAA" in capitals, each channel rounded to the nearest byte.
    static std::string ToRgb(Color color);
    static std::string ToRgba(Color color);
};

} // namespace Engine
