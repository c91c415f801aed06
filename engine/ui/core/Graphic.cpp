/*
 * Gives graphics a RectTransform on demand, finds their canvas and runs the tint fade:
 * CrossFadeTint() stores the end points and Update() interpolates until it zeroes the duration.
 */
#include "engine/ui/core/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"

namespace Engine {

void Graphic::Awake() {
    UiSystem::Install();
    if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::GetRectTransform() const {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) rect = GetGameObject().AddComponent<RectTransform>();
    return *rect;
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

LayoutSizes Graphic::NaturalSize(RectTransform::Axis) const {
    return {};
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    return GetRectTransform().ContainsScreenPoint(screenPoint);
}

void Graphic::CrossFadeTint(Color target, float seconds) {
    if (seconds <= 0) {
        _tint = target;
        // Zero means no fade is running; a fade left active would overwrite the tint just set.
        _fadeDuration = 0;
        return;
    }
    if (_fadeDuration > 0 && _fadeTo == target) return; // already on its way there
    // Starting from the current tint lets a new target interrupt a fade without a jump.
    _fadeFrom = _tint;
    _fadeTo = target;
    _fadeDuration = seconds;
    _fadeElapsed = 0;
}

// Real time: button feedback goes on while the game is paused (time scale 0).
void Graphic::Update() {
    if (_fadeDuration <= 0) return;
    _fadeElapsed += Time::UnscaledDeltaTime();
    // After 0.05 s of a 0.2 s fade t is 0.25; a long frame is clamped to 1.
    float t = Clamp01(_fadeElapsed / _fadeDuration);
    _tint = Color::Lerp(_fadeFrom, _fadeTo, t);
    if (t >= 1) _fadeDuration = 0;
}

} // namespace Engine
