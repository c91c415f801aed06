#pragma once
// The levels at which a rate dialog, VIP offer or shop has already followed a won level, so each
// of those popups comes at most once per level ID, across runs. Nothing ever removes an ID.
#include "engine/core/TypeName.h"
#include "framework/serialization/PrefsData.h"

#include <cstdint>
#include <vector>

namespace Vesk::Quillo {

class LevelPopupRulePrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.LevelPopupRulePrefsData")

    std::vector<int32_t> IDs;

    bool Contains(int32_t levelId) const;
    template <class V> void Fields(V& v) { v("IDs", IDs); }

    // Reads the stored record; when levelId is not in it yet, adds it, saves and answers true.
    static bool MarkShown(int32_t levelId);

protected:
    void OnReset() override { IDs.clear(); }
};

} // namespace Vesk::Quillo
