#pragma once
// One text the player reads: its key ("No Videos") and its translations, one per language.
#include "framework/localization/TranslationData.h"

#include <string>
#include <vector>

namespace Vesk::Localization {

class TermData {
public:
    std::string Key;
    std::vector<TranslationData> Translations;

    // The first translation into language; nullptr when the term has none.
    const TranslationData* FindTranslation(Engine::SystemLanguage language) const;

    template <class V> void Fields(V& v) {
        v("Key", Key);
        v("Translations", Translations);
    }
};

} // namespace Vesk::Localization
