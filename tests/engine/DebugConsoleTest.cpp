/*
 * Exercises the debug console from its option registry up to real clicks on its drawn window.
 * Options are registered by category and name, and can be pressed directly without a display. The
 * drawing tests instead show the console, run frames so that it lays itself out, and feed it SDL
 * events at the place where an option was drawn. Registration works before the console is started,
 * but showing it and its toggle keys take effect only after Start.
 */
#include "engine/debug/DebugConsole.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::DebugConsole;
using Engine::DebugOptionInfo;
using Engine::DebugOptionKind;

// Zero-initialising the event leaves no stray modifiers or repeat flag; the event type and key
// symbol are the only fields set.
SDL_Event Key(SDL_Keycode key, bool down = true) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the coordinates must go into the member that matches the type.
    // Writing them to the other one would put them at the wrong offsets.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

class DebugConsoleOptions : public Testing::WorldFixture {};

TEST_F(DebugConsoleOptions, RegistryKeepsCategoriesInOrderAndReplacesByName) {
    int presses = 0, replaced = 0;
    DebugConsole::AddButton("Level", "Win", [&] { ++presses; });
    DebugConsole::AddToggle(
        "Ads", "Banner", [] { return true; }, [](bool) {});
    DebugConsole::AddNumber(
        "Level", "Time scale", [] { return 1.f; }, [](float) {}, 0, 4);
    DebugConsole::AddInteger(
        "Ads", "Pacing", [] { return 3; }, [](int) {}, 0, 10);
    // The same category and name replace the earlier entry in place: Win stays first in Level, and
    // only the new callback runs.
    DebugConsole::AddButton("Level", "Win", [&] { ++replaced; });
    // Categories are ordered by first registration and options by order within them, so Time scale
    // moves up beside Win although Banner was added before it.
    const std::vector<DebugOptionInfo> expected{
        {DebugOptionKind::Button, "Level", "Win"},
        {DebugOptionKind::Number, "Level", "Time scale"},
        {DebugOptionKind::Toggle, "Ads", "Banner"},
        {DebugOptionKind::Integer, "Ads", "Pacing"},
    };
    EXPECT_EQ(DebugConsole::Options(), expected);
    EXPECT_TRUE(DebugConsole::Press("Level", "Win"));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(replaced, 1);
    EXPECT_FALSE(DebugConsole::Press("Ads", "Banner")) << "not a button";
    EXPECT_FALSE(DebugConsole::Press("Level", "Lose"));

    EXPECT_TRUE(DebugConsole::Remove("Ads", "Banner"));
    EXPECT_FALSE(DebugConsole::Remove("Ads", "Banner"));
    DebugConsole::RemoveCategory("Level");
    EXPECT_EQ(DebugConsole::Options(),
              (std::vector<DebugOptionInfo>{{DebugOptionKind::Integer, "Ads", "Pacing"}}));
    // The callbacks capture references and pointers into the world, so the registry has to be
    // emptied along with it.
    Engine::World::Reset();
    EXPECT_TRUE(DebugConsole::Options().empty()) << "options point into the objects a reset destroys";
}

TEST_F(DebugConsoleOptions, AThrowingOptionIsLoggedNotFatal) {
    Testing::LogCapture log;
    DebugConsole::AddButton("Level", "Crash", [] { throw std::runtime_error("boom"); });
    // Press reports that the button was found, not that its callback succeeded, so a throwing
    // callback still gives true.
    EXPECT_TRUE(DebugConsole::Press("Level", "Crash"));
    EXPECT_TRUE(log.Contains("Debug option Level/Crash failed: boom"));
}

TEST_F(DebugConsoleOptions, ToggleKeysWorkOnlyOnceStarted) {
    EXPECT_FALSE(DebugConsole::HandleEvent(Key(SDLK_F1)));
    EXPECT_FALSE(DebugConsole::IsShown());
    // Showing before Start leaves the console hidden, and the key press above is passed on to the
    // game.
    DebugConsole::Show(true);
    EXPECT_FALSE(DebugConsole::IsShown()) << "dormant until started";
    DebugConsole::Start();
    EXPECT_TRUE(DebugConsole::HandleEvent(Key(SDLK_F1)));
    EXPECT_TRUE(DebugConsole::IsShown());
    // The release is consumed without toggling again; the next check relies on the console still
    // being shown, since the backquote press then hides it.
    EXPECT_TRUE(DebugConsole::HandleEvent(Key(SDLK_F1, false))) << "its key-up is the console's too";
    EXPECT_TRUE(DebugConsole::HandleEvent(Key(SDLK_BACKQUOTE)));
    EXPECT_FALSE(DebugConsole::IsShown());
    EXPECT_FALSE(DebugConsole::HandleEvent(Key(SDLK_a))) << "other keys belong to the game while hidden";
}

// Counts the pointer presses that get through to a game object, which shows whether the console
// held them back.
class PressCounter : public Engine::Component, public Engine::IPointerDownHandler {
public:
    int Presses = 0;
    void OnPointerDown(const Engine::PointerEventData&) override { ++Presses; }
};

class DebugConsoleDrawing : public Testing::HeadlessFixture {
protected:
    // Clicks the middle of an option the way SDL reports a mouse: window pixels, y down (the
    // headless window is the frame's size, so they are frame pixels too).
    void ClickOption(const std::string& category, const std::string& name) {
        // The rectangle comes from the last drawn frame, so the console must be shown and a frame
        // run before this is called.
        auto rect = DebugConsole::LastDrawnRect(category, name);
        // A failed assertion here returns from this helper only; the calling test goes on to its
        // own checks.
        ASSERT_TRUE(rect.has_value()) << name << " was not drawn";
        // Half the height is used for x as well, which keeps the point near the left end of a wide
        // row. A rectangle at x 10 with height 20 is clicked at x 20.
        const int x = rect->x + rect->h / 2, y = rect->y + rect->h / 2; // on the box or label start
        // Move, press and release each get their own frame, so the console sees the pointer over
        // the option before the button goes down, and the button held before it goes up.
        DebugConsole::HandleEvent(Mouse(SDL_MOUSEMOTION, x, y));
        RunFrames(1);
        DebugConsole::HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
        RunFrames(1);
        DebugConsole::HandleEvent(Mouse(SDL_MOUSEBUTTONUP, x, y));
        RunFrames(1);
    }
};

TEST_F(DebugConsoleDrawing, ShownOverTheGameWhereClicksReachItsOptions) {
    int wins = 0;
    bool banner = false;
    DebugConsole::AddButton("Level", "Win", [&] { ++wins; });
    DebugConsole::AddToggle(
        "Ads", "Banner", [&] { return banner; }, [&](bool on) { banner = on; });
    DebugConsole::Start();
    RunFrames(1);
    EXPECT_FALSE(DebugConsole::LastDrawnRect("Level", "Win").has_value()) << "hidden: not drawn";
    // Screen y counts upwards, so this samples a point 40 pixels from the left and 40 from the
    // top. It is taken while the console is hidden, to compare with later.
    const SDL_Color before = PixelAtScreen(40, FrameHeight - 40);

    DebugConsole::Show(true);
    RunFrames(1);
    ASSERT_TRUE(DebugConsole::IsInitialized()) << "attached to the open display by itself";
    EXPECT_FALSE(Testing::ColorNear(PixelAtScreen(40, FrameHeight - 40), before))
        << "its window covers the corner";
    SaveScreenshot("DebugConsole");

    ClickOption("Level", "Win");
    EXPECT_EQ(wins, 1);
    ClickOption("Ads", "Banner");
    EXPECT_TRUE(banner);
    // The second click must read the value the first one stored, so it turns the banner off again.
    ClickOption("Ads", "Banner");
    EXPECT_FALSE(banner);
}

TEST_F(DebugConsoleDrawing, PressesOnItsWindowDoNotReachTheGame) {
    // A tile right under the console's window.
    auto* tile = MakeBox("Tile", Engine::Color::White(), {-2, 4, 0});
    tile->AddComponent<Engine::BoxCollider2D>();
    auto* counter = tile->AddComponent<PressCounter>();
    DebugConsole::AddButton("Level", "Win", [] {});
    DebugConsole::Start();
    const Engine::Vector2 screen = Engine::Input::WorldToScreen({-2, 4, 0});
    // WorldToScreen counts y from the bottom while SDL counts it from the top, hence the flip. The
    // same spot is used in both forms below.
    const int x = static_cast<int>(screen.x), y = FrameHeight - static_cast<int>(screen.y);

    DebugConsole::Show(true);
    // The console has to learn that the pointer is over its window before the press comes; the two
    // frames give it time to claim the mouse.
    DebugConsole::HandleEvent(Mouse(SDL_MOUSEMOTION, x, y));
    RunFrames(2);
    // The press is injected straight into Input instead of passing through HandleEvent, so the
    // count stays at zero only if the game's input respects the console's claim.
    Engine::Input::InjectPointerDown(screen);
    RunFrames(1);
    Engine::Input::InjectPointerUp(screen);
    RunFrames(1);
    EXPECT_EQ(counter->Presses, 0);
    EXPECT_TRUE(DebugConsole::WantsMouse());
    EXPECT_FALSE(DebugConsole::WantsKeyboard());

    DebugConsole::Show(false);
    EXPECT_FALSE(DebugConsole::WantsMouse());
    // A frame passes between hiding and pressing, so the press is judged with the console already
    // gone.
    RunFrames(1);
    Engine::Input::InjectPointerDown(screen);
    RunFrames(1);
    EXPECT_EQ(counter->Presses, 1) << "a hidden console takes nothing";
}

TEST_F(DebugConsoleDrawing, SurvivesTheDisplayBeingReopened) {
    DebugConsole::AddButton("Level", "Win", [] {});
    DebugConsole::Start();
    DebugConsole::Show(true);
    RunFrames(1);
    // Running the fixture's own steps by hand closes the display and opens a new one in the middle
    // of the test. The framework's final TearDown then closes the second one.
    TearDown();
    SetUp();
    // Registering the option again works whether or not the first one survived, since an equal
    // name replaces it.
    DebugConsole::AddButton("Level", "Win", [] {});
    DebugConsole::Start();
    DebugConsole::Show(true);
    RunFrames(2);
    EXPECT_TRUE(DebugConsole::LastDrawnRect("Level", "Win").has_value());
}

TEST_F(DebugConsoleDrawing, ShutsDownAfterItsDisplayClosedAndStartsAgain) {
    DebugConsole::Start();
    DebugConsole::Show(true);
    RunFrames(1);
    ASSERT_TRUE(DebugConsole::IsInitialized());
    TearDown(); // the display and its renderer go first, as at the end of the program
    // Shutdown must cope with a renderer that no longer exists, and must leave a state from which
    // Start works again on the next display.
    DebugConsole::Shutdown();
    EXPECT_FALSE(DebugConsole::IsInitialized());
    SetUp();
    DebugConsole::AddButton("Level", "Win", [] {});
    DebugConsole::Start();
    DebugConsole::Show(true);
    RunFrames(1);
    EXPECT_TRUE(DebugConsole::IsInitialized());
    EXPECT_TRUE(DebugConsole::LastDrawnRect("Level", "Win").has_value());
}

} // namespace
