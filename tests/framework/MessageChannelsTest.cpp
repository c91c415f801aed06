/*
 * Runs messages through the purchase, booster data, admin mode and rewarded video channels and
 * checks what reaches a subscriber. One component implements the subscriber interface for five
 * message types and notes each arrival as a short string. A test subscribes it to some channels,
 * publishes, runs a frame and compares the notes. The frame is needed because publishing only
 * posts a message; a check made before it would find nothing.
 */
#include "framework/messaging/AdminModeAggregator.h"
#include "framework/messaging/AdminModeMessage.h"
#include "framework/messaging/BoosterDataAggregator.h"
#include "framework/messaging/BoosterPurchasedMessage.h"
#include "framework/messaging/BoosterUpdatedMessage.h"
#include "framework/messaging/DailyBoosterChangeMessage.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "framework/messaging/PurchasedMessage.h"
#include "framework/messaging/RewardedVideoAggregator.h"

#include "engine/core/GameObject.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MessageChannelsTest {

using namespace Vesk::Quillo;

// Empty because only its typeid is used, as the key for a booster count.
struct HammerBooster {};

// A screen listening to the news of every channel, noting what arrives.
class Listener : public Engine::Component,
                 public Vesk::Messaging::ISubscriber<PurchasedMessage>,
                 public Vesk::Messaging::ISubscriber<BoosterPurchasedMessage>,
                 public Vesk::Messaging::ISubscriber<DailyBoosterChangeMessage>,
                 public Vesk::Messaging::ISubscriber<BoosterUpdatedMessage>,
                 public Vesk::Messaging::ISubscriber<AdminModeMessage> {
public:
    std::vector<std::string> Received;
    void OnReceiveMessage(const PurchasedMessage&) override { Received.push_back("purchased"); }
    void OnReceiveMessage(const BoosterPurchasedMessage& message) override {
        // The count goes into the note so that the content is checked too: 3 gives "boosters:3". A
        // message without this booster makes at() throw.
        Received.push_back("boosters:" + std::to_string(message.Boosters.at(typeid(HammerBooster))));
    }
    void OnReceiveMessage(const DailyBoosterChangeMessage&) override { Received.push_back("daily"); }
    void OnReceiveMessage(const BoosterUpdatedMessage&) override { Received.push_back("updated"); }
    void OnReceiveMessage(const AdminModeMessage& message) override {
        Received.push_back(message.Activated ? "admin on" : "admin off");
    }
};

class MessageChannels : public Testing::WorldFixture {
protected:
    // The game object owns the listener; the tests hold a plain pointer to it.
    Listener* MakeListener() { return Engine::GameObject::Create("screen")->AddComponent<Listener>(); }
    using Log = std::vector<std::string>;
};

TEST_F(MessageChannels, EachChannelCarriesItsOwnMessagesWithTheirContent) {
    Listener* listener = MakeListener();
    // One subscription per channel is enough for all message types the listener implements, which
    // is why the three purchase messages below need no more.
    PurchaseAggregator::Instance().Subscribe(listener);
    BoosterDataAggregator::Instance().Subscribe(listener);
    AdminModeAggregator::Instance().Subscribe(listener);
    PurchaseAggregator::Instance().Publish(PurchasedMessage{});
    // The nested braces build a map with one entry, from the booster's type to the number bought.
    PurchaseAggregator::Instance().Publish(BoosterPurchasedMessage{{{typeid(HammerBooster), 3}}});
    PurchaseAggregator::Instance().Publish(DailyBoosterChangeMessage{});
    BoosterDataAggregator::Instance().Publish(BoosterUpdatedMessage{});
    AdminModeAggregator::Instance().Publish(AdminModeMessage{true});
    // One frame delivers all five, in the order of publishing even though they went through three
    // channels.
    RunFrames(1);
    EXPECT_EQ(listener->Received, (Log{"purchased", "boosters:3", "daily", "updated", "admin on"}));
}

TEST_F(MessageChannels, ChannelsAreSeparate) {
    Listener* listener = MakeListener();
    PurchaseAggregator::Instance().Subscribe(listener);
    BoosterDataAggregator::Instance().Publish(BoosterUpdatedMessage{});
    AdminModeAggregator::Instance().Publish(AdminModeMessage{false});
    // The listener does handle this type, so only the separation of the channels keeps the message
    // away from it.
    RewardedVideoAggregator::Instance().Publish(PurchasedMessage{});
    // Without this frame the list would be empty in any case and the check would prove nothing.
    RunFrames(1);
    EXPECT_TRUE(listener->Received.empty());
    // The channels are of different classes, whose pointers do not compare directly, hence the
    // casts.
    EXPECT_NE(static_cast<void*>(&PurchaseAggregator::Instance()),
              static_cast<void*>(&RewardedVideoAggregator::Instance()));
}

} // namespace MessageChannelsTest
