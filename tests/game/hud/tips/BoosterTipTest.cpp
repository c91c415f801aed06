// The booster tips over a real level with the booster bar filled for it: the button is lifted and
// glows while the timers stand still, only its press ends the tip, and a button that goes first
// ends it unshown.
#include "game/hud/boosterbar/HammerBoosterButton.h"
#include "game/hud/tips/BoosterTutorialAttribute.h"
#include "game/hud/tips/BoosterTutorialGlow.h"
#include "tests/game/hud/tips/TipsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace TipTesting;

class BoosterTipTest : public TipsFixture {
protected:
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
    BuildScene();
    StartLevel();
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
    EXPECT_NEAR(glow->GetTransform().LocalScale().x, std::fabs(corners[0].y - corners[1].y), 1e-4f);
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

    TapWidget(button);
    EXPECT_TRUE(Recorded("HammerBoosterButton"));
    EXPECT_FALSE(Vesk::TimerManager::Paused());
    EXPECT_FALSE(button->GetComponent<Engine::Canvas>()->OverrideSorting());
    EXPECT_EQ(Ended, std::vector<std::string>{"HammerBoosterButton"});
    EXPECT_EQ(CurrentType(), "DefaultItem") << "the next tip runs at once";
    EXPECT_NE(Bubble(), nullptr);
}

TEST_F(BoosterTipTest, ABoosterTipWithoutItsButtonOnTheScreenEndsUnshown) {
    InstallBoard(TileBlockBoard, {BoosterType::Hammer});
    BuildScene();
    Manager->LevelCreated().Add([this] { Bar->Clear(); }); // a play screen that shows no bar
    StartLevel();
    EXPECT_EQ(Ended, std::vector<std::string>{"HammerBoosterButton"});
    EXPECT_EQ(CurrentType(), "DefaultItem");
    EXPECT_FALSE(Vesk::TimerManager::Paused());
    EXPECT_FALSE(Recorded("HammerBoosterButton"));
}

TEST_F(BoosterTipTest, ABoosterTipWhoseButtonAPauseClearedEndsUnshownAndTheTipsGoOnAfterThePause) {
    InstallBoard(TileBlockBoard, {BoosterType::Hammer});
    BuildScene();
    StartLevel();
    ASSERT_EQ(CurrentType(), "HammerBoosterButton");
    DismissBubble();
    Engine::Ref<BoosterTutorialGlow> glow(Running()->Glow());
    // The pause screen takes over: the game pauses and the play screen clears its bar.
    ASSERT_TRUE(Manager->Pause());
    Bar->Clear();
    RunFrames(1);
    EXPECT_EQ(Tips->Current(), nullptr) << "no longer waiting for a press that cannot come";
    EXPECT_EQ(Ended, std::vector<std::string>{"HammerBoosterButton"});
    EXPECT_FALSE(Recorded("HammerBoosterButton"));
    EXPECT_FALSE(glow);
    EXPECT_TRUE(Vesk::TimerManager::Paused()) << "still paused by the pause";
    RunSeconds(1);
    EXPECT_EQ(Tips->Current(), nullptr) << "no tip shows over the pause";

    // Play goes on with a new bar: the tile-block tip comes now; the hammer's is met again later.
    Manager->Resume();
    FillBar();
    RunFrames(1);
    EXPECT_FALSE(Vesk::TimerManager::Paused());
    EXPECT_EQ(CurrentType(), "DefaultItem");
}

} // namespace
