/*
 * Finds a term's translation by a scan in list order; the pointer returned lasts only until
 * Translations is changed.
 */
#include "framework/localization/TermData.h"

#include <algorithm>

namespace Vesk::Localization {

const TranslationData* TermData::FindTranslation(Engine::SystemLanguage language) const {
    auto found = std::find_if(Translations.begin(), Translations.end(),
                              [language](const TranslationData& t) { return t.Language == language; });
    return found == Translations.end() ? nullptr : &*found;
}

} // namespace Vesk::Localization
