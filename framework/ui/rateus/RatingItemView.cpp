/*
 * Passes on the clicks of the button on its own object and shows the chosen state by switching its
 * children.
 */
#include "framework/ui/rateus/RatingItemView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "framework/extensions/TransformExtension.h"

namespace Vesk::UI {

void RatingItemView::OnCreated() {
    UIBaseBehaviour::OnCreated();
    Engine::Button* button = GetComponent<Engine::Button>();
    // Without a button the star can still show its state but raises no Click by itself.
    if (!button) return;
    _button = Engine::Ref<Engine::Button>(button);
    _clickToken = button->Click.Add([this] { Click.Raise(this); });
}

void RatingItemView::OnTeardown() {
    if (Engine::Button* button = _button.Get()) button->Click.Remove(_clickToken);
    UIBaseBehaviour::OnTeardown();
}

void RatingItemView::SetSelected(bool selected) {
    _selected = selected;
    // The star's own object is left alone, so its empty look and its button stay in use.
    Extensions::TransformExtension::SetChildrenActivate(GetTransform(), selected);
}

} // namespace Vesk::UI
