#pragma once
// JSON for a family of classes under one base, listed by an enum whose table gives each member's
// class (CustomTypeAttribute). One object is {"Type": <member value>, then the object's own
// members}. The class is tied to the converter once, for every member and list element of it:
//
//   template <> struct Engine::JsonConverter<std::unique_ptr<Goal>> : Vesk::Quillo::TypeJsonConverter<Goal,
//   GoalType> {};
//
// Reading: null or no "Type" gives nothing; a number naming no member fails with "<Enum> not
// found."; a member without a class gives nothing; otherwise the listed class is made and filled
// from the whole object. The member type asked for never decides the class, only "Type" does.
// Writing: the first member (by value) naming exactly the object's class; none fails with
// "<Class> has to be <Enum>".
#include "engine/core/EnumTable.h"
#include "engine/json/JsonConvert.h"
#include "framework/EnumExtension.h"
#include "framework/serialization/CustomTypeAttribute.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Vesk::Quillo {

// A programming error: a class written that its enum does not list.
class TypeNotListedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace TypeJsonDetail {
// The class name without its namespaces, as the failure text gives it.
inline std::string ShortClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    size_t cut = name.rfind("::", name.find('<'));
    return cut == std::string::npos ? name : name.substr(cut + 2);
}
} // namespace TypeJsonDetail

template <class TClass, class TEnum> class TypeJsonConverter {
    static_assert(std::is_polymorphic_v<TClass>,
                  "The object's own class is found through its virtual table.");

public:
    static constexpr std::string_view TypeKey = "Type";
    using Attribute = CustomTypeAttribute<TClass>;

    template <class T> static constexpr bool CanConvert() { return std::is_base_of_v<TClass, T>; }

    static void Read(const Engine::Json& in, std::unique_ptr<TClass>& value) { value = ReadObject(in); }
    static void Read(const Engine::Json& in, std::shared_ptr<TClass>& value) { value = ReadObject(in); }
    static void Write(Engine::Json& out, const std::unique_ptr<TClass>& value) {
        WriteObject(out, value.get());
    }
    static void Write(Engine::Json& out, const std::shared_ptr<TClass>& value) {
        WriteObject(out, value.get());
    }

    static std::unique_ptr<TClass> ReadObject(const Engine::Json& in) {
        if (in.is_null()) return nullptr;
        Engine::JsonDetail::RequireKind(in, Engine::Json::value_t::object, "an object");
        auto found = in.find(std::string(TypeKey));
        if (found == in.end()) return nullptr;
        TEnum member;
        try {
            member =
                static_cast<TEnum>(Engine::JsonDetail::ReadIntegral<std::underlying_type_t<TEnum>>(*found));
        } catch (const Engine::JsonReadError& error) {
            throw error.Within(TypeKey);
        }
        const Attribute* type = nullptr;
        try {
            type = EnumExtension::GetCustomAttribute<Attribute>(member);
        } catch (const Engine::EnumNotFound& error) {
            throw Engine::JsonReadError(std::string(TypeKey), error.what());
        }
        if (!type) return nullptr;
        std::unique_ptr<TClass> instance = OnCreateInstance(*type);
        if (instance && type->ReadFields) {
            Engine::JsonReader reader(in);
            type->ReadFields(reader, *instance);
        }
        return instance;
    }

    static void WriteObject(Engine::Json& out, const TClass* value) {
        if (!value) {
            out = nullptr;
            return;
        }
        const Attribute* type = nullptr;
        long long number = 0;
        for (const auto& entry : Engine::EnumInfo<TEnum>::Table) {
            const Attribute* candidate = EnumExtension::GetCustomAttribute<Attribute>(entry.Value);
            long long memberNumber = static_cast<long long>(Engine::ToUnderlying(entry.Value));
            if (candidate && candidate->Names(typeid(*value)) && (!type || memberNumber < number)) {
                type = candidate;
                number = memberNumber;
            }
        }
        if (!type)
            throw TypeNotListedError(TypeJsonDetail::ShortClassName(typeid(*value)) + " has to be " +
                                     std::string(Engine::EnumInfo<TEnum>::Name));
        Engine::Json object = Engine::Json::object();
        object[std::string(TypeKey)] = number;
        if (type->WriteFields) {
            Engine::JsonWriter writer(object);
            type->WriteFields(writer, *value);
        }
        out = std::move(object);
    }

    // Made with the listed class's constructor (and the member's arguments).
    static std::unique_ptr<TClass> OnCreateInstance(const Attribute& type) {
        return type.Create ? type.Create() : nullptr;
    }
};

} // namespace Vesk::Quillo
