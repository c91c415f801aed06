/*
 * Hides, shows and reorders a widget by changing canvas state, leaving the object itself active.
 * Each setter stores its value for the matching getter, then goes through one lazy lookup that
 * finds or adds the object's own canvas, so a first write may add components. The rectangle has
 * its own one-time lookup.
 */
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesk::UI {

Engine::Canvas& UIBaseBehaviour::OwnCanvas() {
    if (Engine::Canvas* canvas = _canvas.Get()) return *canvas;
    Engine::GameObject& object = GetGameObject();
    Engine::Canvas* canvas = object.GetComponent<Engine::Canvas>();
    if (!canvas) canvas = object.AddComponent<Engine::Canvas>();
    // Tested apart from the canvas, so an object that already has either component keeps it and
    // gains only the other.
    if (!object.GetComponent<Engine::GraphicRaycaster>()) object.AddComponent<Engine::GraphicRaycaster>();
    _canvas = Engine::Ref<Engine::Canvas>(canvas);
    return *canvas;
}

void UIBaseBehaviour::SetVisibility(bool visible) {
    _visibility = visible;
    OwnCanvas().SetEnabled(visible);
    // Every canvas beneath is switched as well, so showing the widget again brings all of them back.
    for (Engine::Canvas* canvas : GetComponentsInChildren<Engine::Canvas>())
        canvas->SetEnabled(visible);
}

void UIBaseBehaviour::SetSortingOrder(int order) {
    _sortingOrder = order;
    Engine::Canvas& canvas = OwnCanvas();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

void UIBaseBehaviour::SetOverrideSorting(bool overrideSorting) {
    _overrideSorting = overrideSorting;
    OwnCanvas().SetOverrideSorting(overrideSorting);
}

Engine::RectTransform* UIBaseBehaviour::RectTransform() {
    if (!_rectTransformLooked) {
        // Marked before the lookup, so a miss is remembered too: a rectangle added after the first
        // call is not found.
        _rectTransformLooked = true;
        _rectTransform = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    }
    return _rectTransform.Get();
}

} // namespace Vesk::UI
