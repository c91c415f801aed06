// The picture-set chooser with every set listed and the picture-set-unlocked popup, drawn
// headless as the player sees them and saved for a look: <build>/test-screenshots/
// ChooserPopup.png (from the top), ChooserPopupBottom.png and UnlockedAssetPopup.png.
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Text.h"
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/hud/chooser/ChooseImagesPopupView.h"
#include "game/hud/chooser/UnlockedAssetPopupView.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

class ChooserScreenshot : public Testing::HudFixture {
protected:
    void TearDown() override {
        GameConfiguration::ResetForTests();
        HudFixture::TearDown();
    }
    // Every shown text fits its box in one line (or wraps inside it) at a readable size.
    static void ExpectTextsFit(Engine::GameObject& root) {
        for (Engine::Text* text : root.GetComponentsInChildren<Engine::Text>()) {
            if (text->GetText().empty()) continue;
            EXPECT_GE(text->ShownFontSize(), text->FontSize() * 0.5f) << text->GetText();
        }
    }
    // Low on the widget's face, below its icon or label.
    SDL_Color Face(Engine::Component* widget) {
        Engine::Rect r = widget->GetComponent<Engine::RectTransform>()->WorldRect();
        return PixelAt({r.x + r.width * 0.5f, r.y + r.height * 0.2f, 0});
    }
};

TEST_F(ChooserScreenshot, EverySetListedFromTheTop) {
    auto configuration = std::make_unique<GameConfigurationData>(GameConfiguration::Instance());
    configuration->SetHasVIP(true); // so that all 26 sets are listed
    GameConfiguration::SetInstanceForTests(std::move(configuration));
    StartHud();
    auto* chooser = Scene.Popups->Show<ChooseImagesPopupView>(false);
    RunSeconds(1);
    ASSERT_FALSE(chooser->IsUpdating());
    ASSERT_EQ(chooser->Items().size(), 26u);
    for (const auto& item : chooser->Items())
        EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    auto* list = chooser->Content()->GetComponentInParent<Engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 0.001f) << "scrolled to the top";
    SaveScreenshot("ChooserPopup");
    ExpectTextsFit(chooser->GetGameObject());
    // The top row is a VIP set: its blue button is drawn at the right of the row.
    SDL_Color vip = Face(chooser->Items().front()->ChooseButton());
    EXPECT_GT(vip.b, vip.r + 40);

    // The bottom of the list: the level locks and the check marks of the unlocked sets.
    list->SetVerticalNormalizedPosition(0);
    RunFrames(2);
    SaveScreenshot("ChooserPopupBottom");
    SDL_Color level = Face(chooser->Items()[16]->ChooseButton());
    EXPECT_NEAR(level.r, level.b, 40) << "the grey lock button";
}

TEST_F(ChooserScreenshot, UnlockedPopupAsThePlayScreenShowsIt) {
    StartHud();
    auto* popup = Scene.Popups->Show<UnlockedAssetPopupView>(false);
    const int32_t candies = AssetDataManager::Data().GetIndex(AssetName::Candies);
    popup->Initialize({candies});
    RunSeconds(0.6f);
    SaveScreenshot("UnlockedAssetPopup");
    EXPECT_TRUE(popup->CustomizeButton()->GetGameObject().ActiveSelf()) << "the authored state stays";
    ExpectTextsFit(popup->GetGameObject());
    const Asset* asset = AssetDataManager::GetAsset(AssetName::Candies);
    for (const auto& card : popup->Items())
        EXPECT_EQ(card->GetColor(), asset->BackgroundColor);
    SDL_Color customize = Face(popup->CustomizeButton());
    EXPECT_GT(customize.b, customize.r + 40); // the blue button
}

} // namespace
