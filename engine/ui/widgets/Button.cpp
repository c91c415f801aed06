/*
 * Routes pointer clicks and calls from code through one interactable check.
 */
#include "engine/ui/widgets/Button.h"

namespace Engine {

void Button::Press() {
    if (!IsInteractable()) return;
    Click.Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

} // namespace Engine
