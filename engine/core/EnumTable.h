#pragma once
// Data attached to enum members. Each enum keeps one constexpr table next to its declaration:
//
//   enum class AlertType { Warning = 0, Error = 1, Info = 2, Success = 3 };
//   template <> struct Engine::EnumInfo<AlertType> {
//       static constexpr std::string_view Name = "AlertType";
//       static constexpr std::array<Engine::EnumEntry<AlertType>, 4> Table{{
//           {AlertType::Warning, "Warning"}, {AlertType::Error, "Error"}, ...}};
//   };
//
// EnumEntry<E, Data> carries any extra data (a class to build, a grid mask, a price). Looking up
// a value that names no member throws EnumNotFound with the enum's name followed by " not found.".
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

struct NoEnumData {};

template <class E, class Data = NoEnumData> struct EnumEntry {
    E Value;
    std::string_view Name;
    Data Info{};
};

template <class E> struct EnumInfo; // specialise with Name and Table

class EnumNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class E> constexpr auto& EnumTableOf() {
    return EnumInfo<E>::Table;
}

template <class E> constexpr std::underlying_type_t<E> ToUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// True when the table lists members 0, 1, 2, ... in order, so a member's entry is at its value.
template <class E> bool IsEnumTableDense() {
    static const bool dense = [] {
        for (size_t i = 0; i < EnumInfo<E>::Table.size(); ++i)
            if (static_cast<long long>(ToUnderlying(EnumInfo<E>::Table[i].Value)) !=
                static_cast<long long>(i))
                return false;
        return true;
    }();
    return dense;
}

template <class E> const auto* FindEnumEntry(E value) {
    using Entry = std::remove_reference_t<decltype(EnumInfo<E>::Table[0])>;
    // Factories look kinds up inside the planner's loops; a dense table needs no search.
    if (IsEnumTableDense<E>()) {
        const auto raw = static_cast<long long>(ToUnderlying(value));
        if (raw < 0 || raw >= static_cast<long long>(EnumInfo<E>::Table.size()))
            return static_cast<Entry*>(nullptr);
        return &EnumInfo<E>::Table[static_cast<size_t>(raw)];
    }
    for (const auto& entry : EnumInfo<E>::Table)
        if (entry.Value == value) return &entry;
    return static_cast<Entry*>(nullptr);
}

// The entry of a member; throws "<Enum> not found." for a value that names none.
template <class E> const auto& GetEnumEntry(E value) {
    const auto* entry = FindEnumEntry(value);
    if (!entry) throw EnumNotFound(std::string(EnumInfo<E>::Name) + " not found.");
    return *entry;
}

template <class E> bool IsEnumDefined(E value) {
    return FindEnumEntry(value) != nullptr;
}
template <class E> bool IsEnumDefined(long long raw) {
    for (const auto& entry : EnumInfo<E>::Table)
        if (static_cast<long long>(ToUnderlying(entry.Value)) == raw) return true;
    return false;
}

// The member's name; a value naming no member prints as its number (as enums do in text).
template <class E> std::string EnumName(E value) {
    const auto* entry = FindEnumEntry(value);
    if (entry) return std::string(entry->Name);
    return std::to_string(static_cast<long long>(ToUnderlying(value)));
}

template <class E> std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumInfo<E>::Table)
        if (entry.Name == name) return entry.Value;
    return std::nullopt;
}

} // namespace Engine
