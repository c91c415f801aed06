#pragma once
// Routes the pointer and the keyboard to the UI. The input module hands every press, move and
// release here first: the UI claims a press that lands on any graphic that catches presses (a
// full-screen glass included, which so swallows what lies beneath), and only unclaimed presses
// reach the world's colliders. Positions are screen pixels, origin lower-left.
//
// A press goes to the nearest object (the graphic's or an ancestor) that handles presses or
// clicks; a release over that same object is a click. A move past DragThreshold hands the press
// to the nearest drag handler (a scroll view), which cancels the click. Once installed the UI is
// the input module's first pointer layer, and typed text, keys and the wheel reach it from the
// program loop.
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/ui/core/PointerEvents.h"

#include <string_view>

namespace Engine {

class Graphic;

class EventSystem {
public:
    static constexpr int Mouse = PointerEventData::MousePointerId;

    // Each returns true when the UI took the event (the world should not see it).
    static bool PointerDown(Vector2 screenPosition, int pointerId = Mouse);
    static bool PointerMove(Vector2 screenPosition, int pointerId = Mouse);
    static bool PointerUp(Vector2 screenPosition, int pointerId = Mouse);
    // The mouse over the UI without a press: hover highlights.
    static void Hover(Vector2 screenPosition);
    static bool Scroll(Vector2 screenPosition, Vector2 steps);
    static bool TextInput(std::string_view utf8);
    static bool KeyDown(int key, int modifiers = 0);

    // Whether a press at this point would land on the UI.
    static bool IsPointerOverUi(Vector2 screenPosition);
    // Whether the pointer's current press was taken by the UI.
    static bool IsPressClaimed(int pointerId = Mouse);

    // The object keys and text go to, or nullptr.
    static GameObject* Selected();
    static void SetSelected(GameObject* object);

    // Pixels a press must move before it becomes a drag.
    static float DragThreshold() { return _dragThreshold; }
    static void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Forgets presses, hover and selection (World::Reset does this too).
    static void Reset();

private:
    static inline float _dragThreshold = Input::DragThreshold;
};

} // namespace Engine
