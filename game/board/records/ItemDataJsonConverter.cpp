/*
 * Reads an item record in two steps, first "Type" to choose the class, then the members through
 * that record's own Fields; writing goes straight to the record.
 */
#include "game/board/records/ItemDataJsonConverter.h"

#include "framework/EnumExtension.h"
#include "game/board/records/ItemData.h"

#include <cstdint>
#include <string>

namespace Vesk::Quillo {

std::shared_ptr<ItemData> ItemDataJsonConverter::ReadJson(const Engine::Json& in) {
    if (in.is_null()) return nullptr;
    Engine::JsonDetail::RequireKind(in, Engine::Json::value_t::object, "an object");
    auto found = in.find(std::string(TypeKey));
    if (found == in.end()) return nullptr;
    ItemType kind;
    try {
        kind = static_cast<ItemType>(Engine::JsonDetail::ReadIntegral<int32_t>(*found));
    } catch (const Engine::JsonReadError& error) {
        // Adds the key to the error's path, so a malformed number is reported at "Type".
        throw error.Within(TypeKey);
    }
    std::shared_ptr<ItemData> record;
    try {
        record = ItemData::Create(kind);
    } catch (const Engine::EnumNotFound& error) {
        // Create knows nothing of JSON, so its unknown-kind error is rethrown here as a read error
        // placed at "Type".
        throw Engine::JsonReadError(std::string(TypeKey), error.what());
    }
    if (!record) return nullptr;
    Engine::JsonReader reader(in);
    record->ReadFields(reader);
    return record;
}

void ItemDataJsonConverter::WriteJson(Engine::Json& out, ItemData* value) {
    if (!value) {
        out = nullptr;
        return;
    }
    out = Engine::Json::object();
    Engine::JsonWriter writer(out);
    value->WriteFields(writer);
}

} // namespace Vesk::Quillo
