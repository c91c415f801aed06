/*
 * A click on an interactable toggle goes through SetIsOn, which ignores an unchanged value,
 * updates the check graphic and only then raises ValueChanged, so listeners already see the new
 * state.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/core/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) return;
    SetIsOnWithoutNotify(value);
    ValueChanged.Raise(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowState();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _graphic = Ref<Graphic>(graphic);
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::OnEnable() {
    // The base restores the tint and sprite first.
    Selectable::OnEnable();
    ShowState();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!_isOn);
}

} // namespace Engine
