#pragma once
// The screen state machine: one current state from the first assignment on. An assignment ends
// the current state, stores the new one and begins it, in that order.
//
// Refused with std::logic_error, before anything changes: no state, the current state again, a
// state that has begun before (states are never reused), and a change that IsAllowed refuses.
#include "game/hud/states/IStateManager.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace Vesk::Quillo {

class StateRefused : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class StateManager : public IStateManager {
public:
    static constexpr std::string_view NoStateText = "A screen state must not be null.";
    static constexpr std::string_view ReusedText =
        " has begun before: every screen change makes a new state.";
    static constexpr std::string_view RefusedText = " is no screen change of the game.";

    IState* State() const override { return _state.get(); }
    void SetState(std::shared_ptr<IState> state) override;

protected:
    // Whether the machine may go from `from` (null before the first state) to `to`.
    virtual bool IsAllowed(const IState* from, const IState& to) const;

private:
    std::shared_ptr<IState> _state;
};

} // namespace Vesk::Quillo
