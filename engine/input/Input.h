#pragma once
// Pointer, keys and mouse wheel. The mouse and the first finger on the screen are one pointer;
// further fingers are ignored while it is down. Events (real ones from the program loop, injected
// ones from tests) queue up and take effect in the next frame's Input phase, in order, so a test
// injects, runs a frame and reads the result:
//
//   Input::InjectPointerDownAtWorld({1, 2, 0});
//   RunFrames(1);                          // the collider under (1, 2) got OnPointerDown
//
// Screen positions are screen pixels, (0, 0) the bottom-left corner of the frame. A press goes
// first to the pointer layers (the UI toolkit's canvases); a layer that takes it keeps the pointer
// until the release and the world hears nothing. Otherwise it goes to the topmost enabled 2D
// collider under the pointer in the main camera's view: the one whose object's renderer is drawn
// last, and among equals the latest made. See PointerHandlers.h for who hears what.
#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"

#include <SDL.h>

#include <functional>

namespace Engine {

class BoxCollider2D;
class GameObject;

// A screen-space layer over the world; any callback may be left empty.
struct PointerLayer {
    std::function<bool(const PointerEventData&)> Down; // true: the layer takes this press
    std::function<void(const PointerEventData&)> Move; // moves while it holds a press
    std::function<void(const PointerEventData&)> Up;   // the release of a press it took
    std::function<bool(Vector2)> Covers;               // the point is over the layer: no world click there
};

class Input {
public:
    // Pixels the pointer must travel from the press before a drag begins.
    static constexpr float DragThreshold = 10.f;

    static Vector2 PointerPosition();
    static bool PointerDown(); // pressed during this frame
    static bool PointerHeld(); // down now
    static bool PointerUp();   // released during this frame
    // The object whose collider holds the current press, if any.
    static GameObject* PressedObject();

    static bool GetKey(SDL_Keycode key);     // held now
    static bool GetKeyDown(SDL_Keycode key); // went down during this frame
    static bool GetKeyUp(SDL_Keycode key);   // went up during this frame
    // Wheel movement during this frame (y > 0: away from the user).
    static Vector2 MouseScrollDelta();

    // The program loop hands every SDL event here.
    static void HandleEvent(const SDL_Event& event);

    static void InjectPointerDown(Vector2 screen);
    static void InjectPointerMove(Vector2 screen);
    static void InjectPointerUp(Vector2 screen);
    // The same at a world position, through the main camera (throws std::logic_error without one).
    static void InjectPointerDownAtWorld(Vector3 world);
    static void InjectPointerMoveAtWorld(Vector3 world);
    static void InjectPointerUpAtWorld(Vector3 world);
    static Vector2 WorldToScreen(Vector3 world);
    // Where to press an object: the centre of its collider, else its position, on screen.
    static Vector2 ScreenPointOf(const GameObject& object);
    static void InjectKeyDown(SDL_Keycode key);
    static void InjectKeyUp(SDL_Keycode key);
    static void InjectScroll(Vector2 delta);

    // Layers are asked in rising order (equal orders: first added first). Returns a token.
    static int AddPointerLayer(PointerLayer layer, int order = 0);
    static void RemovePointerLayer(int token);

    // The collider a press at this screen point would reach (layers aside); nullptr for none.
    static BoxCollider2D* ColliderAt(Vector2 screen);

    // Hooks the input phase into the world (done on first use; colliders do it when they wake).
    static void EnsureInstalled();
};

} // namespace Engine
