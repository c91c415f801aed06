#pragma once
// One screen of the game as the state machine sees it. States are owned by shared pointer: the
// state manager holds the current one, message channels hold them weakly, and a pending ad
// callback may keep an ended state alive until it has run.
#include <memory>
#include <string_view>

namespace Vesk::Quillo {

class IState : public std::enable_shared_from_this<IState> {
public:
    virtual ~IState() = default;

    virtual void Begin() = 0;
    virtual void End() = 0;
    // The state's full type name ("Vesk.Quillo.HUDMenuState"), for the transition table and errors.
    virtual std::string_view StateName() const = 0;
};

// A state over one screen view of type T.
template <class T> class IViewState : public IState {
public:
    virtual T* View() = 0;
};

} // namespace Vesk::Quillo
