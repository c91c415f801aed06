/*
 * Turns numbers into text and fills numbered placeholders. The Format template converts each
 * argument with ToText first, so FormatArgs only joins finished strings.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>

namespace Engine {

std::string ToText(float value) {
    // Handled first because to_chars would spell these values its own way.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string ToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// "{0}/{1}}}" with 3 and 5 gives "3/5}": the doubled brace is an escape for one. Inserted
// arguments are not scanned again, so braces inside them stay as they are.
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view inner = pattern.substr(i + 1, close - i - 1);
                size_t index = 0;
                auto [ptr, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
                // The braces must hold digits alone and name an existing argument. Otherwise, as
                // with "{name}" or "{7}" given two arguments, the brace is copied as plain text
                // and nothing is thrown.
                if (ec == std::errc() && ptr == inner.data() + inner.size() && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

} // namespace Engine
