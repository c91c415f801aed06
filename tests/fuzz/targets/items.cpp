// Item records, as level files' authored rows and the saved board hold them: an object is one
// record, an array one row of blocks. What reads must write a record that reads back the same,
// since the saved board goes through that on every start.
#include "engine/json/Json.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/records/ItemData.h"
#include "tests/fuzz/FuzzInput.h"

#include <vector>

namespace {

using Engine::Json;
using Vesk::Quillo::ItemData;
using Vesk::Quillo::ItemDataJsonConverter;

Json Written(const std::shared_ptr<ItemData>& record) {
    Json out;
    ItemDataJsonConverter::WriteJson(out, record.get());
    return out;
}

void CheckRecord(const Json& json) {
    std::shared_ptr<ItemData> record;
    try {
        record = ItemDataJsonConverter::ReadJson(json);
    } catch (const Engine::JsonReadError&) {
        return; // rejected with where and what: the caller logs and skips it
    }
    const Json first = Written(record);
    std::shared_ptr<ItemData> again;
    try {
        again = ItemDataJsonConverter::ReadJson(first);
    } catch (const Engine::JsonReadError& error) {
        Fuzz::Broken(std::string("a written record does not read back: ") + error.what());
    }
    if (Written(again) != first) Fuzz::Broken("a record changes when it is saved and read again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<Json> json = Engine::JsonParse(Fuzz::Text(data, size));
    if (!json) return 0;
    if (json->is_array()) {
        std::vector<Json> row(json->begin(), json->end());
        try {
            (void)Vesk::Quillo::CreatorFactory::ReadRow(row);
        } catch (const std::exception&) {
            // The planner logs an unreadable authored row and keeps its planned one.
        }
        for (const Json& segment : row)
            if (segment.is_array())
                for (const Json& block : segment)
                    if (block.is_array())
                        for (const Json& record : block)
                            CheckRecord(record);
    } else {
        CheckRecord(*json);
    }
    return 0;
}
