// A text filled from a term key when it is created: trimmed, empty for a key the asset lacks,
// left alone without a key, and not refreshed by a later change of language.
#include "framework/localization/TextLocalization.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vesk::Localization;
using L = Engine::SystemLanguage;

namespace {

// Installs its own terms before any label exists, because a label looks up its text while it is
// being created.
class TextLocalizationTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto data = std::make_shared<LocalizationData>();
        data->Languages = {L::English, L::Russian};
        data->Terms.push_back({"Rate Later", {{L::English, "Later"}, {L::Russian, "Позже"}}});
        // White space of several kinds at both ends, to be cut. The next entry also has two spaces
        // inside, which must stay: " Try  again " becomes "Try  again".
        data->Terms.push_back({"Padded", {{L::English, "  \tLater \r\n"}}});
        data->Terms.push_back({"Inner Spaces", {{L::English, " Try  again "}}});
        data->Terms.push_back({"Blank", {{L::English, " \n "}}});
        LocalizationManager::UseDataForTests(data);
    }

    // A label authored with text, then the localization with key.
    static TextLocalization* Label(const std::string& authored, const std::string& key) {
        // The order matters: the Text has to be on the object before the localization is added,
        // since that fills the text at creation and would otherwise find none.
        auto* rect = Engine::RectTransform::Create("Label");
        rect->GetGameObject().AddComponent<Engine::Text>(authored);
        return rect->GetGameObject().AddComponent<TextLocalization>(key);
    }
};

struct LabelCase {
    const char* Name;
    const char* Key;
    const char* Expected;
};

// An empty key and an unknown key behave differently: the first keeps the authored text, the
// second replaces it with nothing. A translation of white space alone is trimmed to nothing as
// well.
const LabelCase LabelCases[] = {
    {"EmptyKeyLeavesTheAuthoredText", "", "Authored"},  {"KnownKey", "Rate Later", "Later"},
    {"MissingKeyShowsEmptyText", "Missing", ""},        {"TrimsBothEnds", "Padded", "Later"},
    {"KeepsInnerSpaces", "Inner Spaces", "Try  again"}, {"BlankTranslation", "Blank", ""},
};

// Adds parameters to the existing fixture. WithParamInterface is used because TestWithParam would
// bring in a second testing::Test base.
class TextLocalizationCases : public TextLocalizationTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(TextLocalizationCases, FillsItsTextAtCreation) {
    TextLocalization* label = Label("Authored", GetParam().Key);
    // Read through the localization and then from the Text component, so a value cached in one but
    // not written to the other would be noticed.
    EXPECT_EQ(label->Text(), GetParam().Expected);
    EXPECT_EQ(label->GetComponent<Engine::Text>()->GetText(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, TextLocalizationCases, ::testing::ValuesIn(LabelCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TextLocalizationTest, UsesTheLanguageInUseWhenCreatedAndKeepsItsTextAfterwards) {
    LocalizationManager::Terms().SetCurrentLanguage(L::Russian);
    TextLocalization* russian = Label("", "Rate Later");
    EXPECT_EQ(russian->Text(), "Позже");

    LocalizationManager::Terms().SetCurrentLanguage(L::English);
    // Gives any refresh on update a chance to run before the Russian text is checked again.
    RunFrames(2);
    EXPECT_EQ(russian->Text(), "Позже");
    // A new label comes out in English, which proves that the language did change and that the
    // older label kept its text regardless.
    EXPECT_EQ(Label("", "Rate Later")->Text(), "Later");
}

TEST_F(TextLocalizationTest, TextReadsAndWritesTheComponent) {
    // The empty key leaves the authored text alone, so SetText is the only thing that can change
    // it.
    TextLocalization* label = Label("Authored", "");
    label->SetText("Changed");
    EXPECT_EQ(label->GetComponent<Engine::Text>()->GetText(), "Changed");
    EXPECT_EQ(label->Text(), "Changed");
}

TEST_F(TextLocalizationTest, ObjectWithoutTextWarnsAndIgnoresWrites) {
    // Starts before the component is added, so a warning given during creation is captured too.
    Testing::LogCapture log;
    auto* object = Engine::GameObject::Create("Bare");
    auto* label = object->AddComponent<TextLocalization>("Rate Later");
    EXPECT_EQ(label->Text(), "");
    label->SetText("ignored");
    // Still empty after the write: with no Text component the value is dropped, not remembered.
    EXPECT_EQ(label->Text(), "");
    EXPECT_TRUE(log.Contains("TextLocalization on \"Bare\" has no text"));
}

// The first case has all six ASCII white space characters at both ends, in opposite orders, so
// missing any one of them would leave something behind.
TEST(TextLocalizationTrim, CutsOnlyWhiteSpaceAtTheEnds) {
    EXPECT_EQ(TextLocalization::Trim(" \t\r\n\f\vword\v\f\n\r\t "), "word");
    EXPECT_EQ(TextLocalization::Trim("a b"), "a b");
    EXPECT_EQ(TextLocalization::Trim("   "), "");
    EXPECT_EQ(TextLocalization::Trim(""), "");
    // In UTF-8 every byte of these characters is above 127. Trimming byte by byte must not take
    // any of them for white space, or the text would be cut in the middle of a character.
    EXPECT_EQ(TextLocalization::Trim(" 喜欢 "), "喜欢");
}

} // namespace
