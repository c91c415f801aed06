#pragma once
// Holds the current screen state. Assigning ends the current state, stores the new one and begins
// it; a screen change always assigns a state object made for it.
#include "game/hud/states/IState.h"

#include <memory>

namespace Vesk::Quillo {

class IStateManager {
public:
    virtual ~IStateManager() = default;

    // Nothing before the first assignment.
    virtual IState* State() const = 0;
    virtual void SetState(std::shared_ptr<IState> state) = 0;
};

// What the service locator hands out as the HUD.
class IHUDManager : public IStateManager {};

} // namespace Vesk::Quillo
