#pragma once
// Positional formatting with "{0}", "{1}" placeholders, as the game's texts are written.
// Arguments are turned into text with operator<<; floats print in their shortest round-trip form.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value ? value : ""; }
inline std::string ToText(bool value) { return value ? "True" : "False"; }
template <class T> std::string ToText(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);

template <class... Args> std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, std::vector<std::string>{ToText(args)...});
}

} // namespace Engine
