/*
 * Serves texts from one shared manager, made on demand and held with the optional test asset in a
 * single function-local state. A lookup goes from key to term to the translation in the asset's
 * current language. The language is stored in the asset itself, so the manager and anyone sharing
 * that asset see the same one.
 */
#include "framework/localization/LocalizationManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Vesk::Localization {

namespace {

struct ManagerState {
    std::unique_ptr<LocalizationManager> Instance;
    std::shared_ptr<LocalizationData> TestData;
};

// Registers the reset hook on first use only. The hooked flag sits outside ManagerState, so a
// reset empties the state without adding a second hook.
ManagerState& State() {
    static ManagerState state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::World::AddResetHook([] { State() = ManagerState(); });
    }
    return state;
}

} // namespace

// A null asset becomes an empty one, so _data can be dereferenced without a check in every other
// method.
LocalizationManager::LocalizationManager(std::shared_ptr<LocalizationData> data)
    : _data(data ? std::move(data) : std::make_shared<LocalizationData>()) {}

LocalizationManager& LocalizationManager::Terms() {
    ManagerState& state = State();
    // Test data is shared, not copied: changing the language through the manager changes the
    // test's object too.
    if (!state.Instance)
        state.Instance =
            std::make_unique<LocalizationManager>(state.TestData ? state.TestData : LocalizationData::Load());
    return *state.Instance;
}

std::optional<std::string> LocalizationManager::Find(std::string_view key) const {
    const TermData* term = _data->FindTerm(key);
    if (!term) return std::nullopt;
    const TranslationData* translation = term->FindTranslation(_data->CurrentLanguage);
    if (!translation) return std::nullopt;
    return translation->Content;
}

std::string LocalizationManager::operator[](std::string_view key) const {
    if (std::optional<std::string> content = Find(key)) return *content;
    // Find gives nothing for both failures, so the key is looked up again to pick the warning that
    // fits.
    if (!_data->ContainsKey(key))
        Engine::Log::Warning(Engine::Format("Localization has no term \"{0}\".", key));
    else
        Engine::Log::Warning(Engine::Format("Localization term \"{0}\" has no {1} translation.", key,
                                            Engine::EnumName(_data->CurrentLanguage)));
    return {};
}

// The Chinese variants are decided before the offered list is consulted. With English and Chinese
// offered, ChineseTraditional gives Chinese, and a language outside the list gives English.
Engine::SystemLanguage LocalizationManager::LanguageFor(Engine::SystemLanguage requested,
                                                        const LocalizationData& data) {
    using Engine::SystemLanguage;
    if (requested == SystemLanguage::ChineseSimplified || requested == SystemLanguage::ChineseTraditional)
        return SystemLanguage::Chinese;
    return data.OffersLanguage(requested) ? requested : SystemLanguage::English;
}

void LocalizationManager::SetCurrentLanguage(Engine::SystemLanguage language) {
    _data->CurrentLanguage = LanguageFor(language, *_data);
}

// References taken from an earlier Terms() end here; the next call builds the new instance.
void LocalizationManager::UseDataForTests(std::shared_ptr<LocalizationData> data) {
    ManagerState& state = State();
    state.Instance.reset();
    state.TestData = std::move(data);
}

} // namespace Vesk::Localization
