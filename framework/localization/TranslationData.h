#pragma once
// One term's text in one language.
#include "engine/system/SystemLanguage.h"

#include <string>

namespace Vesk::Localization {

class TranslationData {
public:
    Engine::SystemLanguage Language = Engine::SystemLanguage::English;
    std::string Content;

    template <class V> void Fields(V& v) {
        v("Language", Language);
        v("Content", Content);
    }
};

} // namespace Vesk::Localization
