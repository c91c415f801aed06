#pragma once
// What a message subscriber receives. A class takes messages of type X by deriving from
// ISubscriber<X>, once per type; subscribing it once on a channel registers every such type.
#include <typeindex>
#include <vector>

namespace Vesk::Messaging {

// The shared root of every ISubscriber<X> a class implements (a virtual base, so one per object).
// Each ISubscriber<X> writes its X here while the object is built; that list is how a channel
// learns, without being told, which message types an object wants.
class SubscriberBase {
public:
    virtual ~SubscriberBase() = default;
    const std::vector<std::type_index>& MessageTypes() const { return _messageTypes; }

protected:
    SubscriberBase() = default;
    // A copy registers its own types as its bases are built; nothing is carried over.
    SubscriberBase(const SubscriberBase&) {}
    SubscriberBase& operator=(const SubscriberBase&) { return *this; }

private:
    template <class> friend class ISubscriber;
    std::vector<std::type_index> _messageTypes;
};

template <class TMessage> class ISubscriber : public virtual SubscriberBase {
public:
    virtual void OnReceiveMessage(const TMessage& message) = 0;

protected:
    ISubscriber() { _messageTypes.emplace_back(typeid(TMessage)); }
    ISubscriber(const ISubscriber&) : ISubscriber() {}
    ISubscriber& operator=(const ISubscriber&) { return *this; }
    ~ISubscriber() override = default;
};

} // namespace Vesk::Messaging
