// The tutorial screen over the real scripted level as a fresh player meets it: the wrapper starts
// on it, the steps to survive show under the board, Skip appears from the second scripted drag
// on, and both Skip and the level's end lead to level 1 in a play screen with no popup.
#include "game/hud/screens/HUDPlayState.h"
#include "game/hud/screens/HUDTutorialState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/screens/TutorialHUD.h"
#include "game/play/tutorial/TutorialGameMode.h"
#include "tests/game/hud/GameHudFixture.h"

namespace {

using namespace Vesk::Quillo;
using Vesk::Coord;

class TutorialScreen : public Testing::GameHudFixture {
protected:
    void SetUp() override {
        GameHudFixture::SetUp();
        GameConfiguration::ResetForTests(); // the packaged configuration: it has the tutorial
    }

    // The wrapper starts the tutorial screen, which builds the scripted level.
    void StartTutorial() {
        ASSERT_TRUE(PlayerData::IsTutorial());
        StartGame();
        ASSERT_NE(In<HUDTutorialState>(), nullptr);
        SettleLevel();
        RunFrames(2);
        ASSERT_NE(dynamic_cast<TutorialGameMode*>(Mode), nullptr);
    }

    bool SkipShown() { return Scene.Tutorial->SkipButton()->GetGameObject().ActiveSelf(); }

    // Both scripted drags, as the hand shows them.
    void MakeScriptedDrags() {
        Drag(Coord(3, 4), -1);
        ASSERT_TRUE(Settle());
        RunSeconds(1.5f);
        EXPECT_FALSE(SkipShown()) << "one drag made";
        Drag(Coord(5, 3), -1);
        // The second drag is reported a second after its drop.
        EXPECT_FALSE(SkipShown()) << "just dropped";
        ASSERT_TRUE(Settle());
        RunSeconds(1.1f);
    }

    // Level 1 runs under a play screen and no popup came up.
    void ExpectLevelOneInPlay() {
        ASSERT_NE(In<HUDPlayState>(), nullptr);
        EXPECT_EQ(PlayerData::Level().Data()->ID, 1);
        EXPECT_TRUE(Manager->IsPlaying()) << "the play screen built level 1";
        EXPECT_EQ(dynamic_cast<TutorialGameMode*>(Manager->Mode()), nullptr);
        EXPECT_TRUE(Scene.Popups->GetPopups().empty());
        EXPECT_TRUE(Rules.Tags.empty()) << "no ad after the tutorial";
        EXPECT_TRUE(Scene.Play->Visibility());
        EXPECT_FALSE(Scene.Tutorial->Visibility());
    }
};

TEST_F(TutorialScreen, AFreshPlayerStartsOnItWithTheStepsToSurviveAndSkipHidden) {
    StartTutorial();
    EXPECT_TRUE(Scene.Tutorial->Visibility());
    EXPECT_FALSE(Scene.Menu->Visibility());
    EXPECT_FALSE(SkipShown());
    // Eight steps to survive; three rises of the first fill are already behind.
    const LevelProgressData& progress = PlayerData::Level().LevelProgress();
    EXPECT_EQ(Scene.Tutorial->StepText()->GetText(), "+" + std::to_string(progress.Max - progress.Current));
    EXPECT_NEAR(Scene.Tutorial->SkipButton()->GetTransform().LocalScale().x, TutorialHUD::SkipScale, 1e-5);
    const Engine::Bounds board = Manager->GetGridBounds();
    EXPECT_NEAR(Scene.Tutorial->StepText()->GetTransform().Position().y, board.Min().y - 0.5f, 1e-3);
    EXPECT_NEAR(Scene.Tutorial->TutorialText()->GetTransform().Position().y, board.Max().y + 0.5f, 1e-3);
    EXPECT_NEAR(Scene.Tutorial->Fog()->GetTransform().Position().y, board.Min().y + 2.5f, 1e-3);
    EXPECT_EQ(Scene.Tutorial->Fog()->GetTransform().LocalPosition().z, 0);
}

TEST_F(TutorialScreen, SkipShowsFromTheSecondScriptedDragAndLeadsToLevelOne) {
    StartTutorial();
    MakeScriptedDrags();
    EXPECT_EQ(In<HUDTutorialState>()->CompletedDrags(), 2);
    ASSERT_TRUE(SkipShown());
    int skipped = 0;
    Manager->LevelSkipped.Add([&] { ++skipped; });
    Tap(Scene.Tutorial->SkipButton());
    EXPECT_EQ(skipped, 1);
    ExpectLevelOneInPlay();
}

TEST_F(TutorialScreen, ItsLevelPlayedToTheEndLeadsToLevelOneWithoutAPopup) {
    StartTutorial();
    MakeScriptedDrags();
    // A beginner's play, always the first drop offered, reaches the eight steps.
    ASSERT_TRUE(PlayUntilTheEnd()) << Picture();
    RunFrames(2);
    ASSERT_EQ(Completed.size(), 1u);
    EXPECT_TRUE(Completed.front().IsSucceed);
    ExpectLevelOneInPlay();
    EXPECT_EQ(Scene.Play->Level()->Value(), 1);
}

} // namespace
