/*
 * Pins down how a channel built on BaseAggregator delivers messages: when, in what order, to whom,
 * and what happens once a subscriber is gone. Test subscribers append to one shared list, so the
 * order of arrival across several of them can be compared. Publish posts the deliveries and a
 * later frame runs them, so each test that expects or rules out a delivery runs frames before its
 * last look at the list. Channels hold subscribers weakly, and entries of dead ones stay in a
 * message type's list until the next publish of that type.
 */
#include "framework/messaging/BaseAggregator.h"

#include "engine/core/GameObject.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MessengerTest {

struct Granted {
    std::string Product;
};
struct Changed {
    int Count = 0;
};
struct BaseNews {
    int Id = 0;
};
struct SpecialNews : BaseNews {};

// Passing the class itself to the base template gives each channel a base, and so an instance, of
// its own.
class ShopChannel : public Vesk::Quillo::BaseAggregator<ShopChannel> {};
class StockChannel : public Vesk::Quillo::BaseAggregator<StockChannel> {};

// What every test subscriber has received, in arrival order.
std::vector<std::string>& Received() {
    // One list for the whole process, so what a test leaves behind must be cleared before the
    // next.
    static std::vector<std::string> received;
    return received;
}

class Screen : public Engine::Component,
               public Vesk::Messaging::ISubscriber<Granted>,
               public Vesk::Messaging::ISubscriber<Changed> {
public:
    std::string Name = "screen";
    void OnReceiveMessage(const Granted& message) override {
        Received().push_back(Name + ":" + message.Product);
    }
    void OnReceiveMessage(const Changed& message) override {
        Received().push_back(Name + ":" + std::to_string(message.Count));
    }
};

class BaseListener : public Engine::Component, public Vesk::Messaging::ISubscriber<BaseNews> {
public:
    void OnReceiveMessage(const BaseNews& message) override {
        Received().push_back("base:" + std::to_string(message.Id));
    }
};

// A subscriber that is no scene component: held by a shared_ptr.
class Tally : public Vesk::Messaging::ISubscriber<Changed> {
public:
    void OnReceiveMessage(const Changed& message) override {
        Received().push_back("tally:" + std::to_string(message.Count));
    }
};

class Messenger : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Without this the notes of an earlier test would show up in the comparisons.
        Received().clear();
    }
    Screen* MakeScreen(const std::string& name) {
        // The component starts with the default name and is renamed at once, so notes carry the
        // name the test chose.
        auto* screen = Engine::GameObject::Create(name)->AddComponent<Screen>();
        screen->Name = name;
        return screen;
    }
    using Log = std::vector<std::string>;
};

TEST_F(Messenger, DeliversOnALaterPassNeverInsidePublish) {
    ShopChannel::Instance().Subscribe(MakeScreen("menu"));
    ShopChannel::Instance().Publish(Granted{"Pack"});
    // Checked before any frame runs: a delivery from inside Publish would already be in the list.
    EXPECT_TRUE(Received().empty());
    RunFrames(1);
    EXPECT_EQ(Received(), Log{"menu:Pack"});
}

TEST_F(Messenger, OneSubscriptionCoversEveryImplementedTypeOncePerMessage) {
    ShopChannel::Instance().Subscribe(MakeScreen("menu"));
    ShopChannel::Instance().Publish(Granted{"Pack"});
    ShopChannel::Instance().Publish(Changed{3});
    RunFrames(1);
    EXPECT_EQ(Received(), (Log{"menu:Pack", "menu:3"}));
}

TEST_F(Messenger, DeliversInRegistrationOrderAndTwiceToATwiceRegisteredSubscriber) {
    Screen* first = MakeScreen("first");
    ShopChannel::Instance().Subscribe(first);
    ShopChannel::Instance().Subscribe(MakeScreen("second"));
    // Registering again adds a second entry at the end and does not move or replace the first,
    // hence "first", "second", "first" for one message.
    ShopChannel::Instance().Subscribe(first);
    ShopChannel::Instance().Publish(Changed{1});
    RunFrames(1);
    EXPECT_EQ(Received(), (Log{"first:1", "second:1", "first:1"}));
}

TEST_F(Messenger, OnlyTheStatedTypeIsDeliveredNotItsBase) {
    ShopChannel::Instance().Subscribe(Engine::GameObject::Create("base")->AddComponent<BaseListener>());
    // The type is deduced as SpecialNews, for which nobody listens, so nothing is delivered though
    // it derives from BaseNews.
    ShopChannel::Instance().Publish(SpecialNews{});
    // Naming the type converts the message to a BaseNews before it is published. Its Id is 0,
    // which gives the single note "base:0".
    ShopChannel::Instance().Publish<BaseNews>(SpecialNews{});
    RunFrames(1);
    EXPECT_EQ(Received(), Log{"base:0"});
}

TEST_F(Messenger, ChannelsNeverShareSubscribers) {
    ShopChannel::Instance().Subscribe(MakeScreen("menu"));
    // The screen implements this type as well, so only the separate channel keeps the message from
    // it.
    StockChannel::Instance().Publish(Changed{5});
    RunFrames(1);
    EXPECT_TRUE(Received().empty());
}

TEST_F(Messenger, DestroyedSubscriberGetsNothingAndIsDroppedByTheNextPublish) {
    Screen* gone = MakeScreen("gone");
    ShopChannel::Instance().Subscribe(gone);
    ShopChannel::Instance().Subscribe(MakeScreen("kept"));
    Engine::Destroy(&gone->GetGameObject());
    RunFrames(1);
    // The death alone changes nothing in the lists: both entries are still counted until a publish
    // goes through them.
    ASSERT_EQ(ShopChannel::Instance().SubscriberCount<Changed>(), 2u);
    ShopChannel::Instance().Publish(Changed{7});
    EXPECT_EQ(ShopChannel::Instance().SubscriberCount<Changed>(), 1u);
    // The Granted list only learns of the death when something is published on it.
    EXPECT_EQ(ShopChannel::Instance().SubscriberCount<Granted>(), 2u);
    RunFrames(1);
    EXPECT_EQ(Received(), Log{"kept:7"});
}

// Deliveries are posted with a weak hold: one whose subscriber ended before it ran is skipped.
TEST_F(Messenger, SubscriberDestroyedBetweenPostAndDeliveryIsSkippedSafely) {
    Screen* screen = MakeScreen("menu");
    auto tally = std::make_shared<Tally>();
    ShopChannel::Instance().Subscribe(screen);
    ShopChannel::Instance().Subscribe(tally);
    // Both deliveries are now posted and wait for a frame, with both subscribers still alive.
    ShopChannel::Instance().Publish(Changed{2});
    // Takes effect at once, where Destroy would leave the end of the component to a frame and so
    // to the moment of delivery.
    Engine::DestroyImmediate(&screen->GetGameObject());
    tally.reset();
    // A second frame would bring to light a delivery that came late.
    RunFrames(2);
    EXPECT_TRUE(Received().empty());
}

TEST_F(Messenger, SharedSubscriberIsHeldWeakly) {
    auto tally = std::make_shared<Tally>();
    std::weak_ptr<Tally> watch = tally;
    ShopChannel::Instance().Subscribe(tally);
    ShopChannel::Instance().Publish(Changed{4});
    // Delivers the first message while the subscriber is alive; resetting it earlier would lose
    // the note "tally:4".
    RunFrames(1);
    tally.reset();
    // The test held the only owning pointer. If the channel or a finished delivery kept one too,
    // the object would still exist here.
    EXPECT_TRUE(watch.expired());
    ShopChannel::Instance().Publish(Changed{5});
    RunFrames(1);
    EXPECT_EQ(Received(), Log{"tally:4"});
    // The publish after the end of the subscriber found it expired and dropped its entry.
    EXPECT_EQ(ShopChannel::Instance().SubscriberCount<Changed>(), 0u);
}

TEST_F(Messenger, PlainPointerThatCannotBeWatchedIsRefused) {
    // Neither a scene component nor held by a shared_ptr, so a channel could not find out when it
    // ends. Subscribing therefore throws instead of keeping a plain pointer.
    Tally loose;
    EXPECT_THROW(ShopChannel::Instance().Subscribe(&loose), std::invalid_argument);
}

TEST_F(Messenger, WorldResetForgetsSubscriptions) {
    auto tally = std::make_shared<Tally>();
    ShopChannel::Instance().Subscribe(tally);
    Engine::World::Reset();
    // The subscriber is still alive here, so the zero comes from the reset and not from an expired
    // entry.
    EXPECT_EQ(ShopChannel::Instance().SubscriberCount<Changed>(), 0u);
    ShopChannel::Instance().Publish(Changed{1});
    RunFrames(1);
    EXPECT_TRUE(Received().empty());
}

} // namespace MessengerTest
