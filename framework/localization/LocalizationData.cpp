/*
 * Looks up terms, translations' owners and offered languages by scanning the lists in order, and
 * reads the packaged asset. Load never returns null: a failed read and a failed parse both log an
 * error and give a default asset, so callers need no check of their own. Pointers from the lookups
 * point into Terms and end when that vector grows or loses a term.
 */
#include "framework/localization/LocalizationData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace Vesk::Localization {

const TermData* LocalizationData::FindTerm(std::string_view key) const {
    auto found = std::find_if(Terms.begin(), Terms.end(), [key](const TermData& t) { return t.Key == key; });
    return found == Terms.end() ? nullptr : &*found;
}

TermData* LocalizationData::FindTerm(std::string_view key) {
    // Casts const away only from a term of this object, which is not const here; the search itself
    // stays in one place.
    return const_cast<TermData*>(std::as_const(*this).FindTerm(key));
}

bool LocalizationData::Remove(std::string_view key) {
    auto found = std::find_if(Terms.begin(), Terms.end(), [key](const TermData& t) { return t.Key == key; });
    if (found == Terms.end()) return false;
    Terms.erase(found);
    return true;
}

bool LocalizationData::OffersLanguage(Engine::SystemLanguage language) const {
    return std::find(Languages.begin(), Languages.end(), language) != Languages.end();
}

std::shared_ptr<LocalizationData> LocalizationData::Load() {
    const std::string fileName = std::string(AssetName) + ".json";
    auto path = Engine::DataPath::Combine(fileName);
    std::optional<std::string> text = path ? Engine::Files::TryReadAllText(*path) : std::nullopt;
    // The error names the full path when there is one, else the bare file name.
    const std::string where = path ? path->string() : fileName;
    if (!text) {
        Engine::Log::Error(
            Engine::Format("LocalizationData could not be read from {0}; every text will be empty.", where));
        return std::make_shared<LocalizationData>();
    }
    auto data = std::make_shared<LocalizationData>();
    std::string error;
    if (!Engine::FromJsonText(*text, *data, &error)) {
        Engine::Log::Error(Engine::Format(
            "LocalizationData in {0} is not readable ({1}); every text will be empty.", where, error));
        // A new object, not data: whatever the failed parse already put into data is dropped.
        return std::make_shared<LocalizationData>();
    }
    return data;
}

} // namespace Vesk::Localization
