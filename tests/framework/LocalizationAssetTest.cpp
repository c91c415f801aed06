// The packaged LocalizationData: every term the code asks for is there in every language the
// asset offers, the device's locale picks the language a player gets, translations are in their
// own script, and the font stack can draw every character of them.
#include "engine/render/FontLibrary.h"
#include "engine/render/TextRasterizer.h"
#include "engine/system/SystemLanguage.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/TermKeys.h"
#include "framework/localization/TextLocalization.h"
#include "tests/support/WorldFixture.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

using namespace Vesk::Localization;
using L = Engine::SystemLanguage;

namespace {

// Installs no data of its own, so Terms() hands out the asset the manager loads itself. A change
// to the packaged file can therefore fail these tests with no change in code.
class LocalizationAsset : public Testing::WorldFixture {
protected:
    const LocalizationData& Data() { return LocalizationManager::Terms().GetData(); }

    // Joins the fixed keys with the numbered ones, MenuText1 up to and including MenuText plus
    // TermKeys::MenuTextCount. Raising that count makes one more term compulsory in the asset.
    static std::vector<std::string> KeysAskedForInCode() {
        std::vector<std::string> keys(TermKeys::All.begin(), TermKeys::All.end());
        for (int i = 1; i <= TermKeys::MenuTextCount; ++i)
            keys.push_back("MenuText" + std::to_string(i));
        return keys;
    }
};

TEST_F(LocalizationAsset, OffersEnglishChineseAndTheEuropeanLanguages) {
    // Set up before the first Data() call, because the asset is read on first use and an error
    // from loading it has to land in this capture.
    Testing::LogCapture log;
    // Vectors compare in order, so moving a language within the asset's list fails here as well as
    // adding or dropping one.
    EXPECT_EQ(Data().Languages,
              (std::vector<L>{L::English, L::Chinese, L::Russian, L::German, L::French, L::Spanish}));
    EXPECT_EQ(Data().CurrentLanguage, L::English);
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty());
}

TEST_F(LocalizationAsset, HoldsEveryKeyAskedForInCode) {
    for (const std::string& key : KeysAskedForInCode())
        EXPECT_TRUE(Data().ContainsKey(key)) << key;
}

TEST_F(LocalizationAsset, EveryTermHasOneTextInEachOfferedLanguageAndNoOther) {
    std::set<std::string> keys;
    for (const TermData& term : Data().Terms) {
        // A look-up stops at the first term with a key, so the texts of a second one with the same
        // key would never be shown.
        EXPECT_TRUE(keys.insert(term.Key).second) << "twice: " << term.Key;
        std::set<L> seen;
        for (const TranslationData& translation : term.Translations) {
            EXPECT_TRUE(seen.insert(translation.Language).second)
                << term.Key << " twice in " << Engine::EnumName(translation.Language);
            EXPECT_TRUE(Data().OffersLanguage(translation.Language))
                << term.Key << " in " << Engine::EnumName(translation.Language);
            // Trimmed first, so a text of nothing but spaces counts as empty.
            EXPECT_FALSE(TextLocalization::Trim(translation.Content).empty()) << term.Key;
        }
        // Duplicates and languages not offered have failed above, so equal counts mean full cover:
        // with six languages offered, a term with five translations gives 5 against 6.
        EXPECT_EQ(seen.size(), Data().Languages.size()) << term.Key;
    }
}

struct LocaleCase {
    const char* Locale;
    L Expected;
};

class DeviceLocale : public LocalizationAsset, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(DeviceLocale, ChoosesTheLanguageAPlayerReads) {
    LocalizationManager& terms = LocalizationManager::Terms();
    // Two steps are tested as one: the locale string becomes a language, then the manager settles
    // on one the asset can serve. Only the final language is checked, whichever step chose it.
    terms.SetCurrentLanguage(Engine::LanguageFromLocale(GetParam().Locale));
    EXPECT_EQ(terms.CurrentLanguage(), GetParam().Expected);
    // A missing term or translation reads as empty text, so a non-empty one shows that the chosen
    // language really has content.
    EXPECT_FALSE(terms["No Videos"].empty());
}

// Covers regional variants, a bare language code, names without an encoding, languages the asset
// lacks, the plain "C" locale and an empty string. The last three kinds all end in English.
const LocaleCase LocaleCases[] = {
    {"en_GB.UTF-8", L::English}, {"zh_CN.UTF-8", L::Chinese}, {"zh_TW.UTF-8", L::Chinese},
    {"zh", L::Chinese},          {"ru_RU.UTF-8", L::Russian}, {"de_AT.UTF-8", L::German},
    {"fr_CA", L::French},        {"es_MX.UTF-8", L::Spanish}, {"ja_JP.UTF-8", L::English},
    {"pt_BR.UTF-8", L::English}, {"C", L::English},           {"", L::English},
};

INSTANTIATE_TEST_SUITE_P(Locales, DeviceLocale, ::testing::ValuesIn(LocaleCases), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores in a test name, so "en_GB.UTF-8"
    // becomes "en_GB_UTF_8". Names must also be unique: two locales that differ only in
    // punctuation would clash.
    std::string name = info.param.Locale;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name.empty() ? std::string("Empty") : name;
});

// Both ends of the range are included. One character inside it is enough, so a text that mixes in
// Latin words or digits still passes.
bool AnyIn(const std::u32string& text, char32_t first, char32_t last) {
    for (char32_t c : text)
        if (c >= first && c <= last) return true;
    return false;
}

TEST_F(LocalizationAsset, ChineseAndRussianAreWrittenInTheirOwnScripts) {
    for (const TermData& term : Data().Terms) {
        // Decoded to code points first, since the ranges below are Unicode blocks and cannot be
        // compared with single UTF-8 bytes.
        auto chinese = Engine::TextRasterizer::Decode(term.FindTranslation(L::Chinese)->Content);
        auto russian = Engine::TextRasterizer::Decode(term.FindTranslation(L::Russian)->Content);
        // The block of the common Chinese ideographs; the next check uses the Cyrillic block. A
        // term left in English has no character in either and fails with its key.
        EXPECT_TRUE(AnyIn(chinese, 0x4E00, 0x9FFF)) << term.Key;
        EXPECT_TRUE(AnyIn(russian, 0x0400, 0x04FF)) << term.Key;
    }
}

TEST_F(LocalizationAsset, EveryCharacterHasAGlyphInTheFontStack) {
    // Each weight has its own chain of faces, so a character present in the regular fonts may
    // still be missing in bold.
    for (bool bold : {false, true}) {
        std::vector<TTF_Font*> fonts;
        for (const Engine::FontFace& face :
             Engine::FontLibrary::Chain(Engine::FontLibrary::DefaultFamily, bold))
            if (TTF_Font* font = Engine::FontLibrary::Open(face, 32)) fonts.push_back(font);
        // Faces that do not open are skipped above. With none left, every character would be
        // reported missing and hide the real cause, so the test stops here.
        ASSERT_FALSE(fonts.empty());
        std::set<char32_t> missing;
        for (const TermData& term : Data().Terms)
            for (const TranslationData& translation : term.Translations)
                for (char32_t c : Engine::TextRasterizer::Decode(translation.Content)) {
                    // One font in the chain with the glyph is enough; the others may lack it.
                    bool drawn = false;
                    for (TTF_Font* font : fonts)
                        drawn = drawn || TTF_GlyphIsProvided32(font, c);
                    if (!drawn) missing.insert(c);
                }
        // The set is sorted, so the code point named is the lowest missing one, not the first met
        // in the asset. The inner test keeps begin() of an empty set from being read.
        EXPECT_TRUE(missing.empty()) << (bold ? "bold" : "regular") << ": first missing code point U+"
                                     << std::hex
                                     << static_cast<unsigned>(missing.empty() ? 0 : *missing.begin());
    }
}

} // namespace
