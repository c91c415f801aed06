// The level-end popups drawn headless as the player sees them, saved for a look:
// <build>/test-screenshots/SuccessPopupFilling.png (the bar part-way, two rewards revealed, a key
// on its way into the chest), SuccessPopup.png (filled, buttons in, the treasure bubble) and
// GameOverPopup.png (Continue locked with its countdown) and GameOverPopupSkip.png.
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/rewards/LevelRewards.h"
#include "game/hud/results/GameOverPopupView.h"
#include "game/hud/results/SuccessPopupView.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vesk::Quillo;

namespace {

class ResultPopupsScreenshot : public Testing::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        GameConfiguration::SetInstanceForTests(std::make_unique<GameConfigurationData>());
        StartHud();
    }
    void TearDown() override {
        GameConfiguration::ResetForTests();
        HudFixture::TearDown();
    }
    SDL_Color Centre(Engine::Component* widget) {
        Engine::Rect r = widget->GetComponent<Engine::RectTransform>()->WorldRect();
        return PixelAt({r.x + r.width * 0.5f, r.y + r.height * 0.2f, 0});
    }
    static void ExpectTextsFit(Engine::GameObject& root) {
        for (Engine::Text* text : root.GetComponentsInChildren<Engine::Text>()) {
            if (text->GetText().empty() || text->Wrap()) continue;
            EXPECT_EQ(text->Lines().size(), 1u) << text->GetText();
            EXPECT_GE(text->ShownFontSize(), text->FontSize() * 0.5f) << text->GetText();
        }
    }
};

TEST_F(ResultPopupsScreenshot, SuccessPopupFillingAndFilled) {
    auto* popup = Scene.Popups->Show<SuccessPopupView>(false);
    // As the play screen feeds it: 70 of 90 collected, a level paying a shuffle, a key, a
    // hammer and a picture set; one key held before, the won one arrives at 6/9.
    popup->UpdateProgress(70, 90);
    popup->CollectCounter()->SetValue(70);
    std::vector<const LevelRewardItem*> items;
    for (LevelRewardType type :
         {LevelRewardType::Shuffle, LevelRewardType::Key, LevelRewardType::Hammer, LevelRewardType::Asset})
        items.push_back(LevelRewards::Instance().GetLevelRewardItem(type));
    popup->SuccessProgress()->InitializeRewards(items);
    popup->TreasureButton()->SetKeyCount(1);
    RunSeconds(0.7f);
    SaveScreenshot("SuccessPopupFilling");
    EXPECT_EQ(popup->TreasureButton()->KeyCount(), 2);
    EXPECT_GT(popup->SuccessProgress()->ProgressImage()->FillAmount(), 6.f / 9.f);
    // The gold of the filled bar at its start.
    Engine::Rect bar = popup->SuccessProgress()->ProgressImage()->GetRectTransform().WorldRect();
    SDL_Color filled = PixelAt({bar.x + bar.width * 0.05f, bar.y + bar.height * 0.5f, 0});
    EXPECT_GT(filled.r, filled.b + 80);

    RunSeconds(1.2f);
    SaveScreenshot("SuccessPopup");
    EXPECT_TRUE(popup->InfoPopup()->GetGameObject().ActiveSelf());
    SDL_Color next = Centre(popup->NextButton());
    EXPECT_GT(next.g, next.r + 40); // the green Next button has popped in
    ExpectTextsFit(popup->GetGameObject());
}

TEST_F(ResultPopupsScreenshot, GameOverPopup) {
    auto* popup = Scene.Popups->Show<GameOverPopupView>(false);
    for (RewardedButton* button : {popup->ContinueButton(), popup->SkipButton()})
        button->SetReadyProbe([] { return false; });
    popup->UpdateAppear(0);
    RunSeconds(1.5f);
    SaveScreenshot("GameOverPopup");
    EXPECT_TRUE(popup->ContinueButton()->IsLocked());
    EXPECT_EQ(popup->ContinueButton()->Text()->GetText(), "3");
    ExpectTextsFit(popup->GetGameObject());
    popup->UpdateAppear(2);
    RunFrames(2);
    SaveScreenshot("GameOverPopupSkip");
    EXPECT_FALSE(popup->ContinueButton()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->SkipButton()->IsLocked());
}

} // namespace
