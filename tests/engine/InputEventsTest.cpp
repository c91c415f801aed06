/*
 * Feeds hand-made SDL events to the input code and checks what it reports after a frame. Feed
 * passes an event on, and RunFrames(1) then makes it visible as pressed, held or released. Mouse
 * and touch drive one shared pointer, whose position is in pixels from the bottom left, while SDL
 * counts y from the top. The one-frame states end with the next frame, so the number of frames
 * between feeding and checking matters.
 */
#include "engine/input/Input.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// SDL's events as the program loop hands them over; the headless window is 540 x 960, unscaled.
class InputEvents : public Testing::HeadlessFixture {
protected:
    // SDL_Event is a union: it is cleared first, and then only the member that belongs to the type
    // is filled. This helper is for button events; motion has its own below.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
        return e;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, and not in
    // pixels.
    static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.fingerId = id;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    void Feed(const SDL_Event& e) { Input::HandleEvent(e); }
};

TEST_F(InputEvents, MousePositionIsInScreenPixelsFromTheBottomLeft) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    RunFrames(1);
    EXPECT_TRUE(Input::PointerDown());
    // 60 pixels down from the top of 960 is 900 up from the bottom.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{100, 900}));
}

TEST_F(InputEvents, OnlyTheLeftButtonPresses) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60, SDL_BUTTON_RIGHT));
    RunFrames(1);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputEvents, MouseCopiesOfTouchesAreIgnored) {
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    // SDL marks mouse events it makes out of touches with this id. Taken as a real press, it would
    // move the pointer to (10, 950). The finger's place is 0.5 x 540 = 270 and 0.75 x 960 = 720.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    RunFrames(1);
    EXPECT_EQ(Input::PointerPosition(), (Vector2{270, 720}));
}

TEST_F(InputEvents, FingerAndMouseAreOnePointer) {
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    RunFrames(1);
    // The mouse cannot press or move the pointer while a finger holds it.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    Feed(Motion(20, 20));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 20, 20));
    RunFrames(1);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{270, 480}));
    // The release carries a position of its own, and the pointer ends there: 0.25 x 540 = 135.
    Feed(Finger(SDL_FINGERUP, 0.25f, 0.5f));
    RunFrames(1);
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{135, 480}));
}

TEST_F(InputEvents, SecondFingerIsIgnoredWhileTheFirstIsDown) {
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1));
    Feed(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2));
    // Lifting the second finger must not release the pointer, which belongs to finger 1.
    Feed(Finger(SDL_FINGERUP, 0.1f, 0.1f, 2));
    RunFrames(1);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{270, 480}));
}

TEST_F(InputEvents, KeysArePressedHeldAndReleasedByFrame) {
    Feed(Key(SDL_KEYDOWN, SDLK_s));
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(SDLK_s));
    EXPECT_TRUE(Input::GetKey(SDLK_s));
    Feed(Key(SDL_KEYDOWN, SDLK_s, true)); // the keyboard's auto-repeat is not a new press
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(SDLK_s));
    EXPECT_TRUE(Input::GetKey(SDLK_s));
    Feed(Key(SDL_KEYUP, SDLK_s));
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(SDLK_s));
    EXPECT_FALSE(Input::GetKey(SDLK_s));
    // One more frame without events ends the released state.
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(SDLK_s));
}

TEST_F(InputEvents, LosingTheFocusReleasesHeldKeys) {
    Feed(Key(SDL_KEYDOWN, SDLK_w));
    RunFrames(1);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up is fed, so losing the focus has to release the key by itself.
    Feed(focus);
    RunFrames(1);
    EXPECT_FALSE(Input::GetKey(SDLK_w));
}

TEST_F(InputEvents, WheelCountsForOneFrame) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Feed(wheel);
    wheel.wheel.preciseY = 1.f;
    // A flipped wheel reports the opposite sign, so its 1 is subtracted, and both events of the
    // frame add up: 1.5 - 1 = 0.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Feed(wheel);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 0.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 0.f);
}

TEST_F(InputEvents, WorldResetForgetsThePointerAndKeys) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    Feed(Key(SDL_KEYDOWN, SDLK_a));
    RunFrames(1);
    // The checks follow without a frame between, so the reset itself has to clear the state.
    World::Reset();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::GetKey(SDLK_a));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{0, 0}));
}

} // namespace
