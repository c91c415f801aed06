#pragma once
// Planned and produced rows as short texts, so golden rows read at a glance:
//   planned rows   "_ DefaultDouble"        (a gap, then a block kind)
//   produced rows  "[Default:3,Default:1] _ | [Stone]"  (segments split by " | ", a picture's
//                  index after the record's kind, "_" for a gap)
#include "engine/core/EnumTable.h"
#include "game/board/planner/CreatorRule.h"
#include "game/board/records/BlockData.h"
#include "game/board/records/ItemType.h"
#include "game/board/records/SpriteItemData.h"

#include <string>
#include <vector>

namespace Testing {

inline std::string PlannedText(const Vesk::Quillo::CreatorRule::PlannedRow& row) {
    std::string text;
    for (const Vesk::Quillo::CreatorRuleData& entry : row) {
        if (!text.empty()) text += ' ';
        text += entry.Type == Vesk::Quillo::BlockType::None
                    ? std::string("_")
                    : std::string(Engine::GetEnumEntry(entry.Type).Name);
    }
    return text;
}

inline std::vector<std::string> PlannedTexts(const Vesk::Quillo::CreatorRule::PlannedRows& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows)
        texts.push_back(PlannedText(row));
    return texts;
}

inline std::string RecordText(const Vesk::Quillo::ItemData* record) {
    if (!record) return "null";
    std::string text(Engine::GetEnumEntry(record->Type()).Name);
    if (auto* picture = dynamic_cast<const Vesk::Quillo::SpriteItemData*>(record);
        picture && picture->Asset && picture->Asset->SpriteIndex >= 0)
        text += ':' + std::to_string(picture->Asset->SpriteIndex);
    return text;
}

inline std::string RowText(const std::vector<std::vector<Vesk::Quillo::BlockData>>& row) {
    std::string text;
    for (size_t s = 0; s < row.size(); ++s) {
        if (s > 0) text += " | ";
        for (size_t b = 0; b < row[s].size(); ++b) {
            if (b > 0) text += ' ';
            const Vesk::Quillo::BlockData& block = row[s][b];
            if (block.empty()) {
                text += '_';
                continue;
            }
            text += '[';
            for (size_t i = 0; i < block.size(); ++i) {
                if (i > 0) text += ',';
                text += RecordText(block[i].get());
            }
            text += ']';
        }
    }
    return text;
}

} // namespace Testing
