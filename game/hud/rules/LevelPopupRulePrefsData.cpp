/*
 * Keeps the level IDs in a plain list that is searched from the front.
 */
#include "game/hud/rules/LevelPopupRulePrefsData.h"

#include "framework/serialization/JsonPrefs.h"

#include <algorithm>

namespace Vesk::Quillo {

bool LevelPopupRulePrefsData::Contains(int32_t levelId) const {
    return std::find(IDs.begin(), IDs.end(), levelId) != IDs.end();
}

bool LevelPopupRulePrefsData::MarkShown(int32_t levelId) {
    auto record = Serialization::JsonPrefs::Read<LevelPopupRulePrefsData>();
    if (record->Contains(levelId)) return false;
    record->IDs.push_back(levelId);
    // Saved before answering true, so asking again for the same level gives false.
    Serialization::JsonPrefs::Save(*record);
    return true;
}

} // namespace Vesk::Quillo
