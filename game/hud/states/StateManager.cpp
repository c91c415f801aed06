/*
 * Checks a requested state change and then carries it out; the checks precede the first change, so
 * a refused call leaves the current state in place.
 */
#include "game/hud/states/StateManager.h"

#include "game/hud/states/State.h"

#include <string>

namespace Vesk::Quillo {

void StateManager::SetState(std::shared_ptr<IState> state) {
    if (!state) throw StateRefused(std::string(NoStateText));
    if (state == _state || StateBase::HasBegun(*state))
        throw StateRefused(std::string(state->StateName()) + std::string(ReusedText));
    if (!IsAllowed(_state.get(), *state)) {
        std::string from = _state ? std::string(_state->StateName()) : std::string("(start)");
        throw StateRefused(from + " to " + std::string(state->StateName()) + std::string(RefusedText));
    }
    // The old state stays alive through its End even when nothing else holds it.
    std::shared_ptr<IState> previous = std::move(_state);
    // _state is already empty here, so State() returns null while the old state ends; during Begin
    // it returns the new one.
    if (previous) previous->End();
    _state = std::move(state);
    _state->Begin();
}

bool StateManager::IsAllowed(const IState*, const IState&) const {
    return true;
}

} // namespace Vesk::Quillo
