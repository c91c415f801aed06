#include "framework/serialization/JsonSerializer.h"

#include <algorithm>
#include <cctype>

namespace Vesk::Serialization {

std::string JsonSerializer::WriteText(const Engine::Json& value) const {
    return Engine::JsonDump(value);
}

std::optional<Engine::Json> JsonSerializer::ReadText(std::string_view text) const {
    bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return std::nullopt;
    std::string error;
    std::optional<Engine::Json> json = Engine::JsonParse(text, &error);
    if (!json) throw SerializationError(error);
    if (json->is_null()) return std::nullopt;
    return json;
}

} // namespace Vesk::Serialization
