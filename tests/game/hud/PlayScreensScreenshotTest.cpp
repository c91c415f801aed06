// The play and tutorial screens over real levels drawn headless as the player sees them, saved
// for a look: <build>/test-screenshots/PlayScreen.png, TutorialScreen.png and, for a won level's
// end over the play screen, PlayScreenWon.png.
#include "engine/ui/widgets/Text.h"
#include "game/hud/results/SuccessPopupView.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/hud/screens/HUDTutorialState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/screens/TutorialHUD.h"
#include "tests/game/hud/GameHudFixture.h"

namespace {

using namespace Vesk::Quillo;

class PlayScreensScreenshot : public Testing::GameHudFixture {
protected:
    // Every shown text of the view fits its box in one line at a size it is meant to be read at.
    static void ExpectTextsFit(Engine::GameObject& root) {
        for (Engine::Text* text : root.GetComponentsInChildren<Engine::Text>()) {
            if (text->GetText().empty() || !text->GetGameObject().ActiveInHierarchy()) continue;
            EXPECT_EQ(text->Lines().size(), 1u) << text->GetText();
            EXPECT_GE(text->ShownFontSize(), text->FontSize() * 0.5f) << text->GetText();
        }
    }
};

TEST_F(PlayScreensScreenshot, PlayScreen) {
    GameConfiguration::ResetForTests(); // the packaged configuration and levels
    PlayerData::LoadLevel(12);
    StartGame();
    Tap(Scene.Menu->PlayButton());
    ASSERT_NE(In<HUDPlayState>(), nullptr);
    SettleLevel();
    for (int i = 0; i < 2; ++i) {
        const auto moves = LegalMoves();
        ASSERT_FALSE(moves.empty());
        Drag(moves[moves.size() / 2].first, moves[moves.size() / 2].second);
        ASSERT_TRUE(SettleOrEnd(30));
    }
    RunSeconds(2);
    SaveScreenshot("PlayScreen");
    ExpectTextsFit(Scene.Play->GetGameObject());
    EXPECT_FALSE(Scene.Play->StepText()->GetText().empty());
}

TEST_F(PlayScreensScreenshot, WonLevel) {
    Install({.ID = 7,
             .Steps = 4,
             .Rewards = std::vector<LevelRewardType>{LevelRewardType::Key, LevelRewardType::Hammer}});
    StartGame();
    Tap(Scene.Menu->PlayButton());
    SettleLevel();
    ASSERT_TRUE(PlayUntilTheEnd());
    RunSeconds(2); // the bar fills, Replay and Next pop in
    SaveScreenshot("PlayScreenWon");
    ASSERT_NE(dynamic_cast<SuccessPopupView*>(TopPopup()), nullptr);
}

TEST_F(PlayScreensScreenshot, TutorialScreen) {
    GameConfiguration::ResetForTests();
    StartGame();
    ASSERT_NE(In<HUDTutorialState>(), nullptr);
    SettleLevel();
    RunSeconds(0.5f); // the hand on its way to the tile
    SaveScreenshot("TutorialScreen");
    ExpectTextsFit(Scene.Tutorial->GetGameObject());
}

} // namespace
