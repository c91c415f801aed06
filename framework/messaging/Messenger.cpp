/*
 * Keeps the subscriber lists and turns each publish into posted deliveries. The lock covers only
 * access to the map, so posting happens on a copy of the list.
 */
#include "framework/messaging/Messenger.h"

#include "engine/core/MainThread.h"

#include <algorithm>

namespace Vesk::Messaging {

void Messenger::Subscribe(SubscriberRef subscriber) {
    // The target is null when the object implements no ISubscriber, so there are no types to
    // register.
    if (!subscriber.Target()) return;
    std::lock_guard guard(_lock);
    for (std::type_index type : subscriber.Target()->MessageTypes())
        _subscribers[type].push_back(subscriber);
}

std::vector<SubscriberRef> Messenger::Snapshot(std::type_index messageType) {
    std::lock_guard guard(_lock);
    return _subscribers[messageType];
}

void Messenger::PublishMessage(PostedMessage message) {
    bool anyDead = false;
    for (const SubscriberRef& subscriber : Snapshot(message.Type)) {
        if (!subscriber.IsAlive()) {
            anyDead = true;
            continue;
        }
        // Captures copies: the message's shared payload must outlive this call.
        Engine::MainThread::Post([subscriber, message] {
            subscriber.With([&](SubscriberBase& target) { message.Deliver(target, message.Payload.get()); });
        });
    }
    if (!anyDead) return;
    std::lock_guard guard(_lock);
    // Looks the list up afresh, because the lock was free since the snapshot and Clear may have
    // emptied the map.
    auto found = _subscribers.find(message.Type);
    if (found == _subscribers.end()) return;
    std::erase_if(found->second, [](const SubscriberRef& subscriber) { return !subscriber.IsAlive(); });
}

size_t Messenger::SubscriberCount(std::type_index messageType) const {
    std::lock_guard guard(_lock);
    auto found = _subscribers.find(messageType);
    return found == _subscribers.end() ? 0 : found->second.size();
}

void Messenger::Clear() {
    std::lock_guard guard(_lock);
    _subscribers.clear();
}

} // namespace Vesk::Messaging
