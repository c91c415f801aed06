#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

// Non-finite numbers have no JSON form; they are written as these texts and read back from them.
constexpr std::string_view NotANumber = "NaN";
constexpr std::string_view PositiveInfinity = "Infinity";
constexpr std::string_view NegativeInfinity = "-Infinity";

Json NonFinite(double value) {
    if (std::isnan(value)) return std::string(NotANumber);
    return std::string(value > 0 ? PositiveInfinity : NegativeInfinity);
}

std::string KindName(const Json& json) {
    switch (json.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return "an unreadable value";
    }
}

// Deeper than any file or record of the game nests (a level's rows go about eight deep). Copying,
// writing and reading a value recurse once per level, so a text nested without bound would
// overflow the stack long after parsing.
constexpr int MaxDepth = 256;

// The deepest nesting of arrays and objects in text, counted up to MaxDepth + 1; brackets inside
// strings do not count. Text that is no JSON is left to the parser to reject.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > MaxDepth) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

[[noreturn]] void FailRange(const Json& got) {
    throw JsonReadError("", "number " + JsonDump(got) + " is out of range");
}

} // namespace

JsonReadError::JsonReadError(std::string path, std::string problem)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), _path(std::move(path)),
      _problem(std::move(problem)) {}

JsonReadError JsonReadError::Within(std::string_view step) const {
    std::string path(step);
    if (!_path.empty()) path += (_path.front() == '[' ? "" : ".") + _path;
    return JsonReadError(std::move(path), _problem);
}

std::string JsonDump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> JsonParse(std::string_view text, std::string* error) {
    if (NestingDepth(text) > MaxDepth) {
        if (error) *error = "arrays and objects nest deeper than " + std::to_string(MaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

namespace JsonDetail {

// A float goes through its shortest decimal text on its way to a double, so the double is the
// one nearest that text and the writer prints it back the same short way.
Json FloatValue(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

Json DoubleValue(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return value;
}

double ReadDouble(const Json& in) {
    if (in.is_number()) return in.get<double>();
    if (in.is_string()) {
        const auto& text = in.get_ref<const std::string&>();
        if (text == NotANumber) return std::nan("");
        if (text == PositiveInfinity) return HUGE_VAL;
        if (text == NegativeInfinity) return -HUGE_VAL;
    }
    Fail("a number", in);
}

float ReadFloat(const Json& in) {
    return static_cast<float>(ReadDouble(in));
}

long long ReadSigned(const Json& in, long long min, long long max) {
    long long value = 0;
    if (in.is_number_integer() && !in.is_number_unsigned()) {
        value = in.get<long long>();
    } else if (in.is_number_unsigned()) {
        auto raw = in.get<unsigned long long>();
        if (raw > static_cast<unsigned long long>(max)) FailRange(in);
        value = static_cast<long long>(raw);
    } else if (in.is_number_float()) {
        // 3.0 names an integer well enough; 3.5 does not.
        double raw = in.get<double>();
        if (raw != std::trunc(raw)) Fail("an integer", in);
        if (!(raw >= static_cast<double>(min) && raw <= static_cast<double>(max))) FailRange(in);
        value = static_cast<long long>(raw);
    } else {
        Fail("an integer", in);
    }
    if (value < min || value > max) FailRange(in);
    return value;
}

unsigned long long ReadUnsigned(const Json& in, unsigned long long max) {
    unsigned long long value = 0;
    if (in.is_number_unsigned()) {
        value = in.get<unsigned long long>();
    } else if (in.is_number_integer()) {
        if (in.get<long long>() < 0) FailRange(in);
        value = static_cast<unsigned long long>(in.get<long long>());
    } else if (in.is_number_float()) {
        double raw = in.get<double>();
        if (raw != std::trunc(raw)) Fail("an integer", in);
        if (!(raw >= 0 && raw <= static_cast<double>(max))) FailRange(in);
        value = static_cast<unsigned long long>(raw);
    } else {
        Fail("an integer", in);
    }
    if (value > max) FailRange(in);
    return value;
}

void ReadString(const Json& in, std::string& value) {
    if (in.is_null()) {
        value.clear();
        return;
    }
    RequireKind(in, Json::value_t::string, "a string");
    value = in.get_ref<const std::string&>();
}

void RequireKind(const Json& in, Json::value_t kind, std::string_view expected) {
    if (in.type() != kind) Fail(expected, in);
}

void Fail(std::string_view expected, const Json& got) {
    throw JsonReadError("", "expected " + std::string(expected) + ", got " + KindName(got));
}

void FailKey(const std::string& problem) {
    // The key itself becomes part of the error's path one level up.
    throw JsonReadError("", "key " + problem);
}

long long ParseSignedKey(const std::string& key, long long min, long long max) {
    long long value = 0;
    auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (failure != std::errc() || end != key.data() + key.size()) FailKey("is not an integer");
    if (value < min || value > max) FailKey("is out of range");
    return value;
}

unsigned long long ParseUnsignedKey(const std::string& key, unsigned long long max) {
    unsigned long long value = 0;
    auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (failure != std::errc() || end != key.data() + key.size()) FailKey("is not an integer");
    if (value > max) FailKey("is out of range");
    return value;
}

} // namespace JsonDetail

} // namespace Engine
