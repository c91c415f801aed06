#pragma once
// The booster bar: a row holding at most one button per button class, whose presses it raises
// again as its own Click. The play screen fills it when a level is shown and clears it at its end.
//
// At creation it takes over the buttons already placed under it (its direct children); Add
// puts a button at the front of the row, where the row's layout places it.
#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "game/hud/boosterbar/BoosterButton.h"
#include "game/hud/boosterbar/IBoosterButton.h"

#include <string_view>
#include <typeindex>
#include <vector>

namespace Vesk::Quillo {

class BoosterButtons : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.BoosterButtons")

    // Raised with the pressed button.
    Engine::Event<IBoosterButton*> Click;

    // Ignored when a button of the same class is held already (the new one is left as it is).
    void Add(BoosterButton<>* button);
    // Whether a button of that button class is held.
    bool Contains(std::type_index buttonClass) const;
    // The first live button of that button class on the bar or below it; null when none.
    BoosterButton<>* GetButton(std::type_index buttonClass) const;
    // The same by the button class's name (what a booster class's button attribute holds).
    BoosterButton<>* GetButton(std::string_view buttonClassName) const;
    // Forgets the held classes and destroys every child of the bar.
    void Clear();

protected:
    void OnCreated() override;

private:
    void Hold(IBoosterButton& button, std::type_index buttonClass);

    std::vector<std::type_index> _buttons;
};

} // namespace Vesk::Quillo
