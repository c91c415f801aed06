/*
 * Keeps the wrapper reference and the begun flag that states share; StateManager reads the flag
 * through HasBegun to refuse reuse.
 */
#include "game/hud/states/State.h"

#include "engine/core/Component.h"

namespace Vesk::Quillo {

StateBase::StateBase(IWrapper& manager) {
    if (dynamic_cast<Engine::Component*>(&manager))
        _componentManager = Engine::Ref<IWrapper>(&manager);
    else
        _plainManager = &manager;
}

IWrapper* StateBase::Manager() const {
    return _plainManager ? _plainManager : _componentManager.Get();
}

bool StateBase::HasBegun(const IState& state) {
    const auto* base = dynamic_cast<const StateBase*>(&state);
    // A state not derived from StateBase carries no flag and counts as not begun.
    return base && base->_begun;
}

std::string StateBase::MissingViewMessage(std::string_view stateName) {
    return std::string(stateName) + std::string(MissingViewText);
}

} // namespace Vesk::Quillo
