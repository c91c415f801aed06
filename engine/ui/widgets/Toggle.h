#pragma once
// An on/off switch. A click flips IsOn and raises ValueChanged with the new state; the check
// graphic is shown exactly while it is on.
#include "engine/core/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises ValueChanged when the state changes.
    void SetIsOn(bool value);
    // Sets the state and its look without telling anyone (to show a stored setting).
    void SetIsOnWithoutNotify(bool value);

    Graphic* CheckGraphic() const { return _graphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void ShowState();

    bool _isOn = false;
    Ref<Graphic> _graphic;
};

} // namespace Engine
