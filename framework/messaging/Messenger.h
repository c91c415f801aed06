#pragma once
// The work behind every channel: per message type, the weak references of its subscribers in
// registration order. Publish posts one delivery per live subscriber to the main loop and drops
// the references whose subscriber is gone. A delivery checks again when it runs, so a subscriber
// destroyed after the post is skipped rather than touched.
#include "framework/messaging/IMessageAggregator.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vesk::Messaging {

class Messenger : public IMessageAggregator {
public:
    // Registers once per ISubscriber<X>; registering twice delivers each message twice.
    void Subscribe(SubscriberRef subscriber) override;
    void PublishMessage(PostedMessage message) override;

    // References held for messages of type T, dead ones that no Publish has met yet included.
    template <class T> size_t SubscriberCount() const { return SubscriberCount(typeid(T)); }
    size_t SubscriberCount(std::type_index messageType) const;

    // Forgets every subscription (tests start each channel afresh).
    void Clear();

private:
    std::vector<SubscriberRef> Snapshot(std::type_index messageType);

    // Guards the map and removals from its lists; Publish walks a copy.
    mutable std::mutex _lock;
    std::unordered_map<std::type_index, std::vector<SubscriberRef>> _subscribers;
};

} // namespace Vesk::Messaging
