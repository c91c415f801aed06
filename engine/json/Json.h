#pragma once
// The game's JSON convention, for saved records and data files alike:
// - compact text, each member under its declared name, keys in declaration order;
// - enums as integers; dictionaries keyed by an enum use the member names as keys, integer keys
//   their decimal text; floats in their shortest form (0.1f is written 0.1);
// - reading goes by key: unknown keys are ignored, missing ones keep the constructor's value, and
//   lists, dictionaries and nested records the constructor made are filled in place (read list
//   items are added after what is already there).
//
// A record declares its members once, for writing and reading alike:
//
//   struct RateUsPrefsData {
//       bool IsAutomatic = true;
//       int Counter = 0;
//       template <class V> void Fields(V& v) {
//           v("IsAutomatic", IsAutomatic);
//           v("Counter", Counter);
//       }
//   };
//
// A derived record calls its base's Fields where its keys belong. V::IsWriter / V::IsReader tell
// the two apart when a member is written only under a condition. Supported members: bool,
// integers, float, double, std::string, enums, std::optional, std::unique_ptr / shared_ptr
// (null when empty), sequences (std::vector, std::list), maps (std::map, std::unordered_map),
// nested records, Json itself, and any type with a JsonConverter specialisation.
//
// A failed read (wrong value kinds, out of range numbers, text that is no JSON) is reported
// through the bool result; the record may be partly filled then and should be thrown away.
#include "engine/json/JsonConvert.h"

#include <string>
#include <string_view>

namespace Engine {

// Compact text. Invalid UTF-8 in a string is replaced rather than failing the whole write.
std::string JsonDump(const Json& json);
// Parses text; nullopt (and a message in error) when it is not JSON, or nests arrays and objects
// deeper than 256 levels (no file of the game comes near; deeper ones would overflow the stack).
std::optional<Json> JsonParse(std::string_view text, std::string* error = nullptr);

template <class T> Json ToJson(const T& value) {
    Json json;
    WriteJson(json, value);
    return json;
}

template <class T> std::string ToJsonText(const T& value) {
    return JsonDump(ToJson(value));
}

// Fills value from json; false (and where, what in error) when the data does not fit.
template <class T> bool FromJson(const Json& json, T& value, std::string* error = nullptr) {
    try {
        ReadJson(json, value);
        return true;
    } catch (const JsonReadError& failure) {
        if (error) *error = failure.what();
    } catch (const Json::exception& failure) {
        if (error) *error = failure.what();
    }
    return false;
}

template <class T> bool FromJsonText(std::string_view text, T& value, std::string* error = nullptr) {
    std::optional<Json> json = JsonParse(text, error);
    return json && FromJson(*json, value, error);
}

} // namespace Engine
