#pragma once
// A channel of typed messages: Subscribe takes an object for every ISubscriber<X> it implements;
// Publish<T> schedules delivery to the live subscribers of exactly ISubscriber<T> and returns at
// once. Deliveries run on a later pass of the main loop, never inside Publish.
#include "framework/messaging/ISubscriber.h"
#include "framework/messaging/SubscriberRef.h"

#include <memory>
#include <typeindex>
#include <utility>

namespace Vesk::Messaging {

// One published message with its type erased, as channels pass it around.
struct PostedMessage {
    std::type_index Type;
    std::shared_ptr<const void> Payload;
    void (*Deliver)(SubscriberBase& subscriber, const void* payload);
};

class IMessageAggregator {
public:
    virtual ~IMessageAggregator() = default;

    virtual void Subscribe(SubscriberRef subscriber) = 0;

    // T is the type the publisher states: subscribers of any other type, a base of T included,
    // receive nothing.
    template <class T> void Publish(T eventToPublish) {
        PublishMessage(PostedMessage{typeid(T), std::make_shared<const T>(std::move(eventToPublish)),
                                     [](SubscriberBase& subscriber, const void* payload) {
                                         if (auto* receiver = dynamic_cast<ISubscriber<T>*>(&subscriber))
                                             receiver->OnReceiveMessage(*static_cast<const T*>(payload));
                                     }});
    }

    // The type-erased half of Publish, which channels implement.
    virtual void PublishMessage(PostedMessage message) = 0;
};

} // namespace Vesk::Messaging
