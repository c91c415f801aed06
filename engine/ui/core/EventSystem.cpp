/*
 * Turns pointer, wheel and keyboard input into calls on handler interfaces, found by raycasting to
 * a graphic and walking up its ancestors. A press is stored under its pointer id at down, updated
 * by moves and removed at up, which sends release, click and end of drag in that order. Presses,
 * hover and selection live in one shared state that holds components through Ref, and these are
 * looked up again before use because a handler may change or disable them.
 */
#include "engine/ui/core/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/UiSystem.h"

#include <map>

namespace Engine {

namespace {

// What a pointer keeps between down and up. lastPosition follows the moves, so Delta covers the
// step since the previous one, while pressPosition stays put for the drag threshold.
struct PressState {
    Vector2 pressPosition;
    Vector2 lastPosition;
    double pressTime = 0;
    Ref<Component> pressTarget; // handles down, up or click
    Ref<Component> dragTarget;
    bool dragging = false;
    // Cleared once a drag begins, so a press dragged away and back to its button does not click.
    bool eligibleForClick = true;
};

struct State {
    std::map<int, PressState> presses;
    Ref<Component> hovered;
    Ref<Component> selected;
    // Reset() leaves this set, so the world's reset hook is added once.
    bool hooked = false;
};

State& S() {
    static State state;
    if (!state.hooked) {
        state.hooked = true;
        World::AddResetHook([] { EventSystem::Reset(); });
    }
    return state;
}

// The nearest component, on the object or above it, that takes this kind of event.
template <class... Handlers> Component* FindHandler(GameObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& c : object->Components()) {
            // Skipping inactive components lets an event on a disabled handler go on to one
            // further up.
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            if ((dynamic_cast<Handlers*>(c.get()) || ...)) return c.get();
        }
    }
    return nullptr;
}

// Null when the component is gone or inactive, or lacks this one interface: a press target found
// for its click handler need not handle down.
template <class Handler> Handler* As(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && c->IsActiveAndEnabled() ? dynamic_cast<Handler*>(c) : nullptr;
}

// Handlers are game code: one that throws is logged and the event system stays consistent.
template <class F> void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("UI ") + what + " handler failed: " + e.what());
    }
}

GameObject* HitObject(Vector2 position) {
    Graphic* hit = UiSystem::Raycast(position);
    return hit ? &hit->GetGameObject() : nullptr;
}

// Without a press, PressPosition equals Position and Delta keeps its default. With one, a move
// from x 100 to 110 gives a Delta of 10.
PointerEventData EventData(int pointerId, Vector2 position, const PressState* press) {
    PointerEventData data;
    data.PointerId = pointerId;
    data.Position = position;
    data.PressPosition = position;
    if (press) {
        data.PressPosition = press->pressPosition;
        data.Delta = position - press->lastPosition;
        data.Dragging = press->dragging;
        data.PressTime = press->pressTime;
        if (Component* target = press->pressTarget.Get()) data.PressedObject = &target->GetGameObject();
    }
    return data;
}

void UpdateHover(GameObject* over, const PointerEventData& data) {
    auto& s = S();
    Component* now = FindHandler<IPointerHoverHandler>(over);
    // Handlers are compared, not graphics: moving from a button's label to its background sends
    // neither exit nor enter.
    if (now == s.hovered.Get()) return;
    if (auto* old = As<IPointerHoverHandler>(s.hovered)) Guarded("exit", [&] { old->OnPointerExit(data); });
    s.hovered = Ref<Component>(now);
    if (auto* h = As<IPointerHoverHandler>(s.hovered)) Guarded("enter", [&] { h->OnPointerEnter(data); });
}

void Select(Component* handler) {
    auto& s = S();
    if (handler == s.selected.Get()) return;
    if (auto* old = As<ISelectHandler>(s.selected)) {
        // Cleared before OnDeselect, so a handler that calls SetSelected(nullptr) there finds
        // nothing selected and is not deselected twice.
        s.selected.Reset();
        Guarded("deselect", [&] { old->OnDeselect(); });
    }
    s.selected = Ref<Component>(handler);
    if (auto* h = As<ISelectHandler>(s.selected)) Guarded("select", [&] { h->OnSelect(); });
}

} // namespace

bool EventSystem::PointerDown(Vector2 position, int pointerId) {
    auto& s = S();
    // Objects built this frame are placed before their first layout pass.
    UiSystem::LayoutNow();
    GameObject* over = HitObject(position);
    if (pointerId == Mouse) UpdateHover(over, EventData(pointerId, position, nullptr));
    // A press on something without a select handler, or on no graphic at all, clears the
    // selection.
    Select(over ? FindHandler<ISelectHandler>(over) : nullptr);
    if (!over) {
        // Drops a press left over under this id, so its release is not claimed by the UI.
        s.presses.erase(pointerId);
        return false;
    }
    PressState press;
    press.pressPosition = position;
    press.lastPosition = position;
    press.pressTime = Time::RealTimeDouble();
    // Down and click are searched together: the nearest component with either one is the target,
    // and an outer one is not called for the other event.
    press.pressTarget = Ref<Component>(FindHandler<IPointerDownHandler, IPointerClickHandler>(over));
    press.dragTarget = Ref<Component>(FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(over));
    // Stored before the press handlers run, so IsPressClaimed() is already true inside them. The
    // calls below use the local copy, which outlives a Reset() from a handler.
    s.presses[pointerId] = press;
    PointerEventData data = EventData(pointerId, position, &press);
    if (auto* drag = As<IInitializePotentialDragHandler>(press.dragTarget))
        Guarded("drag", [&] { drag->OnInitializePotentialDrag(data); });
    if (auto* down = As<IPointerDownHandler>(press.pressTarget))
        Guarded("press", [&] { down->OnPointerDown(data); });
    return true;
}

bool EventSystem::PointerMove(Vector2 position, int pointerId) {
    auto& s = S();
    auto it = s.presses.find(pointerId);
    if (pointerId == Mouse) UpdateHover(HitObject(position), EventData(pointerId, position, nullptr));
    if (it == s.presses.end()) return IsPointerOverUi(position);

    PressState& press = it->second;
    PointerEventData data = EventData(pointerId, position, &press);
    // The distance is taken from where the press began, not summed over moves: with a threshold of
    // 10, going 6 pixels out and back starts no drag.
    if (!press.dragging && press.dragTarget.Get() &&
        (position - press.pressPosition).Magnitude() >= _dragThreshold) {
        press.dragging = true;
        // Set by hand because data was filled in before the flag changed.
        data.Dragging = true;
        // A drag that belongs to someone else (the scroll view around a button) takes the press over.
        if (press.pressTarget.Get() != press.dragTarget.Get()) {
            if (auto* up = As<IPointerUpHandler>(press.pressTarget))
                Guarded("release", [&] { up->OnPointerUp(data); });
            // With the target cleared, PointerUp() sends no second release.
            press.pressTarget.Reset();
        }
        // A component that is both press and drag target still gets its release, but no click.
        press.eligibleForClick = false;
        if (auto* drag = As<IBeginDragHandler>(press.dragTarget))
            Guarded("drag", [&] { drag->OnBeginDrag(data); });
    }
    // The move that begins a drag also sends the first OnDrag.
    if (press.dragging)
        if (auto* drag = As<IDragHandler>(press.dragTarget)) Guarded("drag", [&] { drag->OnDrag(data); });
    // Handlers may have ended the press (a reset from a handler); look it up again.
    if (auto again = s.presses.find(pointerId); again != s.presses.end())
        again->second.lastPosition = position;
    return true;
}

bool EventSystem::PointerUp(Vector2 position, int pointerId) {
    auto& s = S();
    auto it = s.presses.find(pointerId);
    if (it == s.presses.end()) return false;
    // Copied and erased before any handler runs, so a handler may reset the system or start a new
    // press without disturbing the rest of this release.
    PressState press = it->second;
    s.presses.erase(it);
    PointerEventData data = EventData(pointerId, position, &press);
    if (auto* up = As<IPointerUpHandler>(press.pressTarget))
        Guarded("release", [&] { up->OnPointerUp(data); });
    // A click needs the release to land on the handler that was pressed. The raycast follows
    // OnPointerUp, so a target that disables itself there is not clicked.
    if (press.eligibleForClick && press.pressTarget.Get()) {
        GameObject* over = HitObject(position);
        Component* clickTarget = FindHandler<IPointerDownHandler, IPointerClickHandler>(over);
        if (clickTarget == press.pressTarget.Get())
            if (auto* click = As<IPointerClickHandler>(press.pressTarget))
                Guarded("click", [&] { click->OnPointerClick(data); });
    }
    if (press.dragging)
        if (auto* drag = As<IEndDragHandler>(press.dragTarget))
            Guarded("drag", [&] { drag->OnEndDrag(data); });
    return true;
}

bool EventSystem::Scroll(Vector2 position, Vector2 steps) {
    GameObject* over = HitObject(position);
    if (!over) return false;
    PointerEventData data = EventData(Mouse, position, nullptr);
    if (auto* handler = dynamic_cast<IScrollHandler*>(FindHandler<IScrollHandler>(over)))
        Guarded("scroll", [&] { handler->OnScroll(data, steps); });
    // A graphic under the pointer takes the wheel even when nothing there scrolls.
    return true;
}

void EventSystem::Hover(Vector2 position) {
    // While the mouse is pressed, PointerMove() keeps the hover up to date instead.
    if (S().presses.count(Mouse)) return;
    UpdateHover(HitObject(position), EventData(Mouse, position, nullptr));
}

bool EventSystem::TextInput(std::string_view utf8) {
    // Selection goes by ISelectHandler, so the same component must also implement IKeyboardHandler
    // to receive text and keys.
    auto* keyboard = As<IKeyboardHandler>(S().selected);
    if (!keyboard) return false;
    Guarded("text", [&] { keyboard->OnTextInput(utf8); });
    return true;
}

bool EventSystem::KeyDown(int key, int modifiers) {
    auto* keyboard = As<IKeyboardHandler>(S().selected);
    if (!keyboard) return false;
    // Stays false when the handler throws, so the key counts as unused.
    bool used = false;
    Guarded("key", [&] { used = keyboard->OnKeyDown(key, modifiers); });
    return used;
}

bool EventSystem::IsPointerOverUi(Vector2 position) {
    return UiSystem::Raycast(position) != nullptr;
}

bool EventSystem::IsPressClaimed(int pointerId) {
    return S().presses.count(pointerId) > 0;
}

GameObject* EventSystem::Selected() {
    Component* c = S().selected.Get();
    return c ? &c->GetGameObject() : nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
    Select(object ? FindHandler<ISelectHandler>(object) : nullptr);
}

// Drops everything silently: no exit, deselect, release or end of drag is sent.
void EventSystem::Reset() {
    auto& s = S();
    s.presses.clear();
    s.hovered.Reset();
    s.selected.Reset();
}

} // namespace Engine
