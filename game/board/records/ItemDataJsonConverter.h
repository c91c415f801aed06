#pragma once
// Reads an item record of the class its "Type" names:
//   no "Type", or "Type" 0 (None)      no record (null): callers treat it as no item
//   a number that names no ItemType    fails with "ItemType not found." (a JsonReadError at "Type")
//   any other kind                     a new record of the kind's class, with its defaults, filled
//                                      from the object by key ("Type" itself is not read back)
// Writing is the plain form: the record's members under their own names, "Type" first.
#include "engine/json/JsonConvert.h"

#include <memory>
#include <type_traits>

namespace Vesk::Quillo {

class ItemData;

class ItemDataJsonConverter {
public:
    static constexpr std::string_view TypeKey = "Type";

    template <class T> static constexpr bool CanConvert() { return std::is_base_of_v<ItemData, T>; }
    static constexpr bool CanWrite = false; // records are written in their plain form

    static std::shared_ptr<ItemData> ReadJson(const Engine::Json& in);
    static void WriteJson(Engine::Json& out, ItemData* value);
};

} // namespace Vesk::Quillo
