#pragma once
// The machinery behind Json.h: how each kind of value is written and read. Record classes never
// include this directly; they declare their members once in a Fields template (see Json.h).
#include "engine/core/EnumTable.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

using Json = nlohmann::ordered_json;

// Bad data met while reading: a value of the wrong kind, a number out of range, a dictionary key
// naming no enum member. Path says where ("Rows[3].Health"), Problem what.
class JsonReadError : public std::runtime_error {
public:
    JsonReadError(std::string path, std::string problem);
    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }
    // The same error seen from one level up: step is a key ("Rows") or an index ("[3]").
    JsonReadError Within(std::string_view step) const;

private:
    std::string _path;
    std::string _problem;
};

// Specialise for a type the generic rules don't cover (a class family chosen by a "Type" key):
//   template <> struct Engine::JsonConverter<std::unique_ptr<Goal>> {
//       static void Write(Json& out, const std::unique_ptr<Goal>& value);
//       static void Read(const Json& in, std::unique_ptr<Goal>& value); // throws JsonReadError
//   };
template <class T> struct JsonConverter {};

template <class T>
concept HasJsonConverter = requires(Json& out, const Json& in, const T& given, T& target) {
    JsonConverter<T>::Write(out, given);
    JsonConverter<T>::Read(in, target);
};

class JsonWriter;
class JsonReader;

template <class T>
concept JsonRecord = requires(T& record, JsonWriter& writer, JsonReader& reader) {
    record.Fields(writer);
    record.Fields(reader);
};

template <class T> void WriteJson(Json& out, const T& value);
template <class T> void ReadJson(const Json& in, T& value);

// Visits a record's Fields and writes each member under its key, in the order visited.
class JsonWriter {
public:
    static constexpr bool IsWriter = true;
    static constexpr bool IsReader = false;
    explicit JsonWriter(Json& object) : _object(object) {}
    // Extra arguments (markers a record attaches to a member for other visitors) are ignored.
    template <class T, class... Markers>
    void operator()(std::string_view key, const T& value, const Markers&...) {
        WriteJson(_object[std::string(key)], value);
    }

private:
    Json& _object;
};

// Visits a record's Fields and fills each member found in the object; absent keys leave the
// member as the constructor made it, keys naming no member are never looked at.
class JsonReader {
public:
    static constexpr bool IsWriter = false;
    static constexpr bool IsReader = true;
    explicit JsonReader(const Json& object) : _object(object) {}
    template <class T, class... Markers> void operator()(std::string_view key, T& value, const Markers&...) {
        auto found = _object.find(std::string(key));
        if (found == _object.end()) return;
        try {
            ReadJson(*found, value);
        } catch (const JsonReadError& error) {
            throw error.Within(key);
        }
    }

private:
    const Json& _object;
};

namespace JsonDetail {

Json FloatValue(float value);
Json DoubleValue(double value);
float ReadFloat(const Json& in);
double ReadDouble(const Json& in);
long long ReadSigned(const Json& in, long long min, long long max);
unsigned long long ReadUnsigned(const Json& in, unsigned long long max);
void ReadString(const Json& in, std::string& value);
[[noreturn]] void Fail(std::string_view expected, const Json& got);
[[noreturn]] void FailKey(const std::string& problem);
void RequireKind(const Json& in, Json::value_t kind, std::string_view expected);
long long ParseSignedKey(const std::string& key, long long min, long long max);
unsigned long long ParseUnsignedKey(const std::string& key, unsigned long long max);

template <class T> inline constexpr bool AlwaysFalse = false;

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsPointer : std::false_type {};
template <class T> struct IsPointer<std::unique_ptr<T>> : std::true_type {};
template <class T> struct IsPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept Map = requires(T& map) {
    typename T::key_type;
    typename T::mapped_type;
    map.insert_or_assign(std::declval<typename T::key_type>(), std::declval<typename T::mapped_type>());
};

template <class T>
concept Sequence = !Map<T> && requires(T & list) {
    typename T::value_type;
    list.begin();
    list.end();
    list.push_back(std::declval<typename T::value_type>());
};

template <class T>
concept StringLike = std::is_convertible_v<const T&, std::string_view>;

template <class E>
concept TabledEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::Table;
};

template <class P> P MakePointer() {
    using E = typename P::element_type;
    if constexpr (std::is_same_v<P, std::unique_ptr<E>>)
        return std::make_unique<E>();
    else
        return std::make_shared<E>();
}

template <class T> T ReadIntegral(const Json& in) {
    if constexpr (std::is_signed_v<T>)
        return static_cast<T>(ReadSigned(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    else
        return static_cast<T>(ReadUnsigned(in, std::numeric_limits<T>::max()));
}

template <class T> T ParseIntegralKey(const std::string& key) {
    if constexpr (std::is_signed_v<T>)
        return static_cast<T>(
            ParseSignedKey(key, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    else
        return static_cast<T>(ParseUnsignedKey(key, std::numeric_limits<T>::max()));
}

// Dictionary keys: strings as they are, integers as decimal text, enums by member name.
template <class K> std::string KeyText(const K& key) {
    if constexpr (StringLike<K>)
        return std::string(std::string_view(key));
    else if constexpr (std::is_enum_v<K>) {
        static_assert(TabledEnum<K>, "An enum used as a dictionary key needs an EnumInfo table.");
        return EnumName(key);
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>)
        return std::to_string(key);
    else
        static_assert(AlwaysFalse<K>, "Dictionary keys must be strings, integers or enums.");
}

template <class K> K ParseKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>)
        return text;
    else if constexpr (std::is_enum_v<K>) {
        static_assert(TabledEnum<K>, "An enum used as a dictionary key needs an EnumInfo table.");
        if (auto member = ParseEnum<K>(text)) return *member;
        // A value naming no member was written as its number; read that back too.
        using U = std::underlying_type_t<K>;
        try {
            return static_cast<K>(ParseIntegralKey<U>(text));
        } catch (const JsonReadError&) {
            FailKey("names no member of " + std::string(EnumInfo<K>::Name));
        }
    } else
        return ParseIntegralKey<K>(text);
}

} // namespace JsonDetail

template <class T> void WriteJson(Json& out, const T& value) {
    using namespace JsonDetail;
    if constexpr (HasJsonConverter<T>)
        JsonConverter<T>::Write(out, value);
    else if constexpr (std::is_same_v<T, Json>)
        out = value;
    else if constexpr (std::is_same_v<T, bool>)
        out = value;
    else if constexpr (std::is_enum_v<T>)
        out = ToUnderlying(value);
    else if constexpr (std::is_same_v<T, float>)
        out = FloatValue(value);
    else if constexpr (std::is_same_v<T, double>)
        out = DoubleValue(value);
    else if constexpr (std::is_integral_v<T>)
        out = value;
    else if constexpr (StringLike<T>)
        out = std::string(std::string_view(value));
    else if constexpr (IsOptional<T>::value || IsPointer<T>::value) {
        if (value)
            WriteJson(out, *value);
        else
            out = nullptr;
    } else if constexpr (Map<T>) {
        out = Json::object();
        for (const auto& [key, item] : value)
            WriteJson(out[KeyText(key)], item);
    } else if constexpr (JsonDetail::Sequence<T>) {
        out = Json::array();
        for (const auto& item : value) {
            Json element;
            WriteJson(element, static_cast<const typename T::value_type&>(item));
            out.push_back(std::move(element));
        }
    } else if constexpr (JsonRecord<T>) {
        out = Json::object();
        JsonWriter writer(out);
        // Fields is one template for writing and reading; writing only looks at the members.
        const_cast<T&>(value).Fields(writer);
    } else
        static_assert(AlwaysFalse<T>, "No JSON form for this type: give it Fields or a JsonConverter.");
}

template <class T> void ReadJson(const Json& in, T& value) {
    using namespace JsonDetail;
    if constexpr (HasJsonConverter<T>)
        JsonConverter<T>::Read(in, value);
    else if constexpr (std::is_same_v<T, Json>)
        value = in;
    else if constexpr (std::is_same_v<T, bool>) {
        RequireKind(in, Json::value_t::boolean, "a boolean");
        value = in.template get<bool>();
    } else if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(ReadIntegral<std::underlying_type_t<T>>(in));
    else if constexpr (std::is_same_v<T, float>)
        value = ReadFloat(in);
    else if constexpr (std::is_same_v<T, double>)
        value = ReadDouble(in);
    else if constexpr (std::is_integral_v<T>)
        value = ReadIntegral<T>(in);
    else if constexpr (std::is_same_v<T, std::string>)
        ReadString(in, value);
    else if constexpr (IsOptional<T>::value || IsPointer<T>::value) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        if (!value) {
            if constexpr (IsOptional<T>::value)
                value.emplace();
            else
                value = MakePointer<T>();
        }
        ReadJson(in, *value);
    } else if constexpr (Map<T>) {
        if (in.is_null()) return;
        RequireKind(in, Json::value_t::object, "an object");
        for (const auto& [key, item] : in.items()) {
            try {
                typename T::mapped_type read{};
                ReadJson(item, read);
                value.insert_or_assign(ParseKey<typename T::key_type>(key), std::move(read));
            } catch (const JsonReadError& error) {
                throw error.Within(key);
            }
        }
    } else if constexpr (JsonDetail::Sequence<T>) {
        if (in.is_null()) return;
        RequireKind(in, Json::value_t::array, "an array");
        for (size_t i = 0; i < in.size(); ++i) {
            typename T::value_type read{};
            try {
                ReadJson(in[i], read);
            } catch (const JsonReadError& error) {
                throw error.Within("[" + std::to_string(i) + "]");
            }
            value.push_back(std::move(read));
        }
    } else if constexpr (JsonRecord<T>) {
        if (in.is_null()) return;
        RequireKind(in, Json::value_t::object, "an object");
        JsonReader reader(in);
        value.Fields(reader);
    } else
        static_assert(AlwaysFalse<T>, "No JSON form for this type: give it Fields or a JsonConverter.");
}

} // namespace Engine
