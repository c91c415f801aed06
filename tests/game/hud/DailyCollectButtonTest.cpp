// The VIP's daily-gift button on the fixed clock with the device clock stopped: unlocked for a
// fresh purchase or a gift a day old, a countdown of what is left of the day otherwise (only the
// hours of the day show), unlocking at zero, a press that locks it and says so.
#include "game/hud/screens/DailyCollectButton.h"
#include "engine/core/GameObject.h"
#include "engine/system/DeviceClock.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

class DailyGift : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::DeviceClock::SetForTests(
            std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50)));
        auto* rect = Engine::RectTransform::Create("Gift");
        rect->GetGameObject().AddComponent<Engine::Button>();
        auto* text = Engine::RectTransform::Create("Text", &rect->GetGameObject())
                         ->GetGameObject()
                         .AddComponent<Engine::Text>();
        auto* countdown = Engine::RectTransform::Create("Countdown", &rect->GetGameObject())
                              ->GetGameObject()
                              .AddComponent<Engine::Text>();
        Gift = rect->GetGameObject().AddComponent<DailyCollectButton>(text, countdown);
    }
    void TearDown() override {
        Engine::DeviceClock::SetForTests(std::nullopt);
        WorldFixture::TearDown();
    }
    // The local moment `ago` before the stopped clock.
    static std::shared_ptr<Date> Ago(std::chrono::seconds ago) {
        const std::int64_t ticks = Engine::DeviceClock::LocalNowTicks() - ago.count() * 10'000'000LL;
        return std::make_shared<Date>(Engine::DeviceClock::FromTicks(ticks));
    }
    DailyCollectButton* Gift = nullptr;
};

TEST_F(DailyGift, LockedUntilItsDatesAreKnown) {
    EXPECT_TRUE(Gift->IsLocked());
    EXPECT_FALSE(Gift->Button()->Interactable());
}

TEST_F(DailyGift, UnlockedForAFreshPurchaseOrAGiftADayOld) {
    const auto subscription = Ago(std::chrono::hours(100));
    for (const auto& daily :
         {std::make_shared<Date>(*subscription), Ago(std::chrono::hours(24)), Ago(std::chrono::hours(30))}) {
        Gift->SetDate(daily, subscription);
        EXPECT_FALSE(Gift->IsLocked());
        EXPECT_TRUE(Gift->Button()->Interactable());
        EXPECT_EQ(Gift->Text()->GetText(), "Collect");
        EXPECT_EQ(Gift->CountdownText()->GetText(), "");
    }
}

struct CountdownCase {
    const char* Name;
    std::chrono::seconds Ago;
    const char* Shown;
};

// Shown after one frame has ticked off: the span's whole seconds, so a minute left reads 00:00:59.
TEST_F(DailyGift, CountsDownWhatIsLeftOfTheDay) {
    const CountdownCase cases[] = {
        {"a minute left", std::chrono::hours(23) + std::chrono::minutes(59), "00:00:59"},
        {"just collected", std::chrono::seconds(0), "23:59:59"},
        // A clock set back an hour before the gift: 25 h left, of which the day's hours show.
        {"clock set back", -std::chrono::hours(1), "00:59:59"},
    };
    const auto subscription = Ago(std::chrono::hours(100));
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Gift->SetDate(Ago(c.Ago), subscription);
        RunFrames(1);
        EXPECT_TRUE(Gift->IsLocked());
        EXPECT_EQ(Gift->CountdownText()->GetText(), c.Shown);
        EXPECT_EQ(Gift->Text()->GetText(), "");
    }
}

TEST_F(DailyGift, UnlocksWhenTheCountdownRunsOut) {
    Gift->SetDate(Ago(std::chrono::hours(24) - std::chrono::seconds(2)), Ago(std::chrono::hours(100)));
    RunSeconds(1);
    EXPECT_TRUE(Gift->IsLocked());
    RunSeconds(1.1f);
    EXPECT_FALSE(Gift->IsLocked());
    EXPECT_EQ(Gift->Text()->GetText(), "Collect");
}

TEST_F(DailyGift, APressLocksItAndRaisesCollect) {
    int collected = 0;
    Gift->Collect.Add([&] { ++collected; });
    Gift->SetDate(Ago(std::chrono::hours(30)), Ago(std::chrono::hours(100)));
    Gift->Button()->Press();
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(Gift->IsLocked());
    EXPECT_FALSE(Gift->Button()->Interactable());
    Gift->Button()->Press();
    EXPECT_EQ(collected, 1);
}

TEST_F(DailyGift, AnInactiveButtonIgnoresItsDates) {
    Gift->GetGameObject().SetActive(false);
    Gift->SetDate(Ago(std::chrono::hours(30)), Ago(std::chrono::hours(100)));
    EXPECT_TRUE(Gift->IsLocked());
}

} // namespace
