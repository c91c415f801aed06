#pragma once
// Languages by the numbers the localization data stores (English is 10, Chinese 6, Chinese
// Simplified 40, Chinese Traditional 41), and the device's language read from its locale.
#include "engine/core/EnumTable.h"

#include <array>
#include <string_view>

namespace Engine {

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The language a locale name names ("de_AT.UTF-8" is German; "zh_TW" Chinese Traditional,
// "zh_CN" Chinese Simplified, bare "zh" Chinese). "C", "POSIX", empty or unlisted: Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The device's language, from LC_ALL, else LC_MESSAGES, else LANG.
SystemLanguage DeviceLanguage();

} // namespace Engine

template <> struct Engine::EnumInfo<Engine::SystemLanguage> {
    using L = Engine::SystemLanguage;
    // The ISO 639-1 codes that name each language in a locale.
    using Codes = std::array<std::string_view, 4>;
    static constexpr std::string_view Name = "SystemLanguage";
    static constexpr std::array<Engine::EnumEntry<L, Codes>, 43> Table{{
        {L::Afrikaans, "Afrikaans", {"af"}},
        {L::Arabic, "Arabic", {"ar"}},
        {L::Basque, "Basque", {"eu"}},
        {L::Belarusian, "Belarusian", {"be"}},
        {L::Bulgarian, "Bulgarian", {"bg"}},
        {L::Catalan, "Catalan", {"ca"}},
        {L::Chinese, "Chinese", {"zh"}},
        {L::Czech, "Czech", {"cs"}},
        {L::Danish, "Danish", {"da"}},
        {L::Dutch, "Dutch", {"nl"}},
        {L::English, "English", {"en"}},
        {L::Estonian, "Estonian", {"et"}},
        {L::Faroese, "Faroese", {"fo"}},
        {L::Finnish, "Finnish", {"fi"}},
        {L::French, "French", {"fr"}},
        {L::German, "German", {"de"}},
        {L::Greek, "Greek", {"el"}},
        {L::Hebrew, "Hebrew", {"he", "iw"}},
        {L::Hungarian, "Hungarian", {"hu"}},
        {L::Icelandic, "Icelandic", {"is"}},
        {L::Indonesian, "Indonesian", {"id", "in"}},
        {L::Italian, "Italian", {"it"}},
        {L::Japanese, "Japanese", {"ja"}},
        {L::Korean, "Korean", {"ko"}},
        {L::Latvian, "Latvian", {"lv"}},
        {L::Lithuanian, "Lithuanian", {"lt"}},
        {L::Norwegian, "Norwegian", {"no", "nb", "nn"}},
        {L::Polish, "Polish", {"pl"}},
        {L::Portuguese, "Portuguese", {"pt"}},
        {L::Romanian, "Romanian", {"ro"}},
        {L::Russian, "Russian", {"ru"}},
        {L::SerboCroatian, "SerboCroatian", {"sh", "sr", "hr", "bs"}},
        {L::Slovak, "Slovak", {"sk"}},
        {L::Slovenian, "Slovenian", {"sl"}},
        {L::Spanish, "Spanish", {"es"}},
        {L::Swedish, "Swedish", {"sv"}},
        {L::Thai, "Thai", {"th"}},
        {L::Turkish, "Turkish", {"tr"}},
        {L::Ukrainian, "Ukrainian", {"uk"}},
        {L::Vietnamese, "Vietnamese", {"vi"}},
        {L::ChineseSimplified, "ChineseSimplified", {}},
        {L::ChineseTraditional, "ChineseTraditional", {}},
        {L::Unknown, "Unknown", {}},
    }};
};
