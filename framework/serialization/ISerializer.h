#pragma once
// Turns values into JSON text and back under the game's JSON convention (engine/json/Json.h).
#include "engine/core/EnumTable.h"
#include "engine/json/Json.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vesk::Serialization {

// A text the reader rejects: no JSON, or JSON that does not fit the type (the message says where).
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ISerializer {
public:
    virtual ~ISerializer() = default;

    virtual std::string WriteText(const Engine::Json& value) const = 0;
    // Nothing for an empty or blank text and for a bare null; SerializationError when not JSON.
    virtual std::optional<Engine::Json> ReadText(std::string_view text) const = 0;

    template <class T> std::string Serialize(const T& value) const {
        return WriteText(Engine::ToJson(value));
    }

    // A T made by its constructor and filled from the text; nothing for an empty text.
    template <class T> std::unique_ptr<T> Deserialize(std::string_view text) const {
        std::optional<Engine::Json> json = ReadText(text);
        return json ? ReadValue<T>(*json) : nullptr;
    }

    // The same from JSON already parsed.
    template <class T> static std::unique_ptr<T> ReadValue(const Engine::Json& json) {
        if (json.is_null()) return nullptr;
        auto value = std::make_unique<T>();
        try {
            Engine::ReadJson(json, *value);
        } catch (const Engine::JsonReadError& error) {
            throw SerializationError(error.what());
        } catch (const Engine::Json::exception& error) {
            throw SerializationError(error.what());
        } catch (const Engine::EnumNotFound& error) {
            throw SerializationError(error.what());
        }
        return value;
    }
};

} // namespace Vesk::Serialization
