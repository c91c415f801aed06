// The menu, the pause screen and the settings popup drawn headless as the player sees them, saved
// for a look: <build>/test-screenshots/MenuScreen.png, PauseScreen.png, SettingsPopup.png,
// HowToPlayPopup.png and ShopPopup.png.
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/hud/popups/SettingsPopupView.h"
#include "game/hud/screens/HUDMenuPauseState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayHUD.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

// Brings a real screen or popup up through the HUD fixture, lets its animation settle, then saves
// a picture. The pictures are saved before any check on them, so a failed check still leaves an
// image to look at.
class ScreensScreenshot : public Testing::HudFixture {
protected:
    // Samples halfway across but only a fifth of the way along the height: a widget 100 high at y
    // 40 is read at y 60, not 90.
    SDL_Color Centre(Engine::Component* widget) {
        Engine::Rect r = widget->GetComponent<Engine::RectTransform>()->WorldRect();
        return PixelAt({r.x + r.width * 0.5f, r.y + r.height * 0.2f, 0});
    }
    // Every text of the view fits its box at the size it is drawn.
    static void ExpectTextsFit(Engine::GameObject& root) {
        for (Engine::Text* text : root.GetComponentsInChildren<Engine::Text>()) {
            if (text->GetText().empty()) continue;
            EXPECT_EQ(text->Lines().size(), 1u) << text->GetText();
            // A text may shrink to half its set size at most: one set to 40 must be shown at 20 or
            // more.
            EXPECT_GE(text->ShownFontSize(), text->FontSize() * 0.5f) << text->GetText();
        }
    }
};

TEST_F(ScreensScreenshot, Menu) {
    // Seeded before the HUD starts, so any random pick made during start-up repeats from run to
    // run.
    Engine::Random::SeedForTests(7);
    StartHud();
    RunFrames(20); // Play's pop to 1.1 settles
    SaveScreenshot("MenuScreen");
    EXPECT_FALSE(Scene.Menu->MenuText()->GetText().empty());
    ExpectTextsFit(Scene.Menu->GetGameObject());
    SDL_Color play = Centre(Scene.Menu->PlayButton());
    EXPECT_GT(play.g, play.r + 40); // the green Play button
    EXPECT_NEAR(Scene.Menu->PlayButton()->GetTransform().LocalScale().x, MenuHUD::HighlightScale, 0.01f);
}

TEST_F(ScreensScreenshot, Pause) {
    // Set before the start, because the daily gift checked below is hidden without a subscription.
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    StartHud();
    // Pause is reached through play, since the menu has no direct change to it.
    Tap(Scene.Menu->PlayButton());
    Tap(Scene.Play->PauseButton());
    RunFrames(20);
    SaveScreenshot("PauseScreen");
    SDL_Color restart = Centre(Scene.Menu->RestartButton());
    EXPECT_GT(restart.r, restart.b + 60); // orange
    EXPECT_TRUE(Scene.Menu->DailyCollectButton()->GetGameObject().ActiveSelf());
    ExpectTextsFit(Scene.Menu->GetGameObject());
}

TEST_F(ScreensScreenshot, Settings) {
    PlayerData::SettingsData().SetMuteSfx(true);
    StartHud();
    Tap(Scene.Menu->SettingsButton());
    RunSeconds(0.6f);
    SaveScreenshot("SettingsPopup");
    // The front of the list is the popup on top.
    auto* popup = dynamic_cast<SettingsPopupView*>(Scene.Popups->GetPopups().front());
    ASSERT_NE(popup, nullptr);
    ExpectTextsFit(popup->GetGameObject());
    EXPECT_NEAR(popup->GetTransform().LocalScale().x, 1, 0.01f);
}

} // namespace

TEST_F(ScreensScreenshot, HowToPlayAndShop) {
    StartHud();
    Tap(Scene.Menu->HowToPlayButton());
    RunSeconds(0.6f);
    SaveScreenshot("HowToPlayPopup");
    // Closed first, as a tap beside an open popup does not reach the menu buttons beneath.
    Scene.Popups->Close();
    Tap(Scene.Menu->ShopButton());
    RunSeconds(0.6f);
    SaveScreenshot("ShopPopup");
}
