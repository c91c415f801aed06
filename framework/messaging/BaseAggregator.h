#pragma once
// Base of the game's message channels. Each channel is an empty subclass naming itself,
//   class PurchaseAggregator : public BaseAggregator<PurchaseAggregator> {};
// so that each is one process-wide channel with its own subscribers, reached through Instance.
#include "engine/core/World.h"
#include "framework/messaging/Messenger.h"

namespace Vesk::Quillo {

template <class T> class BaseAggregator : public Messaging::IMessageAggregator {
public:
    // Made on first use and kept for the run; World::Reset forgets its subscribers.
    static T& Instance() {
        static T instance;
        static const bool resetHooked = [] {
            Engine::World::AddResetHook([] { static_cast<BaseAggregator&>(Instance())._messenger.Clear(); });
            return true;
        }();
        (void)resetHooked;
        return instance;
    }

    void Subscribe(Messaging::SubscriberRef subscriber) override {
        _messenger.Subscribe(std::move(subscriber));
    }
    void PublishMessage(Messaging::PostedMessage message) override {
        _messenger.PublishMessage(std::move(message));
    }

    template <class M> size_t SubscriberCount() const { return _messenger.template SubscriberCount<M>(); }

protected:
    BaseAggregator() = default;

private:
    Messaging::Messenger _messenger;
};

} // namespace Vesk::Quillo
