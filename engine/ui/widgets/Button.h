#pragma once
// A pressable widget: Click is raised when a press that began on the button is released over
// it while the button is interactable. Buttons shrink slightly while held (PressedScale 0.95).
#include "engine/core/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() { SetPressedScale(0.95f); }

    Event<> Click;

    // Clicks from code, under the same rule as a press: nothing while not interactable.
    void Press();

    void OnPointerClick(const PointerEventData& data) override;
};

} // namespace Engine
