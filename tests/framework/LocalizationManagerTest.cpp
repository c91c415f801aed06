// Texts by term key: the language the device asks for and the one the asset gives, the look-up
// of a term's translation, a term or translation that is missing, and the asset's life.
#include "framework/localization/LocalizationManager.h"
#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "framework/localization/LocalizationData.h"
#include "framework/localization/LocalizationEditorData.h"
#include "framework/serialization/JsonPrefs.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Vesk::Localization;
using L = Engine::SystemLanguage;

namespace {

// Keeps the translations in the order given, which matters because a look-up takes the first one
// in a language.
TermData Term(std::string key, std::vector<std::pair<L, std::string>> translations) {
    TermData term;
    term.Key = std::move(key);
    for (auto& [language, content] : translations)
        term.Translations.push_back({language, content});
    return term;
}

// Leaves CurrentLanguage alone, so the asset starts with the value a new LocalizationData has,
// which is English.
std::shared_ptr<LocalizationData> Asset(std::vector<L> languages, std::vector<TermData> terms) {
    auto data = std::make_shared<LocalizationData>();
    data->Languages = std::move(languages);
    data->Terms = std::move(terms);
    return data;
}

class LocalizationManagerTest : public Testing::WorldFixture {
protected:
    // The data goes in before Terms() is asked for, so the manager returned already serves it. The
    // reference is to the one shared instance, the same that later Terms() calls give until the
    // world is reset.
    LocalizationManager& Use(std::shared_ptr<LocalizationData> data) {
        LocalizationManager::UseDataForTests(std::move(data));
        return LocalizationManager::Terms();
    }
};

struct LanguageCase {
    const char* Name;
    std::vector<L> Offered;
    L Requested;
    L Expected;
};

// Simplified and Traditional requests become Chinese even where the asset does not list it, while
// a plain Chinese request is held to the list. Other requests outside the list fall back to
// English, and that holds even when English is not listed: offered German only and asked for
// Russian, the manager answers English.
const LanguageCase LanguageCases[] = {
    {"ChineseTraditionalWithoutChinese", {L::English, L::German}, L::ChineseTraditional, L::Chinese},
    {"ChineseSimplifiedWithoutChinese", {L::English, L::German}, L::ChineseSimplified, L::Chinese},
    {"ChineseSimplifiedWithChinese", {L::English, L::Chinese}, L::ChineseSimplified, L::Chinese},
    {"ChineseItselfNotOffered", {L::English, L::German}, L::Chinese, L::English},
    {"ChineseOffered", {L::English, L::Chinese}, L::Chinese, L::Chinese},
    {"FrenchNotOffered", {L::English, L::German}, L::French, L::English},
    {"GermanOffered", {L::English, L::German}, L::German, L::German},
    {"UnknownDevice", {L::English, L::German}, L::Unknown, L::English},
    {"EnglishEvenWhenUnlisted", {L::German}, L::Russian, L::English},
};

class LanguageMapping : public LocalizationManagerTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageMapping, GivesTheLanguageTheAssetCanServe) {
    const LanguageCase& c = GetParam();
    // No terms are needed: the choice depends on the list of offered languages and the request.
    LocalizationManager& terms = Use(Asset(c.Offered, {}));
    terms.SetCurrentLanguage(c.Requested);
    EXPECT_EQ(terms.CurrentLanguage(), c.Expected);
    EXPECT_EQ(terms.GetData().CurrentLanguage, c.Expected); // the asset holds the language in use
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageMapping, ::testing::ValuesIn(LanguageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LocalizationManagerTest, StartsInEnglish) {
    // German stands first in the list, so the start language is not simply the first one offered.
    EXPECT_EQ(Use(Asset({L::German, L::English}, {})).CurrentLanguage(), L::English);
}

TEST_F(LocalizationManagerTest, GivesTheFirstTranslationInTheLanguageInUseAsAuthored) {
    // Two German entries for one key: the first is the one served, and "Nachher" is never reached.
    LocalizationManager& terms = Use(Asset(
        {L::English, L::German},
        {Term("Rate Later", {{L::English, "Later"}, {L::German, "  Später "}, {L::German, "Nachher"}})}));
    EXPECT_EQ(terms["Rate Later"], "Later");
    terms.SetCurrentLanguage(L::German);
    EXPECT_EQ(terms["Rate Later"], "  Später "); // untrimmed: trimming is the text component's business
    // Find gives the same text as the index operator; the two differ only when there is nothing to
    // give, as the next test shows.
    EXPECT_EQ(terms.Find("Rate Later"), "  Später ");
}

TEST_F(LocalizationManagerTest, MissingKeyGivesEmptyTextAndWarnsWithTheKey) {
    LocalizationManager& terms = Use(Asset({L::English}, {Term("Free", {{L::English, "Free"}})}));
    Testing::LogCapture log;
    EXPECT_EQ(terms["Collect"], "");
    EXPECT_EQ(terms["free"], ""); // keys are exact
    // Find answers a missing key with an empty result that can be told from an empty text, which
    // the index operator's "" cannot.
    EXPECT_FALSE(terms.Find("Collect"));
    // Three look-ups leave two warnings, as the Find for a key already reported adds none. The
    // assertion also guards the indexing below.
    ASSERT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 2u);
    EXPECT_EQ(log.Lines(Engine::LogLevel::Warning)[0], "Localization has no term \"Collect\".");
}

TEST_F(LocalizationManagerTest, TermWithoutTheLanguageInUseGivesEmptyTextAndWarns) {
    // The term exists but only in English. With German in use the result is empty text, not the
    // English one.
    LocalizationManager& terms = Use(Asset({L::English, L::German}, {Term("Free", {{L::English, "Free"}})}));
    terms.SetCurrentLanguage(L::German);
    Testing::LogCapture log;
    EXPECT_EQ(terms["Free"], "");
    EXPECT_TRUE(log.Contains("Localization term \"Free\" has no German translation."));
}

TEST_F(LocalizationManagerTest, OneInstanceServesTheSameAssetUntilTheWorldIsReset) {
    // This pointer keeps the asset alive to the end of the test. After the reset a newly loaded
    // asset thus cannot sit at the same address, which makes the comparison of addresses below
    // meaningful.
    auto data = Asset({L::English, L::German}, {});
    LocalizationManager& first = Use(data);
    first.SetCurrentLanguage(L::German);
    EXPECT_EQ(&LocalizationManager::Terms(), &first);
    EXPECT_EQ(&LocalizationManager::Terms().GetData(), data.get());
    EXPECT_EQ(LocalizationManager::Terms().CurrentLanguage(), L::German);

    Engine::World::Reset();
    // The packaged asset again, and its language as authored: a test's language never leaks.
    EXPECT_NE(&LocalizationManager::Terms().GetData(), data.get());
    EXPECT_EQ(LocalizationManager::Terms().CurrentLanguage(), L::English);
}

// Works on the data class alone, with no manager or world, and so uses no fixture.
TEST(LocalizationDataTest, FindsTheFirstTermWithExactlyTheKey) {
    auto data = Asset({L::English}, {Term("Free", {{L::English, "one"}}), Term("Free", {{L::English, "two"}}),
                                     Term("Collect", {})});
    ASSERT_NE(data->FindTerm("Free"), nullptr);
    EXPECT_EQ(data->FindTerm("Free")->Translations[0].Content, "one");
    EXPECT_EQ(data->FindTerm("FREE"), nullptr);
    EXPECT_EQ(data->FindTerm("Free "), nullptr);
    // A term without any translation still counts as present: ContainsKey looks at the key alone.
    EXPECT_TRUE(data->ContainsKey("Collect"));
    EXPECT_FALSE(data->ContainsKey("collect"));

    // Takes out only the first match, so the second "Free" comes to light. Three terms less one
    // leaves two, and the failed removal that follows changes nothing.
    EXPECT_TRUE(data->Remove("Free"));
    EXPECT_EQ(data->FindTerm("Free")->Translations[0].Content, "two");
    EXPECT_FALSE(data->Remove("Missing"));
    EXPECT_EQ(data->Terms.size(), 2u);
}

TEST(LocalizationDataTest, ReadsTheAssetLayout) {
    LocalizationData data;
    // Languages are stored as numbers, here 10 for English and 15 for German. Renumbering the enum
    // would therefore change the meaning of existing asset files.
    ASSERT_TRUE(Engine::FromJsonText(
        R"({"Languages":[10,15],"Terms":[{"Key":"Free","Translations":[{"Language":15,"Content":"Gratis"}]}]})",
        data));
    EXPECT_EQ(data.Languages, (std::vector<L>{L::English, L::German}));
    EXPECT_EQ(data.CurrentLanguage, L::English); // not in the file: English as made
    ASSERT_EQ(data.Terms.size(), 1u);
    EXPECT_EQ(data.Terms[0].FindTranslation(L::German)->Content, "Gratis");
    // A language without a translation gives a null pointer, not a fallback to another language.
    EXPECT_EQ(data.Terms[0].FindTranslation(L::English), nullptr);
}

class LocalizationAssetFile : public LocalizationManagerTest {
protected:
    // The data directory is redirected after the base set-up and before any test body, so the
    // first use of the manager reads from the temporary folder.
    void SetUp() override {
        LocalizationManagerTest::SetUp();
        Engine::DataPath::SetDataDir(_folder.Path());
    }
    // The path is put back first. The folder is a member and lives until the fixture is destroyed,
    // so the data directory never points to a folder that is gone.
    void TearDown() override {
        Engine::DataPath::ResetForTests();
        LocalizationManagerTest::TearDown();
    }
    // Has an effect only before the first Terms() call of a test, since the asset is read once and
    // then kept.
    void Write(const std::string& text) {
        Engine::Files::WriteAllText(_folder.Path() / "LocalizationData.json", text);
    }

private:
    Testing::TempFolder _folder;
};

TEST_F(LocalizationAssetFile, IsLoadedByNameOnFirstUse) {
    Write(R"({"Languages":[10,15],"Terms":[{"Key":"Free","Translations":[{"Language":10,"Content":"Free"},)"
          R"({"Language":15,"Content":"Gratis"}]}]})");
    // This call does the loading, so the file must be complete by now.
    LocalizationManager& terms = LocalizationManager::Terms();
    // Later changes to the file are not seen: the asset is kept for the run.
    Write(R"({"Languages":[10],"Terms":[]})");
    terms.SetCurrentLanguage(L::German);
    // Had the second file been read, German would not be offered and the key would be unknown,
    // giving empty text instead.
    EXPECT_EQ(terms["Free"], "Gratis");
}

struct BrokenAsset {
    const char* Name;
    const char* Text; // nullptr: no file
};

class BrokenAssetFile : public LocalizationAssetFile, public ::testing::WithParamInterface<BrokenAsset> {};

TEST_P(BrokenAssetFile, GivesAnEmptyEnglishAssetAndAnError) {
    // The "Missing" case writes nothing and leaves the folder without the asset.
    if (GetParam().Text) Write(GetParam().Text);
    // Starts before the first Terms() call, as that is where the load error is logged.
    Testing::LogCapture log;
    LocalizationManager& terms = LocalizationManager::Terms();
    EXPECT_TRUE(terms.GetData().Terms.empty());
    EXPECT_EQ(terms.CurrentLanguage(), L::English);
    // One failure gives one error, whatever its cause. Stopping here when the count is wrong also
    // keeps the index below in range.
    ASSERT_EQ(log.Lines(Engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Lines(Engine::LogLevel::Error)[0].find("LocalizationData"), std::string::npos);
    // Look-ups go on working on the empty asset and give empty text, so a broken file costs the
    // texts but does not stop the caller.
    EXPECT_EQ(terms["No Videos"], "");
}

// No file at all, text that ends in the middle of the JSON, and valid JSON in which the languages
// are a string where an array is expected.
const BrokenAsset BrokenAssets[] = {
    {"Missing", nullptr},
    {"NotJson", "{\"Languages\": [10,"},
    {"WrongShape", R"({"Languages":"English","Terms":[]})"},
};

INSTANTIATE_TEST_SUITE_P(Files, BrokenAssetFile, ::testing::ValuesIn(BrokenAssets),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LocalizationEditorDataTest, IsKeptUnderItsTypeNameInEnglishWhenFresh) {
    // Swaps in a temporary store before the first read, so the record below is a fresh one and not
    // something saved earlier.
    Testing::TempPrefsStore store;
    // The key is the full type name with its namespaces run together. Renaming or moving the class
    // changes the key, and records saved under the old one are no longer found.
    EXPECT_EQ(Vesk::Serialization::JsonPrefs::Key<LocalizationEditorData>(),
              "VeskLocalizationLocalizationEditorData");
    // With nothing saved, the read still gives a record with default values, not a null one.
    auto record = Vesk::Serialization::JsonPrefs::Read<LocalizationEditorData>();
    EXPECT_EQ(record->CurrentLanguage, L::English);
    EXPECT_EQ(Engine::ToJsonText(*record), R"({"CurrentLanguage":10})");
}

} // namespace
