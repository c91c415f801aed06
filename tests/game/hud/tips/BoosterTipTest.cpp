// The booster tips over a real level with the play screen running: the button is lifted and
// glows while the timers stand still, only its press ends the tip, and a button that goes first
// (the pause screen clears the bar) ends it unshown.
#include "game/hud/boosterbar/HammerBoosterButton.h"
#include "game/hud/screens/HUDPauseState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/tips/BoosterTutorialAttribute.h"
#include "game/hud/tips/BoosterTutorialGlow.h"
#include "game/play/boosters/HammerBooster.h"
#include "tests/game/hud/tips/TipsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace TipTesting;

class BoosterTipTest : public TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        BoosterData::AddBoosterCount<HammerBooster>(3); // a press runs the hammer, no offer opens
    }
    BoosterTutorialAttribute* Running() const {
        return dynamic_cast<BoosterTutorialAttribute*>(Tips->Current());
    }
    HammerBoosterButton* Hammer() const { return Engine::World::FindObjectOfType<HammerBoosterButton>(); }
};

const std::vector<std::string> TileBlockBoard{
    ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "a b ab . c",
};

TEST_F(BoosterTipTest, TheHammerTipRunsFirstAndTheTileBlockTipFollowsThePressOfItsButton) {
    InstallBoard(TileBlockBoard, {BoosterType::Hammer});
    BuildGame();
    PlayFromTheMenu();
    ASSERT_EQ(CurrentType(), "HammerBoosterButton") << "queued when the level was created";
    HammerBoosterButton* button = Hammer();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Vesk::TimerManager::Paused());
    EXPECT_EQ(button->SortingOrder(), BoosterTutorialAttribute::TipOrder);
    EXPECT_TRUE(button->GetComponent<Engine::Canvas>()->OverrideSorting());
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_NEAR(Bubble()->Arrow()->GetTransform().Position().x, button->GetTransform().Position().x, 1e-3f);
    BoosterTutorialGlow* glow = Running()->Glow();
    ASSERT_NE(glow, nullptr);
    const auto corners = button->RectTransform()->GetWorldCorners();
    // Its scale is the button's height in the space it stands in (the canvas's).
    const float unit = glow->GetTransform().Parent()->LossyScale().y;
    EXPECT_NEAR(glow->GetTransform().LocalScale().x, std::fabs(corners[0].y - corners[1].y) / unit, 1e-2f);
    EXPECT_NEAR(glow->GetTransform().Position().y, button->GetTransform().Position().y, 1e-4f);
    EXPECT_NEAR(glow->GetTransform().Position().x, button->GetTransform().Position().x, 1e-4f);

    // A tap on the bubble only puts the bubble away: the tip waits for the button.
    DismissBubble();
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_EQ(CurrentType(), "HammerBoosterButton");
    EXPECT_TRUE(Vesk::TimerManager::Paused());
    EXPECT_FALSE(Recorded("HammerBoosterButton"));
    // Its glow goes by itself after three fades.
    Engine::Ref<BoosterTutorialGlow> held(glow);
    RunSeconds(3.6f);
    EXPECT_FALSE(held);
    EXPECT_EQ(CurrentType(), "HammerBoosterButton");

    Tap(button);
    EXPECT_TRUE(Recorded("HammerBoosterButton"));
    EXPECT_FALSE(Vesk::TimerManager::Paused());
    EXPECT_FALSE(button->GetComponent<Engine::Canvas>()->OverrideSorting());
    EXPECT_EQ(BoosterData::GetBoosterCount<HammerBooster>(), 2) << "the press ran the hammer as usual";
    EXPECT_EQ(Ended, std::vector<std::string>{"HammerBoosterButton"});
    EXPECT_EQ(CurrentType(), "DefaultItem") << "the next tip runs at once";
    EXPECT_NE(Bubble(), nullptr);
}

TEST_F(BoosterTipTest, ABoosterTipWithoutItsButtonOnTheScreenEndsUnshown) {
    InstallBoard(TileBlockBoard, {BoosterType::Hammer});
    BuildScene(); // no play screen fills the bar
    StartLevel();
    EXPECT_EQ(Ended, std::vector<std::string>{"HammerBoosterButton"});
    EXPECT_EQ(CurrentType(), "DefaultItem");
    EXPECT_FALSE(Vesk::TimerManager::Paused());
    EXPECT_FALSE(Recorded("HammerBoosterButton"));
}

TEST_F(BoosterTipTest, ABoosterTipWhoseButtonThePauseScreenClearedEndsUnshownAndTheTipsGoOnAfterIt) {
    InstallBoard(TileBlockBoard, {BoosterType::Hammer});
    BuildGame();
    PlayFromTheMenu();
    ASSERT_EQ(CurrentType(), "HammerBoosterButton");
    DismissBubble();
    Engine::Ref<BoosterTutorialGlow> glow(Running()->Glow());
    Tap(Scene.Play->PauseButton());
    ASSERT_NE(In<HUDPauseState>(), nullptr);
    EXPECT_EQ(Hammer(), nullptr) << "the play screen cleared its bar";
    EXPECT_EQ(Tips->Current(), nullptr) << "no longer waiting for a press that cannot come";
    EXPECT_EQ(Ended, std::vector<std::string>{"HammerBoosterButton"});
    EXPECT_FALSE(Recorded("HammerBoosterButton"));
    EXPECT_FALSE(glow);
    EXPECT_TRUE(Vesk::TimerManager::Paused()) << "still paused by the pause";
    RunSeconds(1);
    EXPECT_EQ(Tips->Current(), nullptr) << "no tip shows over the pause screen";

    // Play goes on with the bar filled again: the tile-block tip comes now.
    Tap(Scene.Menu->ResumeButton());
    RunFrames(1);
    EXPECT_FALSE(Vesk::TimerManager::Paused());
    EXPECT_NE(Hammer(), nullptr);
    EXPECT_EQ(CurrentType(), "DefaultItem");
}

} // namespace
