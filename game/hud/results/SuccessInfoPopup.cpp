/*
 * Grows the bubble to full size when it is created and closes it on the first press: the handler
 * removes itself from the button, then deactivates the object.
 */
#include "game/hud/results/SuccessInfoPopup.h"

#include "engine/core/Transform.h"
#include "framework/extensions/TransformExtension.h"

namespace Vesk::Quillo {

void SuccessInfoPopup::OnCreated() {
    UI::UIBaseBehaviour::OnCreated();
    if (Engine::Button* button = _button.Get()) _clickToken = button->Click.Add([this] { Button_Click(); });
    Extensions::TransformExtension::SetScale(GetTransform(), Engine::Vector3(1, 1, 1));
}

void SuccessInfoPopup::Button_Click() {
    if (Engine::Button* button = _button.Get()) button->Click.Remove(_clickToken);
    _clickToken = 0;
    Active(false);
}

} // namespace Vesk::Quillo
