/*
 * Works out a SystemLanguage from a locale name. DeviceLanguage takes the first non-empty variable
 * and passes it to LanguageFromLocale, which cuts the name into language and territory, settles
 * Chinese by territory and looks the rest up among the codes in the EnumInfo table. Nothing is
 * cached, so each call reads the environment again.
 */
#include "engine/system/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace Engine {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    size_t end = locale.find_first_of(".@");
    // "de_AT.UTF-8" becomes "de_AT", then "de" and "at". A missing delimiter gives npos, and
    // substr keeps the whole name.
    std::string_view name = locale.substr(0, end);
    size_t separator = name.find_first_of("_-");
    std::string language = Lower(name.substr(0, separator));
    std::string territory = separator == std::string_view::npos ? "" : Lower(name.substr(separator + 1));

    // Handled ahead of the table, whose rows for the two written forms have no codes and could not
    // be matched.
    if (language == "zh") {
        if (territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant")
            return SystemLanguage::ChineseTraditional;
        if (territory == "cn" || territory == "sg" || territory == "hans")
            return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    if (language.empty()) return SystemLanguage::Unknown;
    // Each row has four code slots; unused ones are empty and skipped. "C" is looked up as "c",
    // matches nothing and ends as Unknown.
    for (const auto& entry : EnumInfo<SystemLanguage>::Table) {
        for (std::string_view code : entry.Info)
            if (!code.empty() && code == language) return entry.Value;
    }
    return SystemLanguage::Unknown;
}

// The first non-empty variable decides even if its language is unlisted: LC_ALL=C gives Unknown
// although LANG may name German.
SystemLanguage DeviceLanguage() {
    // The order the C library itself honours for message texts.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return LanguageFromLocale(value);
    return SystemLanguage::Unknown;
}

} // namespace Engine
