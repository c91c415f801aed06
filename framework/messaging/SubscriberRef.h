#pragma once
// A weak hold on a subscriber. Channels never keep a subscriber alive: a scene component is held
// through Engine::Ref (it reads as gone once its object is destroyed), any other subscriber must
// be owned by a std::shared_ptr and is held through a std::weak_ptr.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/messaging/ISubscriber.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Vesk::Messaging {

class SubscriberRef {
public:
    // A scene component, or an interface that a component implements. Anything else cannot be
    // watched for its end and is refused with std::invalid_argument.
    template <class S> SubscriberRef(S* subscriber) : _subscriber(AsSubscriber(subscriber)) {
        Engine::Component* component = nullptr;
        if constexpr (std::is_base_of_v<Engine::Component, S>)
            component = subscriber;
        else if constexpr (std::is_polymorphic_v<S>)
            component = dynamic_cast<Engine::Component*>(subscriber);
        if (!component)
            throw std::invalid_argument(
                "A subscriber given by pointer must be a scene component; hold others in a std::shared_ptr.");
        _component = Engine::Ref<Engine::Component>(component);
        _isComponent = true;
    }

    // Any object owned by a std::shared_ptr.
    template <class S>
    SubscriberRef(const std::shared_ptr<S>& subscriber)
        : _subscriber(AsSubscriber(subscriber.get())), _shared(subscriber) {}

    bool IsAlive() const { return _isComponent ? static_cast<bool>(_component) : !_shared.expired(); }

    // Calls action with the subscriber when it still lives, keeping a shared one alive meanwhile.
    template <class Action> bool With(Action&& action) const {
        if (_isComponent) {
            if (!_component) return false;
            action(*_subscriber);
            return true;
        }
        std::shared_ptr<const void> hold = _shared.lock();
        if (!hold) return false;
        action(*_subscriber);
        return true;
    }

    const SubscriberBase* Target() const { return _subscriber; }

private:
    template <class S> static SubscriberBase* AsSubscriber(S* subscriber) {
        if (!subscriber) throw std::invalid_argument("A subscriber must not be null.");
        if constexpr (std::is_base_of_v<SubscriberBase, S>)
            return subscriber;
        else if constexpr (std::is_polymorphic_v<S>)
            return dynamic_cast<SubscriberBase*>(subscriber); // null: subscribes to nothing
        else
            return nullptr;
    }

    SubscriberBase* _subscriber = nullptr;
    Engine::Ref<Engine::Component> _component;
    std::weak_ptr<const void> _shared;
    bool _isComponent = false;
};

} // namespace Vesk::Messaging
