// The play screen's booster bar over the real level controller: one button per booster the level
// offers with its stock on the badge, a press running the booster and the badge following the
// stock, an empty stock answered by the out-of-stock offer over the paused level, the bar emptied
// by the pause screen and filled again on resume, and a button whose template is missing.
#include "engine/core/Templates.h"
#include "game/hud/boosterbar/BoosterBadge.h"
#include "game/hud/boosterbar/BoosterButton.h"
#include "game/hud/boosterbar/BoosterButtons.h"
#include "game/hud/boosterbar/ExtraClosedPopupView.h"
#include "game/hud/boosterbar/HammerBoosterPopupView.h"
#include "game/hud/screens/HUDMenuState.h"
#include "game/hud/screens/HUDPauseState.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/hud/screens/HUDResumeState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/play/boosters/BoosterData.h"
#include "tests/game/hud/GameHudFixture.h"

namespace {

using namespace Vesk::Quillo;

class PlayScreenBoosters : public Testing::GameHudFixture {
protected:
    void SetUp() override {
        GameHudFixture::SetUp();
        Install({.ID = 7, .Steps = 12, .Rewards = std::nullopt});
        PlayerData::Level().Data()->Boosters =
            std::vector<BoosterType>{BoosterType::Shuffle, BoosterType::Hammer, BoosterType::RemoveSameItems,
                                     BoosterType::ChangeImages};
        SetStock<ShuffleBooster>(2);
        SetStock<HammerBooster>(0);
        SetStock<RemoveSameItemsBooster>(5);
        SetStock<ChangeImagesBooster>(1);
    }

    template <class T> static void SetStock(int32_t stock) {
        BoosterData::AddBoosterCount<T>(stock - BoosterData::GetBoosterCount<T>());
    }

    void PlayFromTheMenu() {
        StartGame();
        Tap(Scene.Menu->PlayButton());
        ASSERT_NE(In<HUDPlayState>(), nullptr);
        SettleLevel();
    }

    BoosterButtons* Bar() { return Scene.Play->BoosterButtons(); }
    template <class T> BoosterButton<>* ButtonOf() {
        return Bar()->GetButton(GetBoosterAttribute<BoosterButtonAttribute>(typeid(T))->Type);
    }
    template <class T> std::string Badge() { return ButtonOf<T>()->Badge()->Text()->GetText(); }
    size_t ButtonCount() { return Bar()->GetGameObject().GetComponentsInChildren<IBoosterButton>().size(); }
};

TEST_F(PlayScreenBoosters, TheBarHoldsOneButtonPerOfferedBoosterWithItsStock) {
    PlayFromTheMenu();
    EXPECT_EQ(ButtonCount(), Manager->Boosters().size());
    ASSERT_NE(ButtonOf<HammerBooster>(), nullptr);
    EXPECT_EQ(Badge<ShuffleBooster>(), "2");
    EXPECT_EQ(Badge<HammerBooster>(), "+") << "an empty stock offers more";
    EXPECT_EQ(Badge<RemoveSameItemsBooster>(), "5");
    EXPECT_EQ(Badge<ChangeImagesBooster>(), "1");
}

TEST_F(PlayScreenBoosters, APressRunsTheBoosterAndTheBadgeFollowsTheStock) {
    PlayFromTheMenu();
    Tap(ButtonOf<ShuffleBooster>());
    EXPECT_EQ(BoosterData::GetBoosterCount<ShuffleBooster>(), 1) << "the shuffle ran";
    ASSERT_TRUE(Settle());
    RunFrames(2); // the inventory's news arrive on a later frame
    EXPECT_EQ(Badge<ShuffleBooster>(), "1");
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
}

TEST_F(PlayScreenBoosters, AnEmptyStockIsAnsweredByTheOfferOverThePausedLevel) {
    PlayFromTheMenu();
    Tap(ButtonOf<HammerBooster>());
    auto* offer = dynamic_cast<HammerBoosterPopupView*>(TopPopup());
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(Manager->IsPaused());
    EXPECT_NE(In<HUDPlayState>(), nullptr) << "the offer opens over the play screen";

    // A video pays one hammer, used at once; the offer closes and the level goes on.
    Tap(offer->RewardButton());
    RunFrames(2);
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
    EXPECT_FALSE(Manager->IsPaused());
    EXPECT_EQ(BoosterData::GetBoosterCount<HammerBooster>(), 0) << "the one hammer was used";
}

TEST_F(PlayScreenBoosters, ClosingTheOfferResumesTheLevel) {
    PlayFromTheMenu();
    Tap(ButtonOf<HammerBooster>());
    auto* offer = dynamic_cast<ExtraClosedPopupView*>(TopPopup());
    ASSERT_NE(offer, nullptr);
    Tap(offer->CloseButton());
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
    EXPECT_FALSE(Manager->IsPaused());
    EXPECT_NE(In<HUDPlayState>(), nullptr);
}

TEST_F(PlayScreenBoosters, ThePauseScreenEmptiesTheBarAndResumeFillsItAgain) {
    PlayFromTheMenu();
    Tap(Scene.Play->PauseButton());
    ASSERT_NE(In<HUDPauseState>(), nullptr);
    RunFrames(1); // the cleared buttons go at the end of the frame
    EXPECT_EQ(ButtonCount(), 0u);
    SetStock<HammerBooster>(4); // bought in the shop while paused
    Tap(Scene.Menu->ResumeButton());
    ASSERT_NE(In<HUDResumeState>(), nullptr);
    EXPECT_EQ(ButtonCount(), Manager->Boosters().size());
    EXPECT_EQ(Badge<HammerBooster>(), "4");
}

TEST_F(PlayScreenBoosters, ABoosterThatNamesNoButtonGetsNoneSilently) {
    PlayerData::Level().Data()->Boosters =
        std::vector<BoosterType>{BoosterType::Shuffle, BoosterType::RemoveTopItems};
    Testing::LogCapture log;
    PlayFromTheMenu();
    EXPECT_EQ(ButtonCount(), 1u);
    EXPECT_NE(ButtonOf<ShuffleBooster>(), nullptr);
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty()) << ::testing::PrintToString(log.Lines());
}

// Templates are registered once per process, so the missing one is taken away in a child process.
TEST_F(PlayScreenBoosters, AButtonWithoutATemplateIsReportedAndTheOthersComeUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartGame(); // the HUD registers the bar's templates
            Engine::Templates::Unregister("HammerBoosterButton");
            Testing::LogCapture log;
            Tap(Scene.Menu->PlayButton());
            const bool reported = log.Contains("HammerBoosterButton could not be created.");
            const bool othersUp =
                ButtonCount() == Manager->Boosters().size() - 1 && ButtonOf<ShuffleBooster>();
            std::_Exit(reported && othersUp && !ButtonOf<HammerBooster>() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
