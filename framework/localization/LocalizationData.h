#pragma once
// The game's texts: every term with its translations, the languages offered and the language in
// use. The packaged asset is data/LocalizationData.json; the language in use starts as English
// and changes in memory only (the file is never written back).
#include "framework/localization/TermData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vesk::Localization {

class LocalizationData {
public:
    static constexpr std::string_view AssetName = "LocalizationData";

    std::vector<Engine::SystemLanguage> Languages;
    std::vector<TermData> Terms;
    Engine::SystemLanguage CurrentLanguage = Engine::SystemLanguage::English;

    // The first term whose key is exactly key (case counts); nullptr when there is none.
    const TermData* FindTerm(std::string_view key) const;
    TermData* FindTerm(std::string_view key);
    bool ContainsKey(std::string_view key) const { return FindTerm(key) != nullptr; }
    // Removes the term FindTerm finds; false when there is none.
    bool Remove(std::string_view key);
    bool OffersLanguage(Engine::SystemLanguage language) const;

    // The packaged asset, read from "<data>/LocalizationData.json". A file that is missing or does
    // not read as the asset gives an empty asset (English, no terms) and an error naming the file.
    static std::shared_ptr<LocalizationData> Load();

    template <class V> void Fields(V& v) {
        v("Languages", Languages);
        v("Terms", Terms);
        v("CurrentLanguage", CurrentLanguage);
    }
};

} // namespace Vesk::Localization
