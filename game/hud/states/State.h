#pragma once
// Base of every screen state: a small controller over one screen view. Begin wires the view's
// buttons and the level events (RegisteredEvents), shows the view and runs OnActivated(true); End
// unwires (UnregisteredEvents), hides the view and runs OnActivated(false).
//
// The view is found once, by type, among every object of the scene, inactive ones included; a
// scene without one is a programming error and throws MissingView with
// "<state's full type name>.View is not null. It must be in StateManager.".
//
// The wrapper is held weakly when it is a scene component, so a state kept alive by a late ad
// callback never reaches a wrapper that is gone: Manager() is then null.
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "game/hud/states/IState.h"
#include "game/hud/states/IWrapper.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vesk::Quillo {

class MissingView : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What every state shares whatever its view: the wrapper and the once-only begin.
class StateBase {
public:
    static constexpr std::string_view MissingViewText = ".View is not null. It must be in StateManager.";

    static bool HasBegun(const IState& state);

    // Null once the wrapper's scene object is gone.
    IWrapper* Manager() const;

protected:
    explicit StateBase(IWrapper& manager);
    virtual ~StateBase() = default;

    void MarkBegun() { _begun = true; }
    // The state's message for a missing view.
    static std::string MissingViewMessage(std::string_view stateName);

private:
    Engine::Ref<IWrapper> _componentManager;
    IWrapper* _plainManager = nullptr; // a wrapper that is no scene component (tests)
    bool _begun = false;
};

template <class T> class State : public IViewState<T>, public StateBase {
    static_assert(std::is_base_of_v<UI::UIBaseBehaviour, T>, "screen views are UI widgets");

public:
    T* View() override {
        if (T* view = _view.Get()) return view;
        for (T* found : Engine::World::FindObjectsOfType<T>(true)) {
            _view = Engine::Ref<T>(found);
            return found;
        }
        throw MissingView(MissingViewMessage(this->StateName()));
    }
    void Begin() override {
        MarkBegun();
        Activated(true);
    }
    void End() override { Activated(false); }

protected:
    explicit State(IWrapper& manager) : StateBase(manager) {}

    virtual void OnActivated(bool activated) = 0;
    virtual void RegisteredEvents() = 0;
    virtual void UnregisteredEvents() = 0;

    // This state as the shared pointer its owner holds, for channels and callbacks.
    template <class S> std::shared_ptr<S> Self() {
        return std::dynamic_pointer_cast<S>(this->shared_from_this());
    }
    template <class S> std::weak_ptr<S> WeakSelf() { return Self<S>(); }
    // A handler for a widget's event that does nothing once this state is gone, so a view that
    // outlives its state (the scene ending around them) never calls into a freed one.
    template <class... Args> std::function<void(Args...)> Guarded(std::function<void(Args...)> handler) {
        return [self = this->weak_from_this(), handler = std::move(handler)](Args... args) {
            if (auto alive = self.lock()) handler(args...);
        };
    }

private:
    void Activated(bool activated) {
        if (activated)
            RegisteredEvents();
        else
            UnregisteredEvents();
        View()->SetVisibility(activated);
        OnActivated(activated);
    }

    Engine::Ref<T> _view;
};

} // namespace Vesk::Quillo
