// The settings popup opened from the menu and the pause screen: its switches show the stored
// settings, a switch writes its setting at once into the stored record, the version line, the
// admin row only in admin mode, the remove-ads row gone after a purchase, and the chooser on top.
#include "engine/store/PreferenceStore.h"
#include "engine/system/SystemInfo.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "framework/messaging/PurchasedMessage.h"
#include "game/hud/chooser/ChooseImagesPopupView.h"
#include "game/hud/popups/SettingsPopupView.h"
#include "game/hud/screens/HUDMenuPauseState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayHUD.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

class SettingsPopup : public Testing::HudFixture {
protected:
    SettingsPopupView* Open() {
        Tap(Scene.Menu->SettingsButton());
        RunFrames(3); // taps land on the popup while it still grows
        auto popups = Scene.Popups->GetPopups();
        return popups.empty() ? nullptr : dynamic_cast<SettingsPopupView*>(popups.front());
    }
    void CloseWithItsButton(SettingsPopupView* popup) {
        Tap(popup->CloseButton());
        RunFrames(1);
    }
    // What the store holds, read afresh.
    static SettingsPrefsData& Stored() {
        PlayerData::ResetForTests();
        return PlayerData::SettingsData();
    }
};

struct SwitchCase {
    const char* Name;
    Engine::Toggle* (SettingsPopupView::*Toggle)() const;
    bool (SettingsPrefsData::*Flag)() const;
};

TEST_F(SettingsPopup, EachSwitchShowsAndStoresItsSetting) {
    const SwitchCase cases[] = {
        {"music", &SettingsPopupView::MuteBackgroundToggle, &SettingsPrefsData::MuteMaster},
        {"effects", &SettingsPopupView::MuteSfxToggle, &SettingsPrefsData::MuteSfx},
        {"vibration", &SettingsPopupView::VibrationToggle, &SettingsPrefsData::Vibration},
    };
    StartHud();
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SettingsPopupView* popup = Open();
        ASSERT_NE(popup, nullptr);
        Engine::Toggle* toggle = (popup->*c.Toggle)();
        EXPECT_FALSE(toggle->IsOn());
        Tap(toggle);
        EXPECT_TRUE(toggle->IsOn());
        EXPECT_TRUE((Stored().*c.Flag)());
        // One picture at a time: the "off" picture while on.
        EXPECT_FALSE(toggle->TargetGraphic()->Enabled());
        CloseWithItsButton(popup);
        EXPECT_TRUE(Scene.Popups->GetPopups().empty());

        popup = Open();
        EXPECT_TRUE(((popup->*c.Toggle)())->IsOn()) << "the reopened popup shows the stored setting";
        Tap((popup->*c.Toggle)());
        EXPECT_FALSE((Stored().*c.Flag)());
        CloseWithItsButton(popup);
    }
}

TEST_F(SettingsPopup, ShowsTheVersionAndTheAdminRowOnlyInAdminMode) {
    StartHud();
    SettingsPopupView* popup = Open();
    EXPECT_EQ(popup->VersionText()->GetText(), "v " + std::string(Engine::SystemInfo::Version()));
    EXPECT_FALSE(popup->AdminPanelButton()->GetGameObject().Parent()->ActiveSelf());
    CloseWithItsButton(popup);
    Game.Admin = true;
    popup = Open();
    EXPECT_TRUE(popup->AdminPanelButton()->GetGameObject().Parent()->ActiveSelf());
}

TEST_F(SettingsPopup, APurchaseTakesTheRemoveAdsRowAway) {
    StartHud();
    SettingsPopupView* popup = Open();
    EXPECT_TRUE(popup->RemoveAdsButton()->GetGameObject().Parent()->ActiveSelf());
    PurchaseAggregator::Instance().Publish(PurchasedMessage{});
    RunFrames(2);
    EXPECT_FALSE(popup->RemoveAdsButton()->GetGameObject().Parent()->ActiveSelf());
}

TEST_F(SettingsPopup, ChooserOpensOnTopAndATapOutsideClosesOnlyTheSettings) {
    StartHud();
    SettingsPopupView* popup = Open();
    Tap(popup->ChooseImagesButton());
    auto popups = Scene.Popups->GetPopups();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_NE(dynamic_cast<ChooseImagesPopupView*>(popups.front()), nullptr);
    // The chooser is not closed from outside; its close button closes it.
    Tap(Scene.Menu->PlayButton());
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 2u);
    Tap(dynamic_cast<ChooseImagesPopupView*>(popups.front())->CloseButton());
    RunFrames(1);
    ASSERT_EQ(Scene.Popups->GetPopups().size(), 1u);
    // The settings popup is: a tap on the dimmed menu beside it closes it, and presses nothing
    // beneath (no how-to-play popup follows).
    RunSeconds(0.3f);
    Tap(Scene.Menu->HowToPlayButton());
    RunFrames(1);
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
    EXPECT_EQ(Game.Calls, std::vector<std::string>{"Prepare"});
}

TEST_F(SettingsPopup, OpensOverThePauseScreenToo) {
    StartHud();
    Tap(Scene.Menu->PlayButton());
    Tap(Scene.Play->PauseButton());
    SettingsPopupView* popup = Open();
    ASSERT_NE(popup, nullptr);
    Tap(popup->VibrationToggle());
    EXPECT_TRUE(Stored().Vibration());
}

} // namespace
