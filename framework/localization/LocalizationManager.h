#pragma once
// Texts by term key in the language in use:
//
//   Vesk::Localization::LocalizationManager::Terms().SetCurrentLanguage(Engine::SystemInfo::Language());
//   std::string notice = Vesk::Localization::LocalizationManager::Terms()["No Videos"];
//
// The one instance is made on the first call of Terms(), which loads the packaged asset and keeps
// it for the run. The language in use is the asset's: writing it maps both Chinese variants to
// Chinese whatever the asset offers, keeps any other language the asset offers, and gives English
// for every language it does not.
#include "engine/system/SystemLanguage.h"
#include "framework/localization/LocalizationData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vesk::Localization {

class LocalizationManager {
public:
    static LocalizationManager& Terms();

    // The content of the term's first translation into the language in use, as authored (not
    // trimmed). A key the asset lacks, or a term with no translation into that language, gives
    // the empty text and a warning naming both: the asset is meant to hold every key in every
    // language it lists.
    std::string operator[](std::string_view key) const;
    // The same without the warning; nothing where operator[] would give the empty text.
    std::optional<std::string> Find(std::string_view key) const;

    Engine::SystemLanguage CurrentLanguage() const { return _data->CurrentLanguage; }
    void SetCurrentLanguage(Engine::SystemLanguage language);
    // The language that asking for requested in an asset offering data's languages gives.
    static Engine::SystemLanguage LanguageFor(Engine::SystemLanguage requested, const LocalizationData& data);

    LocalizationData& GetData() { return *_data; }
    const LocalizationData& GetData() const { return *_data; }

    // Tests and tools: the instance made next serves this asset instead of the packaged one
    // (nullptr: the packaged one again). Drops the current instance. World::Reset drops both.
    static void UseDataForTests(std::shared_ptr<LocalizationData> data);

    explicit LocalizationManager(std::shared_ptr<LocalizationData> data);

private:
    std::shared_ptr<LocalizationData> _data;
};

} // namespace Vesk::Localization
