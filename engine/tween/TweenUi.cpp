// Tweens of UI elements: their colour and their rectangle, thin wrappers over the getter and
// setter tweens.
#include "engine/tween/Tween.h"

#include "engine/tween/ComponentTween.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine {

using Detail::ComponentTween;

// The colour is passed as a getter and a setter rather than a value, so the start can be read when
// the tween begins, not when it is created.
Tween Tween::GraphicColor(Graphic* graphic, Color color, float duration) {
    return ComponentTween<Color>(
        graphic, color, duration, [](Graphic& g) { return g.GetColor(); },
        [](Graphic& g, Color c) { g.SetColor(c); });
}

// Goes through the rectangle's own accessors instead of the Transform, so the end value is an
// anchored position, not a world one.
Tween Tween::AnchoredPosition(RectTransform* rect, Vector2 position, float duration) {
    return ComponentTween<Vector2>(
        rect, position, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); });
}

// The end value is in sizeDelta terms, the same quantity the getter reads.
Tween Tween::SizeDelta(RectTransform* rect, Vector2 size, float duration) {
    return ComponentTween<Vector2>(
        rect, size, duration, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vector2 s) { r.SetSizeDelta(s); });
}

} // namespace Engine
