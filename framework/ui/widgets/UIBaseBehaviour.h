#pragma once
// Base of every screen widget: a BaseBehaviour that can be hidden and shown without deactivating
// its object (its routines and state go on), by switching canvases off and on, and raised above
// other widgets through its own canvas's sorting order.
//
// The own canvas is taken, or added with a graphic raycaster, on the first write of Visibility,
// SortingOrder or OverrideSorting and never earlier: a widget that never changes them keeps
// drawing with the canvas above it.
#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Vesk::UI {

class UIBaseBehaviour : public BaseBehaviour {
public:
    bool Visibility() const { return _visibility; }
    // Switches the own canvas and every canvas on the active objects beneath it.
    void SetVisibility(bool visible);
    int SortingOrder() const { return _sortingOrder; }
    // Also switches the canvas's override sorting on, so the order takes effect.
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting);

    // The object's rectangle, looked up once; nullptr on an object without one.
    Engine::RectTransform* RectTransform();

protected:
    UIBaseBehaviour() = default;

private:
    Engine::Canvas& OwnCanvas();

    Engine::Ref<Engine::Canvas> _canvas;
    bool _visibility = true;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    bool _rectTransformLooked = false;
};

} // namespace Vesk::UI
