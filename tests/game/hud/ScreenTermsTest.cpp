// Every term the menu, pause and settings screens and their popups show is in the packaged
// localization in each language it offers, and the screens show them in the language in use.
#include "engine/system/SystemLanguage.h"
#include "framework/localization/LocalizationManager.h"
#include "game/hud/boosterbar/BoosterBarTerms.h"
#include "game/hud/chooser/ChooserTerms.h"
#include "game/hud/popups/HudTerms.h"
#include "game/hud/results/ResultTerms.h"
#include "game/hud/popups/SettingsPopupView.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayTerms.h"
#include "game/hud/tips/TipTerms.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;
using Vesk::Localization::LocalizationManager;

namespace {

// Checks the localization from two sides. The first test walks through the term lists of the
// screens and looks up each term in each language of the data, without starting the HUD. The
// second starts the HUD in German and reads the texts its widgets really show, which would also
// reveal a screen that ignores the language in use.
class ScreenTerms : public Testing::HudFixture {};

TEST_F(ScreenTerms, EveryScreenTermIsInEveryLanguage) {
    const auto& data = LocalizationManager::Terms().GetData();
    // The loops below cover only the languages in the data, so a language that got lost would go
    // unnoticed without this count.
    ASSERT_EQ(data.Languages.size(), 6u);
    std::vector<std::string_view> keys(HudTerms::All.begin(), HudTerms::All.end());
    keys.insert(keys.end(), BoosterBarTerms::All.begin(), BoosterBarTerms::All.end());
    keys.insert(keys.end(), ChooserTerms::All.begin(), ChooserTerms::All.end());
    keys.insert(keys.end(), ResultTerms::All.begin(), ResultTerms::All.end());
    keys.insert(keys.end(), PlayTerms::All.begin(), PlayTerms::All.end());
    keys.insert(keys.end(), TipTerms::All.begin(), TipTerms::All.end());
    for (std::string_view key : keys) {
        const auto* term = data.FindTerm(std::string(key));
        // A missing term or translation ends the test, because the next line reads through the
        // pointer; an empty text is only noted and the search goes on.
        ASSERT_NE(term, nullptr) << key;
        for (Engine::SystemLanguage language : data.Languages) {
            const auto* translation = term->FindTranslation(language);
            ASSERT_NE(translation, nullptr) << key << " in " << Engine::EnumName(language);
            EXPECT_FALSE(translation->Content.empty()) << key << " in " << Engine::EnumName(language);
        }
    }
}

TEST_F(ScreenTerms, TheScreensSpeakTheLanguageInUse) {
    // Set before StartHud, so that the views are built with German already in use.
    LocalizationManager::Terms().SetCurrentLanguage(Engine::SystemLanguage::German);
    StartHud();
    // Resume is hidden on the menu screen, so the search has to include inactive objects, which
    // the true asks for.
    EXPECT_EQ(Scene.Menu->ResumeButton()->GetComponentInChildren<Engine::Text>(true)->GetText(), "Weiter");
    Tap(Scene.Menu->SettingsButton());
    auto* popup = dynamic_cast<SettingsPopupView*>(Scene.Popups->GetPopups().front());
    ASSERT_NE(popup, nullptr);
    // Texts are gathered first and then searched, so their order in the popup does not matter.
    std::vector<std::string> texts;
    for (Engine::Text* text : popup->GetGameObject().GetComponentsInChildren<Engine::Text>(true))
        texts.push_back(text->GetText());
    for (const char* expected : {"Einstellungen", "Musik", "Soundeffekte", "Vibration", "Bilder"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

} // namespace
