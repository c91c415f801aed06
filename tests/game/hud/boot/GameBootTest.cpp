// The game's start as the program makes it, on the packaged data and a store of the test's own:
// the boot scene hands over to the game scene after one frame with the run set up, the first
// screen comes on the fourth frame of the game scene, and the keys and the window reach the
// screens (Escape closes the popup on top or pauses a level in play; leaving the window pauses).
#include "game/hud/boot/GameBoot.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/system/SystemInfo.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/CoroutineManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/board/items/ItemPictures.h"
#include "game/board/layout/LayoutSettings.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/hud/boot/MainManager.h"
#include "game/hud/boot/ScreenKeys.h"
#include "game/hud/popups/SettingsPopupView.h"
#include "game/hud/screens/HUDMenuState.h"
#include "game/hud/screens/HUDPauseState.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/Wrapper.h"
#include "game/play/controller/GameManager.h"
#include "game/play/controller/GameScene.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace Vesk::Quillo;

class GameBootTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::SceneManager::ClearBuildList();
        _store.emplace();
        GameConfiguration::ResetForTests();
        PlayerData::ResetForTests();
        ChooseImageManager::ResetForTests();
        ItemPictures::ResetForTests();
        Engine::DisplayOptions options;
        options.Headless = true;
        _display = Engine::Display::Open(options);
        ASSERT_NE(_display, nullptr);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Engine::SceneManager::ClearBuildList();
        Vesk::CoroutineManager::ResetForTests();
        LayoutSettings::ResetForTests();
        ItemPictures::ResetForTests();
        ChooseImageManager::ResetForTests();
        PlayerData::ResetForTests();
        GameConfiguration::ResetForTests();
        _display.reset();
        _store.reset();
    }

    // The boot scene and its first frame; the game scene is built at its end.
    void Boot() {
        GameBoot::Start();
        RunFrames(1);
    }
    // Past the tutorial, so that the menu comes first.
    void BootIntoTheMenu() {
        PlayerData::LoadLevel(3);
        Boot();
        RunFrames(Wrapper::StartFrames);
        ASSERT_TRUE(In<HUDMenuState>());
    }
    void BootIntoALevel() {
        BootIntoTheMenu();
        Tap(Find<MenuHUD>()->PlayButton());
        ASSERT_TRUE(In<HUDPlayState>());
        GameManager* game = Find<GameManager>();
        // Paused only where the board takes input: once the first rows have settled.
        for (int i = 0;
             i < 600 && !(game->Mode() && game->Mode()->Interactable() && !game->Mode()->IsRunning()); ++i)
            RunFrames(1);
    }

    template <class T> static T* Find() { return Engine::World::FindObjectOfType<T>(true); }
    static IState* Current() {
        Wrapper* wrapper = Find<Wrapper>();
        return wrapper && wrapper->HUD() ? wrapper->HUD()->State() : nullptr;
    }
    template <class S> static bool In() { return dynamic_cast<S*>(Current()) != nullptr; }
    static size_t PopupCount() { return Vesk::UI::PopupManager::Instance()->GetPopups().size(); }

    void Tap(Engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        Engine::Rect r = widget->GetComponent<Engine::RectTransform>()->WorldRect();
        Engine::Vector3 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0);
        Engine::Input::InjectPointerDownAtWorld(centre);
        RunFrames(1);
        Engine::Input::InjectPointerUpAtWorld(centre);
        RunFrames(2);
    }

    std::optional<Testing::TempPrefsStore> _store;
    std::unique_ptr<Engine::Display> _display;
};

TEST_F(GameBootTest, TheBootSceneSetsTheRunUpAndHandsOverToTheGameSceneAfterOneFrame) {
    Engine::Time::SetTargetFrameRate(0);
    GameBoot::Start();
    ASSERT_NE(Engine::SceneManager::ActiveScene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "Boot");
    EXPECT_EQ(Engine::Time::TargetFrameRate(), MainManager::TargetFrameRate);
    const auto& terms = Vesk::Localization::LocalizationManager::Terms();
    EXPECT_EQ(terms.CurrentLanguage(), Vesk::Localization::LocalizationManager::LanguageFor(
                                           Engine::SystemInfo::Language(), terms.GetData()));
    EXPECT_EQ(Find<GameManager>(), nullptr) << "the game scene waits for the boot scene's frame";

    RunFrames(1);
    EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), GameScene::Name);
    EXPECT_NE(Find<MainManager>(), nullptr) << "the boot's object lives on through the load";
    EXPECT_NE(Find<GameManager>(), nullptr);
    EXPECT_EQ(Engine::World::FindObjectsOfType<MainManager>(true).size(), 1u);
}

// The service locator waits three frames of the game scene: the level controller has set itself
// up by then; the menu of a player past the tutorial begins on the fourth, building no level.
TEST_F(GameBootTest, TheFirstScreenBeginsOnTheGameScenesFourthFrame) {
    PlayerData::LoadLevel(3);
    Boot();
    for (int frame = 1; frame < Wrapper::StartFrames; ++frame) {
        RunFrames(1);
        EXPECT_EQ(Find<Wrapper>()->HUD(), nullptr) << "frame " << frame;
    }
    RunFrames(1);
    EXPECT_TRUE(In<HUDMenuState>());
    EXPECT_FALSE(Find<GameManager>()->IsPlaying());
    EXPECT_TRUE(Find<MenuHUD>()->PlayButton()->IsInteractable());
}

TEST_F(GameBootTest, PlayOnTheMenuStartsTheCurrentLevel) {
    BootIntoALevel();
    EXPECT_TRUE(Find<GameManager>()->IsPlaying());
    EXPECT_EQ(PlayerData::Level().Data()->ID, 3);
}

// Escape, a lost focus and a minimised window all pause a level in play as the pause button does.
TEST_F(GameBootTest, EscapeAndLeavingTheWindowPauseALevelInPlay) {
    struct Case {
        const char* Name;
        std::function<void()> Do;
    };
    auto windowEvent = [](Uint8 kind) {
        return [kind] {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = kind;
            Engine::App::EventReceived().Raise(event);
        };
    };
    const Case cases[] = {
        {"Escape", [] { Find<ScreenKeys>()->Back(); }},
        {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
        {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        BootIntoALevel();
        c.Do();
        RunFrames(2);
        EXPECT_TRUE(In<HUDPauseState>());
        EXPECT_TRUE(Find<GameManager>()->IsPaused());
    }
}

TEST_F(GameBootTest, EscapeOnTheMenuChangesNothing) {
    BootIntoTheMenu();
    Find<ScreenKeys>()->Back();
    RunFrames(2);
    EXPECT_TRUE(In<HUDMenuState>());
    EXPECT_EQ(PopupCount(), 0u);
}

// The popup on top closes as its close button would; a popup that offers no way out stays, and
// under an open popup leaving the window pauses nothing (the popup holds the screen already).
TEST_F(GameBootTest, EscapeClosesThePopupOnTopOnlyWhereItOffersAWayOut) {
    BootIntoTheMenu();
    Vesk::UI::PopupManager::Instance()->Show<SettingsPopupView>(false);
    RunFrames(2);
    ASSERT_EQ(PopupCount(), 1u);
    Find<ScreenKeys>()->Back();
    RunFrames(2);
    EXPECT_EQ(PopupCount(), 0u);

    auto* settings = Vesk::UI::PopupManager::Instance()->Show<SettingsPopupView>(false);
    RunFrames(2);
    settings->CloseButton()->GetGameObject().SetActive(false);
    Find<ScreenKeys>()->Back();
    RunFrames(2);
    EXPECT_EQ(PopupCount(), 1u) << "no close button and no closing beside it";
    Find<ScreenKeys>()->Leave();
    RunFrames(2);
    EXPECT_TRUE(In<HUDMenuState>());
}

} // namespace
