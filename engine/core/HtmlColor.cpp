/*
 * Converts between HTML colour text and Color. Parse sends text starting with '#' to ParseHex and
 * looks up anything else in the Names table; TryParse wraps it for callers that want a bool. In
 * the other direction ToRgb and ToRgba turn each float channel into a byte with ToByte and print
 * it as two hex digits.
 */
#include "engine/core/HtmlColor.h"

#include <array>
#include <cstdio>

namespace Engine {

namespace {

struct NamedColor {
    std::string_view Name;
    // Packed as 0xRRGGBB, with no alpha.
    uint32_t Rgb;
};

// The names of the CSS colour list that people type most; values as CSS defines them.
constexpr std::array<NamedColor, 27> Names{{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},     {"blue", 0x0000FF},     {"darkblue", 0x00008B},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},   {"yellow", 0xFFFF00},   {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"magenta", 0xFF00FF},  {"white", 0xFFFFFF},    {"silver", 0xC0C0C0},
    {"grey", 0x808080},      {"gray", 0x808080},     {"black", 0x000000},    {"orange", 0xFFA500},
    {"brown", 0xA52A2A},     {"maroon", 0x800000},   {"green", 0x008000},    {"olive", 0x808000},
    {"navy", 0x000080},      {"teal", 0x008080},     {"aqua", 0x00FFFF},     {"pink", 0xFFC0CB},
    {"gold", 0xFFD700},      {"darkgray", 0xA9A9A9}, {"darkgrey", 0xA9A9A9},
}};

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Expects the digits without the leading '#'.
std::optional<Color> ParseHex(std::string_view digits) {
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    std::array<int, 8> values{};
    for (size_t i = 0; i < n; ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) return std::nullopt;
    }
    // Alpha starts at 255, so the forms with three or six digits come out opaque.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    // In the long form two digits make a byte: "1A" is 1 * 16 + 10 = 26.
    for (size_t c = 0; c < channels; ++c) {
        // A short-form digit stands for itself repeated: "#F80" is "#FF8800".
        bytes[c] = shortForm ? static_cast<uint8_t>(values[c] * 17)
                             : static_cast<uint8_t>(values[2 * c] * 16 + values[2 * c + 1]);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

uint8_t ToByte(float channel) {
    // Adding 0.5 makes the truncating cast round to nearest: 0.5 gives 128.0 and so 128, while 1
    // gives 255.5 and still fits as 255.
    float v = Clamp01(channel) * 255.f + 0.5f;
    return static_cast<uint8_t>(v);
}

} // namespace

std::optional<Color> HtmlColor::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') return ParseHex(text.substr(1));
    // The whole text must match, so surrounding spaces make it fail. Each cast keeps the low eight
    // bits: for orange, 0xFFA500 >> 8 is 0xFFA5, which leaves 0xA5 as green.
    for (const auto& named : Names)
        if (EqualsIgnoringCase(text, named.Name))
            return Color::FromBytes(static_cast<uint8_t>(named.Rgb >> 16),
                                    static_cast<uint8_t>(named.Rgb >> 8), static_cast<uint8_t>(named.Rgb));
    return std::nullopt;
}

bool HtmlColor::TryParse(std::string_view text, Color& out) {
    auto color = Parse(text);
    if (!color) return false;
    out = *color;
    return true;
}

std::string HtmlColor::ToRgb(Color color) {
    // One '#', six digits and the terminating null fill the eight chars exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return text;
}

std::string HtmlColor::ToRgba(Color color) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                  ToByte(color.a));
    return text;
}

} // namespace Engine
