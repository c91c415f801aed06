#pragma once
// What the UI's event system tells UI components. The press, release, click and drag handlers
// are the input module's, the same that world colliders use; these are the UI's own additions.
// The event system finds a handler on the object that was hit or the nearest ancestor that has
// one, so a press on a button's label reaches the button, and a drag that starts on a button
// inside a scroll view reaches the scroll view.
#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"

#include <string_view>

namespace Engine {

class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// A press that may become a drag of this handler (a scroll view stops gliding here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& data) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    // Wheel steps; y > 0 is away from the player.
    virtual void OnScroll(const PointerEventData& data, Vector2 steps) = 0;
};

// The selected object: the one that keys and typed text go to (an input field being edited).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    // Text the player typed (already composed by the platform), UTF-8.
    virtual void OnTextInput(std::string_view utf8) = 0;
    // An SDL key code and the SDL modifier state; true when the key was used.
    virtual bool OnKeyDown(int key, int modifiers) = 0;
};

} // namespace Engine
