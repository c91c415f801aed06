#pragma once
// The plain record of a board item, as level files, the saved board and the pool of special items
// store it. Each kind has its own record class (ItemType's table names it); reading picks the
// class by the record's "Type" (ItemDataJsonConverter), writing puts every member under its own
// name:
//   {"Type":1,"ID":"3-7","IsEnabled":true,"Position":{"x":3,"y":2},"Health":1,"Asset":{"SpriteIndex":4}}
#include "engine/json/JsonConvert.h"
#include "framework/Coord.h"
#include "game/board/records/ItemDataJsonConverter.h"
#include "game/board/records/ItemType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Quillo {

class ItemData {
public:
    virtual ~ItemData() = default;

    // The kind the record names in JSON. The x2 and x3 wooden records report Wooden: a stored
    // wood always reads back as a WoodenItemData whose Health keeps its layers.
    virtual ItemType Type() const = 0;
    // The record's class name (ItemType's table lists it as the kind's record class).
    virtual std::string_view ClassName() const = 0;

    std::optional<std::string> ID;
    bool IsEnabled = true;
    Coord Position = Coord::Default;
    int32_t Health = 1;

    template <class V> void Fields(V& v);

    // A new record of the kind's record class, with its defaults; null for None (which names no
    // class). Throws Engine::EnumNotFound ("ItemType not found.") for a number naming no kind.
    static std::shared_ptr<ItemData> Create(ItemType kind);

    // The record's own members, through its class's Fields.
    virtual void WriteFields(Engine::JsonWriter& writer) = 0;
    virtual void ReadFields(Engine::JsonReader& reader) = 0;

protected:
    ItemData() = default;
    ItemData(const ItemData&) = default;
};

namespace ItemDataDetail {
// A cell written as {"x": column, "y": row}, read strictly (integers of 32 bits) with the usual
// paths in errors.
struct CoordFields {
    Coord& Cell;
    template <class V> void Fields(V& v) {
        v("x", Cell.x);
        v("y", Cell.y);
    }
};
} // namespace ItemDataDetail

template <class V> void ItemData::Fields(V& v) {
    if constexpr (V::IsWriter) {
        // Read-only: written, never read back into the record.
        const ItemType type = Type();
        v("Type", type);
    }
    v("ID", ID);
    v("IsEnabled", IsEnabled);
    ItemDataDetail::CoordFields position{Position};
    v("Position", position);
    v("Health", Health);
}

} // namespace Vesk::Quillo

// Every record, and every list of them, reads and writes through the family's converter.
template <> struct Engine::JsonConverter<std::shared_ptr<Vesk::Quillo::ItemData>> {
    static void Write(Json& out, const std::shared_ptr<Vesk::Quillo::ItemData>& value) {
        Vesk::Quillo::ItemDataJsonConverter::WriteJson(out, value.get());
    }
    static void Read(const Json& in, std::shared_ptr<Vesk::Quillo::ItemData>& value) {
        value = Vesk::Quillo::ItemDataJsonConverter::ReadJson(in);
    }
};
