/*
 * Each record names its own keys in Fields, so the lists that hold it can be walked row by row.
 */
#pragma once
// The rows of the configuration's lists: plain records with public fields.
#include "game/data/progress/ForwardTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vesk::Quillo {

struct BoosterAmount {
    // The Quillo:: prefix is needed because the member has the same name as its type; {} starts it
    // at number 0.
    Quillo::BoosterType BoosterType{};
    // An authored 0 counts as 0; only a missing row gives 1.
    int32_t Amount = 0;
    template <class V> void Fields(V& v) {
        v("BoosterType", BoosterType);
        v("Amount", Amount);
    }
};

struct DifficultyRateOfLevel {
    std::vector<BlockType> Rate;
    template <class V> void Fields(V& v) { v("Rate", Rate); }
};

struct EndOfLevelPopup {
    Quillo::LevelPopupRuleType Type{};
    std::vector<int32_t> IDs;
    template <class V> void Fields(V& v) {
        v("Type", Type);
        v("IDs", IDs);
    }
};

struct BundleProductHeader {
    std::string ProductID;
    std::string Header;
    template <class V> void Fields(V& v) {
        v("ProductID", ProductID);
        v("Header", Header);
    }
};

} // namespace Vesk::Quillo
