// The play screen at the end of real levels: a win through the success popup's bar, its rewards,
// the end-of-level rules for the level won, the treasure and Next into the next level; a loss
// through Continue (the top rows cleared, play going on), the continue count, Skip into the next
// level and Replay; a won level with a picture set showing its unlocked popup first. Levels end by
// real moves on the level controller.
#include "game/hud/boosterbar/TreasureBoosterPopupView.h"
#include "game/hud/chooser/ChooseImagesPopupView.h"
#include "game/hud/results/GameOverPopupView.h"
#include "game/hud/results/SuccessPopupView.h"
#include "game/hud/results/SuccessProgress.h"
#include "game/hud/results/TreasureButton.h"
#include "game/hud/chooser/UnlockedAssetPopupView.h"
#include "game/hud/screens/HUDMenuState.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayHUD.h"
#include "tests/game/hud/GameHudFixture.h"

namespace {

using namespace Vesk::Quillo;

// Plays short real levels to a win or a loss, then walks through the popups that follow and checks
// what each press does to the current state, the level record and the popup stack. A test installs
// its level, enters it through the menu and ends it with PlayTo, after which Success or GameOver
// finds the result popup on top. Completed, Rules and Scene come from the base fixture: the tests
// read the level results, the ads and videos asked for and the views from them. Next, Skip and
// Replay all lead to a new play state, so state pointers taken before a press serve only for
// comparison.
class PlayScreenLevelEnd : public Testing::GameHudFixture {
protected:
    // A short level a beginner's moves win, with a key and a hammer to earn.
    static void InstallWin(int32_t id = 7) {
        Install({.ID = id,
                 .Steps = 4,
                 .Rewards = std::vector<LevelRewardType>{LevelRewardType::Key, LevelRewardType::Hammer}});
    }
    // A tall start that the first moves without a match lose.
    static void InstallLoss() { Install({.ID = 7, .Steps = 20, .MandatoryHeight = 4, .Rewards = std::nullopt}); }

    // The ASSERT macros return from the function they stand in, so this helper has to be void, and
    // a failure here leaves only the helper: the calling test still runs on.
    void PlayFromTheMenu() {
        StartGame();
        ASSERT_NE(In<HUDMenuState>(), nullptr);
        Tap(Scene.Menu->PlayButton());
        ASSERT_NE(In<HUDPlayState>(), nullptr);
        SettleLevel();
    }

    // Moves until the level ends the way asked; the popups have come up.
    void PlayTo(bool won) {
        // Taken before the moves, so that a test can play to an end more than once. After a loss
        // and a Continue the count is already 1, and the second call expects 2.
        const size_t ended = Completed.size();
        ASSERT_TRUE(PlayUntilTheEnd()) << Picture();
        ASSERT_EQ(Completed.size(), ended + 1);
        ASSERT_EQ(Completed.back().IsSucceed, won);
        RunFrames(2);
    }

    // Looked up anew on each call, because Next and Skip swap the state: the continue count read
    // after them belongs to the new play screen.
    HUDPlayResumeState* Play() { return In<HUDPlayResumeState>(); }
    // Only the top popup is looked at. Null therefore means that no popup is up or that another
    // kind lies on top, which the picture-set test uses to show that success has not come yet.
    SuccessPopupView* Success() { return dynamic_cast<SuccessPopupView*>(TopPopup()); }
    GameOverPopupView* GameOver() { return dynamic_cast<GameOverPopupView*>(TopPopup()); }

    // The bar fills in a second; then Replay and Next pop in.
    void FillTheBar() {
        RunSeconds(1.f);
        RunSeconds(0.5f);
    }

    int Restarts() const { return _restarts; }
    // Each call adds one more listener, so call it once per test; two calls would count every
    // restart twice. It needs the level controller, so it comes after PlayFromTheMenu.
    void CountRestarts() {
        Manager->LevelRestarted.Add([this](const LevelRestartEventArgs&) { ++_restarts; });
    }

private:
    int _restarts = 0;
};

TEST_F(PlayScreenLevelEnd, AWinShowsTheSuccessPopupThenTheRulesForTheLevelAndNextGoesOn) {
    InstallWin();
    PlayFromTheMenu();
    PlayTo(true);
    SuccessPopupView* popup = Success();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Scene.Popups->IsGlassClosing()) << "not closable by a tap outside";
    const LevelCompletedEventArgs& won = Completed.back();
    EXPECT_EQ(popup->CollectCounter()->Value(), won.CollectItemCount);
    // The key won here is not in the chest yet: the bar brings it.
    const int32_t keyWon = won.EarnedRewards.contains(LevelRewardType::Key) ? 1 : 0;
    // The controller already counts the key just won while the button still shows the chest as it
    // was. With one key in all, won in this level, the controller says 1 and the button 0.
    EXPECT_EQ(popup->TreasureButton()->KeyCount(), Manager->KeyCount() - keyWon);

    // The waits add up from here: by 1.05 s the bar is full and the key shows, by 1.30 s the rules
    // have run, and by 1.80 s Next can be pressed. Longer steps would blur the gap between the bar
    // and the rules.
    RunSeconds(1.05f);
    EXPECT_EQ(popup->TreasureButton()->KeyCount(), Manager->KeyCount()) << "revealed by the bar";
    EXPECT_TRUE(Rules.Completed.empty()) << "the rules wait a moment after the bar";
    RunSeconds(0.25f);
    EXPECT_EQ(Rules.Completed, std::vector<int32_t>{7});

    RunSeconds(0.5f); // Next pops in
    // The next level is played in a HUDPlayState too, so the type alone would not show that Next
    // did anything. The changed pointer does.
    IState* ended = Current();
    Tap(popup->NextButton());
    ASSERT_NE(In<HUDPlayState>(), nullptr);
    EXPECT_NE(Current(), ended);
    EXPECT_EQ(PlayerData::Level().Data()->ID, 8);
    EXPECT_TRUE(Manager->IsPlaying()) << "the next level is built";
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
    EXPECT_EQ(Play()->ContinueCount(), 0);
}

// Next is raised from inside the bar's own Completed event, so the record moves on to level 8
// while the rules for level 7 are still waiting. They must be given the ID of the level won, not
// whatever the record holds when they run.
TEST_F(PlayScreenLevelEnd, RulesRunAfterNextAreStillForTheLevelWon) {
    InstallWin();
    PlayFromTheMenu();
    PlayTo(true);
    SuccessPopupView* popup = Success();
    ASSERT_NE(popup, nullptr);
    // The bar completes; Next is pressed at once, before the rules' moment has come.
    popup->SuccessProgress()->Completed.Add([popup] { popup->NextButton()->Click.Raise(); });
    RunSeconds(1.05f);
    ASSERT_EQ(PlayerData::Level().Data()->ID, 8) << "the record has moved on";
    RunSeconds(0.25f);
    EXPECT_EQ(Rules.Completed, std::vector<int32_t>{7});
}

// One row per popup that has a Replay button. Won picks the level to install and the popup to
// expect, Tag is the ad tag its Replay must ask with, and Name becomes part of the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct ReplayCase {
    const char* Name;
    bool Won;
    std::string_view Tag;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class PlayScreenReplay : public PlayScreenLevelEnd, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(PlayScreenReplay, PressedTwiceWhileItsAdShowsAsksForOneAdAndRestartsOnce) {
    GetParam().Won ? InstallWin() : InstallLoss();
    PlayFromTheMenu();
    CountRestarts();
    PlayTo(GetParam().Won);
    Engine::Button* replay = nullptr;
    if (GetParam().Won) {
        ASSERT_NE(Success(), nullptr);
        // On the success popup Replay appears only after the bar has filled; the game-over popup
        // is pressed without such a wait.
        FillTheBar();
        replay = Success()->ReplayButton();
    } else {
        ASSERT_NE(GameOver(), nullptr);
        replay = GameOver()->ReplayButton();
    }
    // The end of the level may have asked for ads already, so the check is for one more tag than
    // before the press.
    const size_t rulesAds = Rules.Tags.size();
    // Holding the ad keeps it open across both taps. If it finished at once, the second tap would
    // come after the restart and prove nothing about a double press.
    Rules.HoldAds = true;
    IState* ended = Current();
    Tap(replay);
    Tap(replay);
    ASSERT_EQ(Rules.Held.size(), 1u) << "one ad for one replay";
    EXPECT_EQ(Rules.Tags.back(), GetParam().Tag);
    EXPECT_EQ(Rules.Tags.size(), rulesAds + 1);
    EXPECT_EQ(Current(), ended) << "the popup waits for the ad";

    Rules.FinishAds();
    RunFrames(2);
    ASSERT_NE(In<HUDPlayState>(), nullptr);
    EXPECT_NE(Current(), ended);
    EXPECT_EQ(Restarts(), 1);
    EXPECT_EQ(PlayerData::Level().Data()->ID, 7) << "the same level again";
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
    EXPECT_TRUE(Manager->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PlayScreenReplay,
    ::testing::Values(ReplayCase{"Success", true, HUDPlayResumeState::SuccessReplayAdTag},
                      ReplayCase{"GameOver", false, HUDPlayResumeState::GameOverReplayAdTag}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PlayScreenLevelEnd, ContinueClearsTheTopRowsAndPlayGoesOn) {
    InstallLoss();
    PlayFromTheMenu();
    PlayTo(false);
    GameOverPopupView* popup = GameOver();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ContinueButton()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup->SkipButton()->GetGameObject().ActiveSelf());

    Tap(popup->ContinueButton());
    EXPECT_EQ(Play()->ContinueCount(), 1);
    ASSERT_EQ(Rules.Videos.size(), 1u);
    EXPECT_TRUE(Scene.Popups->GetPopups().empty()) << "the game-over popup closed";
    ASSERT_TRUE(SettleOrEnd(10)) << "the top rows are thrown off and the board settles";
    // Row 0 is the top row. Every column is checked, since one tile left there would mean the row
    // was not fully cleared.
    for (int32_t x = 0; x < Board->Grid().Column(); ++x)
        EXPECT_EQ(Board->FindItem(x, 0), nullptr) << "top row, column " << x;
    EXPECT_EQ(PlayerData::Level().Status(), LevelStatus::None) << "the level is undecided again";
    EXPECT_FALSE(Manager->IsPaused());
    // And it takes moves again.
    const auto moves = LegalMoves();
    ASSERT_FALSE(moves.empty());
    int moved = 0;
    // Dropped reports whether the board changed, so a drop without effect leaves the count at 0.
    Manager->Dropped.Add([&](bool changed) { moved += changed ? 1 : 0; });
    Drag(moves.front().first, moves.front().second);
    EXPECT_EQ(moved, 1) << "the move was taken";
}

TEST_F(PlayScreenLevelEnd, WithTwoContinuesAPlayScreenOffersSkipOnceBothArePressed) {
    // The script below presses Continue exactly twice. With another configured count, Skip would
    // turn up at a different loss, so the test stops here instead of failing further down.
    ASSERT_EQ(GameConfiguration::Instance().LevelContinueCount(), 2);
    InstallLoss();
    PlayFromTheMenu();
    // No video the first time: the press still counts and the popup stays.
    Rules.VideoReady = false;
    PlayTo(false);
    ASSERT_NE(GameOver(), nullptr);
    Tap(GameOver()->ContinueButton());
    EXPECT_EQ(Play()->ContinueCount(), 1);
    ASSERT_NE(GameOver(), nullptr) << "nothing paid, nothing closed";
    Rules.VideoReady = true;
    // The first press raised the count to 1 without a video, and this one raises it to 2 with one.
    // Both use up a continue, but only the paid one closes the popup and lets play go on.
    Tap(GameOver()->ContinueButton());
    EXPECT_EQ(Play()->ContinueCount(), 2);
    ASSERT_TRUE(SettleOrEnd(10));

    // The same level is lost again with the count at 2, the configured limit, so this popup hides
    // Continue and shows Skip.
    PlayTo(false);
    GameOverPopupView* popup = GameOver();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->ContinueButton()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->SkipButton()->GetGameObject().ActiveSelf());

    // Skip: the video pays and the next level comes in a new play screen with a fresh count.
    IState* ended = Current();
    Tap(popup->SkipButton());
    ASSERT_NE(In<HUDPlayState>(), nullptr);
    EXPECT_NE(Current(), ended);
    EXPECT_EQ(Play()->ContinueCount(), 0);
    EXPECT_EQ(PlayerData::Level().Data()->ID, 8);
    EXPECT_TRUE(Manager->IsPlaying());
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
}

TEST_F(PlayScreenLevelEnd, AWinWithAPictureSetShowsItsUnlockedPopupFirst) {
    InstallWin(15); // level 15 unlocks a picture set
    PlayFromTheMenu();
    PlayTo(true);
    ASSERT_NE(Completed.back().EarnedImageSet, nullptr);
    auto* unlocked = dynamic_cast<UnlockedAssetPopupView*>(TopPopup());
    ASSERT_NE(unlocked, nullptr);
    // The play state keeps a pointer to the popup while it is up and drops it on closing, as the
    // null check further down shows.
    EXPECT_EQ(Play()->UnlockedPopup(), unlocked);
    EXPECT_EQ(Success(), nullptr);

    Tap(unlocked->CloseButton());
    // The close and the popup that follows it need a frame to take effect.
    RunFrames(1);
    ASSERT_NE(Success(), nullptr) << "the success popup follows";
    EXPECT_EQ(Play()->UnlockedPopup(), nullptr);
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 1u);
}

TEST_F(PlayScreenLevelEnd, CustomizingTheUnlockedSetOpensTheChooserAndThenTheSuccessPopup) {
    InstallWin(15);
    PlayFromTheMenu();
    PlayTo(true);
    auto* unlocked = dynamic_cast<UnlockedAssetPopupView*>(TopPopup());
    ASSERT_NE(unlocked, nullptr);
    ASSERT_NE(unlocked->CustomizeButton(), nullptr);
    Tap(unlocked->CustomizeButton());
    // The chooser takes the unlocked popup's place instead of lying on it, so the stack still
    // holds one popup. Success waits until the chooser is closed as well.
    auto* chooser = dynamic_cast<ChooseImagesPopupView*>(TopPopup());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 1u) << "the unlocked popup made way";
    EXPECT_TRUE(Scene.Popups->IsGlassClosing()) << "the chooser closes on a tap outside";
    RunSeconds(1);
    Tap(chooser->CloseButton());
    RunFrames(1);
    EXPECT_NE(Success(), nullptr);
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 1u);
}

TEST_F(PlayScreenLevelEnd, AFullChestOpensIntoTheRewardsPopup) {
    InstallWin();
    // One key short of a full chest: if the total were 10, the chest would start at 9 and the key
    // won in this level would make it 10. That arms the treasure button once the bar has brought
    // the key.
    PlayerData::GameData().SetKeyCount(GameConfiguration::Instance().TotalNumberOfKeys() - 1);
    PlayFromTheMenu();
    PlayTo(true);
    ASSERT_TRUE(Completed.back().EarnedRewards.contains(LevelRewardType::Key)) << "the level's key was won";
    SuccessPopupView* popup = Success();
    ASSERT_NE(popup, nullptr);
    FillTheBar();
    ASSERT_EQ(popup->TreasureButton()->KeyCount(), GameConfiguration::Instance().TotalNumberOfKeys());
    ASSERT_TRUE(popup->TreasureButton()->Armed());
    int opened = 0;
    popup->TreasureButton()->Click.Add([&] { ++opened; });
    Tap(popup->TreasureButton());
    ASSERT_EQ(opened, 1);
    auto* reward = dynamic_cast<EarnItemPopupView*>(TopPopup());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(Play()->TreasurePopup(), reward);
    // The keys are spent when the chest opens, not when the rewards popup closes, and the button
    // under the popup already shows 0.
    EXPECT_EQ(Manager->KeyCount(), 0) << "the chest spent the keys";
    EXPECT_EQ(popup->TreasureButton()->KeyCount(), 0);
    Tap(reward->CloseButton());
    RunFrames(1);
    EXPECT_EQ(Play()->TreasurePopup(), nullptr);
    // The same object as before, so the success popup stayed on the stack under the rewards and
    // was not built again.
    EXPECT_EQ(Success(), popup) << "back on the success popup";
}

} // namespace
