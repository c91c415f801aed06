// The play screen over the real level controller: Play from the menu builds the level under it,
// the pause screen and back, Restart, the steps left under the board with their pop, the fog over
// the board's lower rows and the collected tiles counted as they arrive.
#include "game/hud/screens/HUDMenuState.h"
#include "game/hud/screens/HUDPauseState.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/hud/screens/HUDResumeState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayHUD.h"
#include "tests/game/hud/GameHudFixture.h"

namespace {

using namespace Vesk::Quillo;

// Takes the play screen from the menu into a plain 12-step level and compares what it shows with
// the level controller and the player's level record. The level is installed in SetUp, before a
// test starts the game. Most tests then enter through PlayFromTheMenu, which returns once the
// board has settled; the placement test taps Play by hand, because it has to look at the screen
// before a tenth of a second has passed.
class PlayScreen : public Testing::GameHudFixture {
protected:
    void SetUp() override {
        GameHudFixture::SetUp();
        Install({.ID = 7, .Steps = 12, .Rewards = std::nullopt});
    }

    void PlayFromTheMenu() {
        StartGame();
        ASSERT_NE(In<HUDMenuState>(), nullptr);
        Tap(Scene.Menu->PlayButton());
        ASSERT_NE(In<HUDPlayState>(), nullptr);
        SettleLevel();
    }

    // Builds the expected text from the level record, not from the screen: with Max 12 and Current
    // 3 it gives "+9". It reads the record at the moment of the call, so compare only after a move
    // has settled.
    std::string StepsLeft() const {
        const LevelProgressData& progress = PlayerData::Level().LevelProgress();
        return "+" + std::to_string(progress.Max - progress.Current);
    }
};

TEST_F(PlayScreen, PlayBuildsTheLevelAndShowsItsNumberAndStepsLeft) {
    PlayFromTheMenu();
    EXPECT_TRUE(Scene.Play->Visibility());
    EXPECT_FALSE(Scene.Menu->Visibility());
    EXPECT_TRUE(Manager->IsPlaying());
    RunSeconds(1);
    EXPECT_EQ(Scene.Play->Level()->DisplayedValue(), 7) << "the level number counts up to its ID";
    EXPECT_EQ(Scene.Play->StepText()->GetText(), StepsLeft());
    EXPECT_EQ(Scene.Play->Collector()->Value(), 0);
    // This level offers no booster: the bar stays empty.
    EXPECT_TRUE(Manager->Boosters().empty());
    EXPECT_EQ(Scene.Play->BoosterButtons()->GetGameObject().ChildCount(), 0u);
}

TEST_F(PlayScreen, PauseShowsThePauseScreenAndResumeGoesOnWithTheSameLevel) {
    PlayFromTheMenu();
    // Kept to compare after the resume: a level built again would have another mode object.
    GameMode* mode = Manager->Mode();
    Tap(Scene.Play->PauseButton());
    ASSERT_NE(In<HUDPauseState>(), nullptr);
    EXPECT_TRUE(Manager->IsPaused());
    EXPECT_TRUE(Scene.Menu->Visibility());
    EXPECT_FALSE(Scene.Play->Visibility());

    Tap(Scene.Menu->ResumeButton());
    ASSERT_NE(In<HUDResumeState>(), nullptr);
    EXPECT_FALSE(Manager->IsPaused());
    EXPECT_EQ(Manager->Mode(), mode) << "the same level goes on";
    EXPECT_TRUE(Scene.Play->Visibility());
    // The resumed level takes moves and pauses again.
    ASSERT_TRUE(Settle());
    Tap(Scene.Play->PauseButton());
    EXPECT_NE(In<HUDPauseState>(), nullptr);
}

TEST_F(PlayScreen, RestartFromThePauseScreenPlaysTheLevelAgain) {
    PlayFromTheMenu();
    // A move is made first, so that the restart has progress to undo and the step text has
    // something to return from.
    const auto moves = LegalMoves();
    ASSERT_FALSE(moves.empty());
    Drag(moves.front().first, moves.front().second);
    ASSERT_TRUE(Settle());
    int restarted = 0;
    Manager->LevelRestarted.Add([&](const LevelRestartEventArgs&) { ++restarted; });
    Tap(Scene.Play->PauseButton());
    IState* pause = Current();
    Tap(Scene.Menu->RestartButton());
    ASSERT_NE(In<HUDPlayState>(), nullptr);
    EXPECT_NE(Current(), pause);
    EXPECT_EQ(restarted, 1);
    EXPECT_FALSE(Manager->IsPaused());
    SettleLevel();
    EXPECT_EQ(Scene.Play->StepText()->GetText(), StepsLeft());
    EXPECT_TRUE(Rules.Tags.empty()) << "a restart asks for no ad";
}

TEST_F(PlayScreen, AMoveCountsDownTheStepsLeftWithAPopFromOnePointTwo) {
    PlayFromTheMenu();
    RunSeconds(0.5f);
    const std::string before = Scene.Play->StepText()->GetText();
    std::vector<float> scales;
    // The scale is read inside the event, because the pop has already begun to fade by the time
    // the board settles. Only the first entry is checked.
    Manager->StepCompleted().Add([&](const StepCompletedEventArgs&) {
        scales.push_back(Scene.Play->StepText()->GetTransform().LocalScale().x);
    });
    const auto moves = LegalMoves();
    ASSERT_FALSE(moves.empty());
    Drag(moves.front().first, moves.front().second);
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(scales.empty());
    // The screen hears the step before this test's listener: the text has just popped.
    EXPECT_FLOAT_EQ(scales.front(), 1.2f);
    EXPECT_EQ(Scene.Play->StepText()->GetText(), StepsLeft());
    EXPECT_NE(Scene.Play->StepText()->GetText(), before);
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(Scene.Play->StepText()->GetTransform().LocalScale().x, 1);
}

TEST_F(PlayScreen, TheStepTextAndTheFogArePlacedAgainstTheBoardATenthOfASecondAfterItsCreation) {
    StartGame();
    Engine::Transform& text = Scene.Play->StepText()->GetTransform();
    Engine::Transform& fog = Scene.Play->Fog()->GetTransform();
    // The positions are copied, while text and fog are references that follow the objects. That
    // lets the later checks compare old with new.
    const Engine::Vector3 textBefore = text.Position();
    const Engine::Vector3 fogBefore = fog.Position();
    // No SettleLevel here: settling would let the tenth of a second pass, and the position before
    // the move could not be seen.
    Tap(Scene.Menu->PlayButton());
    const Engine::Bounds board = Manager->GetGridBounds();
    ASSERT_GT(board.size.y, 0);
    // Still where the view put it two frames after the level was made.
    EXPECT_NEAR(text.Position().x, textBefore.x, 1e-4);
    EXPECT_NE(text.Position().y, board.Min().y - 0.5f);
    RunSeconds(0.1f);
    EXPECT_NEAR(text.Position().x, textBefore.x, 1e-4);
    // Both heights count from the board's lower edge. With that edge at -4 the text goes to -4.5,
    // just under the board, and the fog to -1.5, over the lower rows. Neither moves sideways.
    EXPECT_NEAR(text.Position().y, board.Min().y - 0.5f, 1e-4);
    EXPECT_NEAR(fog.Position().x, fogBefore.x, 1e-4);
    EXPECT_NEAR(fog.Position().y, board.Min().y + 2.5f, 1e-4);
    EXPECT_EQ(fog.LocalPosition().z, 0) << "the fog lies on the canvas";
}

TEST_F(PlayScreen, CollectedTilesAreCountedAsTheyArrive) {
    PlayFromTheMenu();
    int32_t arrived = 0;
    Manager->Collected().Add([&](int32_t amount) { arrived += amount; });
    // A single move may collect nothing, so up to six are tried until some tiles arrive. Stepping
    // by 7 spreads the picks over the list: with 10 legal moves the indices are 0, 7, 4, 1, 8 and
    // 5.
    for (int i = 0; i < 6 && arrived == 0; ++i) {
        const auto moves = LegalMoves();
        ASSERT_FALSE(moves.empty());
        Drag(moves[static_cast<size_t>(i * 7) % moves.size()].first,
             moves[static_cast<size_t>(i * 7) % moves.size()].second);
        ASSERT_TRUE(SettleOrEnd(30));
        RunSeconds(2); // the flights reach the counter
    }
    ASSERT_GT(arrived, 0) << "some tiles were matched and collected";
    EXPECT_EQ(Scene.Play->Collector()->Value(), arrived);
    // Value holds the full sum at once, while the displayed number runs up to it and gets another
    // second.
    RunSeconds(1);
    EXPECT_EQ(Scene.Play->Collector()->DisplayedValue(), arrived);
}

} // namespace
