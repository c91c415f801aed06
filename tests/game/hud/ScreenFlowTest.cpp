// The screens driven as the player drives them, with clicks on the fixed clock: the menu first,
// Play into a level, Pause and back, Restart, a pause refused by the level, and a level changed
// while paused.
#include "engine/core/GameObject.h"
#include "engine/system/DeviceClock.h"
#include "game/hud/screens/HUDMenuState.h"
#include "game/hud/screens/HUDPauseState.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/hud/screens/HUDResumeState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayHUD.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

// Taps the buttons of the menu and play views and checks which state the HUD is in, which view
// shows and which calls the level has received. A tap reaches the current state, which turns to
// Game for the level and to Rules for ads before the next state takes over. Game.Calls records
// from the HUD's start, so comparing the whole list also rules out extra calls. Most tests call
// StartHud before the first tap, because it brings the HUD to its menu state. Further down, the
// menu's popups and the levels from the admin panel are tested on the same base fixture.
class ScreenFlow : public Testing::HudFixture {
protected:
    using Calls = std::vector<std::string>;
};

// Builds the scene and the wrapper by hand instead of calling StartHud, so that the frames before
// the HUD exists can be checked too.
TEST_F(ScreenFlow, MenuStartsThreeFramesInWithEveryViewHiddenBefore) {
    Scene = HudScene::Build([] { return true; });
    EXPECT_FALSE(Scene.Menu->Visibility());
    EXPECT_FALSE(Scene.Play->Visibility());
    // The empty factory supplies no tutorial state, which is why the menu can come first below
    // although IsTutorial is true.
    HudWrapper = Engine::GameObject::Create("Wrapper")->AddComponent<Wrapper>(
        Game, Rules, Wrapper::TutorialStateFactory{});
    // The scene's first frame is the one it is made in; three more pass before the HUD starts.
    RunFrames(Wrapper::StartFrames - 1);
    // One frame short of StartFrames there is neither a HUD nor a call to the level; the single
    // frame that follows brings both.
    EXPECT_EQ(HudWrapper->HUD(), nullptr);
    EXPECT_TRUE(Game.Calls.empty());
    RunFrames(1);
    ASSERT_TRUE(IsIn<HUDMenuState>());
    EXPECT_TRUE(Scene.Menu->Visibility());
    EXPECT_FALSE(Scene.Play->Visibility());
    EXPECT_EQ(Game.Calls, Calls{"Prepare"});
    // A fresh player is at the tutorial level; without a tutorial screen the menu is first.
    EXPECT_TRUE(PlayerData::IsTutorial());
    EXPECT_TRUE(Scene.Menu->PlayButton()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Scene.Menu->ResumeButton()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Scene.Menu->RestartButton()->GetGameObject().ActiveSelf());
}

// Menu and pause share one view and differ in its buttons: Play gives way to Resume and Restart.
// Resuming passes through an ad request and then calls Resume on the level, not a second Play.
TEST_F(ScreenFlow, PlayPauseResume) {
    StartHud();
    Tap(Scene.Menu->PlayButton());
    ASSERT_TRUE(IsIn<HUDPlayState>());
    EXPECT_TRUE(Scene.Play->Visibility());
    EXPECT_FALSE(Scene.Menu->Visibility());

    Tap(Scene.Play->PauseButton());
    ASSERT_TRUE(IsIn<HUDPauseState>());
    EXPECT_TRUE(Scene.Menu->Visibility());
    EXPECT_FALSE(Scene.Play->Visibility());
    EXPECT_FALSE(Scene.Menu->PlayButton()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Scene.Menu->ResumeButton()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Scene.Menu->RestartButton()->GetGameObject().ActiveSelf());

    Tap(Scene.Menu->ResumeButton());
    ASSERT_TRUE(IsIn<HUDResumeState>());
    // The tag shows that the ad was asked for by the pause screen's resume. With HoldAds unset the
    // request is over at once, so the state has already changed here.
    EXPECT_EQ(Rules.Tags, std::vector<std::string>{std::string(HUDPauseState::ResumeAdTag)});
    EXPECT_EQ(Game.Calls, (Calls{"Prepare", "Play", "Pause", "Resume"}));
    EXPECT_TRUE(Scene.Play->Visibility());

    // The resumed level pauses again like any other.
    Tap(Scene.Play->PauseButton());
    EXPECT_TRUE(IsIn<HUDPauseState>());
}

// Restart starts the level with Play instead of Resume, in a fresh state, and asks for no ad,
// hence the empty tags.
TEST_F(ScreenFlow, RestartFromPausePlaysAgainInANewPlayState) {
    StartHud();
    Tap(Scene.Menu->PlayButton());
    IState* first = Current();
    Tap(Scene.Play->PauseButton());
    Tap(Scene.Menu->RestartButton());
    ASSERT_TRUE(IsIn<HUDPlayState>());
    EXPECT_NE(Current(), first);
    EXPECT_EQ(Game.Calls, (Calls{"Prepare", "Play", "Pause", "Play"}));
    EXPECT_TRUE(Rules.Tags.empty());
}

// The level may turn a pause down. The state must then stay as it is, or the menu would cover a
// level that is still running.
TEST_F(ScreenFlow, APauseTheLevelRefusesKeepsThePlayScreen) {
    StartHud();
    Tap(Scene.Menu->PlayButton());
    Game.PauseAllowed = false;
    Tap(Scene.Play->PauseButton());
    EXPECT_TRUE(IsIn<HUDPlayState>());
    EXPECT_TRUE(Scene.Play->Visibility());
    EXPECT_EQ(Game.Calls.back(), "Pause refused");
}

// The paused level no longer matches the player's level, so resuming it would bring back the old
// one. The same button therefore has to end in Play.
TEST_F(ScreenFlow, ResumeAfterTheLevelChangedWhilePausedPlaysTheNewLevel) {
    StartHud();
    Tap(Scene.Menu->PlayButton());
    Tap(Scene.Play->PauseButton());
    PlayerData::LoadLevel(7); // as the admin panel does while the pause screen shows
    Tap(Scene.Menu->ResumeButton());
    ASSERT_TRUE(IsIn<HUDPlayState>());
    EXPECT_EQ(Game.Calls.back(), "Play");
}

// HoldAds keeps the request open, which gives the second press a moment to arrive in. The pause
// state has to stay current until the ad ends and must ignore that press, or one ad would be
// followed by two resumes.
TEST_F(ScreenFlow, ResumePressedTwiceWhileItsAdShowsAsksForOneAdAndResumesOnce) {
    StartHud();
    Rules.HoldAds = true;
    Tap(Scene.Menu->PlayButton());
    Tap(Scene.Play->PauseButton());
    Tap(Scene.Menu->ResumeButton());
    Tap(Scene.Menu->ResumeButton()); // pressed again while the first ad still shows
    EXPECT_TRUE(IsIn<HUDPauseState>());
    ASSERT_EQ(Rules.Held.size(), 1u) << "one ad for one resume";

    // A weak pointer watches the state without keeping it alive; a shared one would make the last
    // check fail by itself.
    std::weak_ptr<IState> pause = Current()->weak_from_this();
    Rules.FinishAds();
    EXPECT_TRUE(IsIn<HUDResumeState>());
    EXPECT_EQ(std::count(Game.Calls.begin(), Game.Calls.end(), "Resume"), 1);
    // Once the ad back-end lets go of its requests, the ended pause state goes with them.
    EXPECT_TRUE(pause.expired());
}

TEST_F(ScreenFlow, PressesOnHiddenScreensReachNothing) {
    StartHud();
    // The play view is hidden under the menu: its pause button takes no press.
    Tap(Scene.Play->PauseButton());
    EXPECT_TRUE(IsIn<HUDMenuState>());
    EXPECT_EQ(Game.Calls, Calls{"Prepare"});
}

} // namespace

namespace {

// The button is given as a pointer to the view's getter, not as a button, so the table can be
// written before StartHud. ClosedOutside is the value expected from IsGlassClosing while the popup
// is open.
struct MenuPopupCase {
    const char* Name;
    Engine::Button* (MenuHUD::*Button)() const;
    bool ClosedOutside;
};

class MenuPopups : public Testing::HudFixture {};

TEST_F(MenuPopups, EachButtonOpensItsPopupOverTheMenu) {
    const MenuPopupCase cases[] = {
        {"VIP offer", &MenuHUD::VipButton, true},
        {"how to play", &MenuHUD::HowToPlayButton, true},
        {"shop", &MenuHUD::ShopButton, false},
    };
    StartHud();
    for (const MenuPopupCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The inner parentheses are needed because a call binds tighter than ->*.
        Tap((Scene.Menu->*c.Button)());
        ASSERT_EQ(Scene.Popups->GetPopups().size(), 1u);
        EXPECT_EQ(Scene.Popups->IsGlassClosing(), c.ClosedOutside);
        // Closing the popup and running a frame empties the list, so the next case can again
        // expect exactly one popup.
        Scene.Popups->Close();
        RunFrames(1);
    }
    EXPECT_TRUE(IsIn<HUDMenuState>());
    EXPECT_EQ(Game.Calls, std::vector<std::string>{"Prepare"});
}

// The menu state keeps a pointer to the open shop. Closing the shop by its own button has to clear
// that pointer as well as the popup list, or the state would hold on to a popup that is gone.
TEST_F(MenuPopups, TheShopIsKeptUntilItCloses) {
    StartHud();
    Tap(Scene.Menu->ShopButton());
    auto* state = dynamic_cast<HUDMenuPauseState*>(Current());
    ASSERT_NE(state->ShopPopup(), nullptr);
    Tap(state->ShopPopup()->CloseButton());
    EXPECT_EQ(state->ShopPopup(), nullptr);
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
}

// The subscription comes before StartHud so that the menu opens with the gift on show.
TEST_F(MenuPopups, AVipPlayerCollectsTheDailyGiftAndWaitsADay) {
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    StartHud();
    DailyCollectButton* gift = Scene.Menu->DailyCollectButton();
    ASSERT_TRUE(gift->GetGameObject().ActiveSelf());
    EXPECT_FALSE(gift->IsLocked()); // the two dates are the same moment: a fresh purchase
    // Set only after the unlocked check: this is the date from which the wait counts once the gift
    // is taken.
    Game.Daily = std::make_shared<Date>(Engine::DeviceClock::LocalCalendarNow());
    Tap(gift);
    EXPECT_EQ(Game.Calls.back(), "ReceiveDailyReward");
    EXPECT_TRUE(gift->IsLocked());
    // A full day is 24 hours; asking for more than 23 leaves room for the time that passes between
    // the tap and this check.
    EXPECT_GT(gift->TimeLeft(), std::chrono::hours(23));
}

} // namespace

namespace {

class AdminLevels : public Testing::HudFixture {
protected:
    using Calls = std::vector<std::string>;
    // Menu and pause states share this base, so one helper serves both. It gives null in any other
    // state, so it may only be used while one of these two is current.
    HUDMenuPauseState* MenuOrPause() { return dynamic_cast<HUDMenuPauseState*>(Current()); }
};

// A created level replaces the current state with a new menu state, which calls Prepare again.
// From pause this also has to bring back Play and hide Resume, since the paused level is no longer
// the one to go on with.
TEST_F(AdminLevels, AMadeLevelStartsTheMenuAfreshFromTheMenuAndFromPause) {
    StartHud();
    IState* menu = Current();
    MenuOrPause()->OnAdminLevelCreated(std::make_unique<LevelData>());
    ASSERT_TRUE(IsIn<HUDMenuState>());
    EXPECT_NE(Current(), menu);

    Tap(Scene.Menu->PlayButton());
    Tap(Scene.Play->PauseButton());
    MenuOrPause()->OnAdminLevelCreated(std::make_unique<LevelData>());
    ASSERT_TRUE(IsIn<HUDMenuState>());
    EXPECT_TRUE(Scene.Menu->PlayButton()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Scene.Menu->ResumeButton()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Game.Calls,
              (Calls{"Prepare", "CreateLevel", "Prepare", "Play", "Pause", "CreateLevel", "Prepare"}));
}

// Loading differs from creating: the state object stays the same, and LoadLevel is the last call,
// with no Prepare after it.
TEST_F(AdminLevels, ALoadedLevelKeepsTheScreen) {
    StartHud();
    IState* menu = Current();
    MenuOrPause()->OnAdminLevelLoaded(12);
    EXPECT_EQ(Current(), menu);
    EXPECT_EQ(Game.Calls.back(), "LoadLevel");
}

} // namespace
