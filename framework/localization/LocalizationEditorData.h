#pragma once
// The language the authoring tools last showed. Kept for them; the game neither reads nor
// writes it.
#include "engine/system/SystemLanguage.h"
#include "framework/serialization/PrefsData.h"

namespace Vesk::Localization {

class LocalizationEditorData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Localization.LocalizationEditorData")

    Engine::SystemLanguage CurrentLanguage = Engine::SystemLanguage::English;

    template <class V> void Fields(V& v) { v("CurrentLanguage", CurrentLanguage); }

protected:
    void OnReset() override { CurrentLanguage = Engine::SystemLanguage::English; }
};

} // namespace Vesk::Localization
