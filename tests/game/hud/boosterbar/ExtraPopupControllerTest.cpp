// The out-of-stock offer: a press of a booster with an empty stock pauses the game and opens the
// booster's offer; other refusals and a refused pause show nothing; a video pays the configured
// boosters (one is used at once); the VIP row follows the player's plan; the VIP and shop buttons
// open their popups; closing and destroying release the offer.
#include "game/hud/boosterbar/ExtraPopupController.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "game/data/rewards/BoosterRewardData.h"
#include "game/hud/boosterbar/HammerBoosterPopupView.h"
#include "game/hud/boosterbar/ShuffleBoosterPopupView.h"
#include "game/hud/popups/ShopPopupView.h"
#include "game/hud/popups/SubscriptionPopupView.h"
#include "tests/game/hud/boosterbar/BoosterBarFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

// Follows an offer from the refused press to its end, with a real controller and popups over a
// booster side and a video side that record what is asked of them. ExecuteBooster logs each press
// and each pause request in Boosters.Calls, so the tests can check order as well as outcome.
// Requested videos wait in Videos.Videos until a test calls their success callback, which lets it
// pay early, late or after the controller is gone. The popup list is read after a frame has run,
// since closed popups leave it only then.
class Offer : public Testing::BoosterBarFixture {
protected:
    // The base comes first because the controller works on the scene and popups that it sets up.
    // The two counters tell apart an offer that paid (Completed) from one the player dismissed
    // (Closed).
    void SetUp() override {
        BoosterBarFixture::SetUp();
        Controller = std::make_unique<ExtraPopupController>(Wrapper);
        Controller->Completed.Add([this] { ++Completed; });
        Controller->Closed.Add([this] { ++Closed; });
    }
    // The reverse of SetUp: the controller lets go of its offer while the scene still exists.
    // Resetting an already empty pointer does nothing, so a test may drop the controller itself.
    void TearDown() override {
        Controller.reset();
        BoosterBarFixture::TearDown();
    }

    // The front of the list is the popup on top. The result is null when nothing is open and also
    // when the top popup is not an offer, such as the shop.
    ExtraClosedPopupView* Top() {
        auto popups = Scene.Popups->GetPopups();
        return popups.empty() ? nullptr : dynamic_cast<ExtraClosedPopupView*>(popups.front());
    }
    // An empty hammer pressed: the offer opens.
    HammerBoosterPopupView* OpenHammerOffer() {
        SetStock<HammerBooster>(0);
        Boosters.ExecuteBooster(BoosterType::Hammer);
        RunFrames(1);
        // A cast of null gives null, so a press that opened nothing reaches the caller as null;
        // callers assert on it before use.
        return dynamic_cast<HammerBoosterPopupView*>(Top());
    }
    // The offer's video button pressed as the player does, once a video is ready.
    void PressVideo(ExtraClosedPopupView* popup) {
        // Replaces the check for a ready video, so that the button unlocks whatever the video side
        // would answer.
        popup->RewardButton()->SetReadyProbe([] { return true; });
        RunSeconds(0.4f); // unlocked, and the pop-in over
        Click(popup->RewardButton()->GetGameObject());
    }
    // Looks at the button's parent because the whole row is switched off, not the button; the
    // button's own flag would not show it.
    bool SubscriptionRowShown(ExtraClosedPopupView* popup) {
        return popup->SubscriptionButton()->GetGameObject().Parent()->ActiveSelf();
    }

    // Declared before the controller on purpose: members are destroyed in reverse order, so the
    // wrapper outlives the controller built on it.
    Testing::OfferWrapper Wrapper{Boosters, Videos};
    std::unique_ptr<ExtraPopupController> Controller;
    int Completed = 0;
    int Closed = 0;
};

TEST_F(Offer, AnEmptyStockPausesTheGameAndOpensTheBoostersOffer) {
    HammerBoosterPopupView* popup = OpenHammerOffer();
    ASSERT_NE(popup, nullptr);
    // The order is the rule here: the refusal comes first, then the pause is asked for, and the
    // offer opens only once the pause is granted.
    EXPECT_EQ(Boosters.Calls, (std::vector<std::string>{"Refused Hammer", "Pause"}));
    EXPECT_EQ(Controller->Popup(), popup);
    EXPECT_EQ(Controller->BoosterType(), std::type_index(typeid(HammerBooster)));
    EXPECT_TRUE(Scene.Popups->IsGlassClosing()) << "closable by a tap outside";
    // A player without a plan is offered a single booster; the same label reads 15 for a
    // subscriber.
    EXPECT_EQ(popup->RewardedText(), "Free ×1");
    EXPECT_TRUE(SubscriptionRowShown(popup));
}

TEST_F(Offer, OtherRefusalsShowNothing) {
    struct Case {
        const char* Name;
        int32_t Stock;
        bool Busy;
        bool PauseAllowed;
        std::vector<std::string> Calls;
    };
    // The pause is allowed in the second and third cases, so its absence from Calls means that the
    // controller never asked for it. In the first case it asked and was turned down, and no popup
    // followed.
    const Case cases[] = {
        // A match is running: the pause is refused, the press is lost.
        {"board busy", 0, false, false, {"Refused Hammer", "Pause refused"}},
        // A booster already running, or the level completing: stock is left, nothing is offered.
        {"stock left", 2, true, true, {"Refused Hammer"}},
        // A press that ran.
        {"executed", 2, false, true, {"Executed Hammer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The recorder is shared by all cases; without this, each case would also see the calls of
        // the ones before.
        Boosters.Calls.clear();
        Boosters.Busy = c.Busy;
        Boosters.PauseAllowed = c.PauseAllowed;
        SetStock<HammerBooster>(c.Stock);
        Boosters.ExecuteBooster(BoosterType::Hammer);
        RunFrames(1);
        EXPECT_EQ(Boosters.Calls, c.Calls);
        EXPECT_TRUE(Scene.Popups->GetPopups().empty());
        EXPECT_EQ(Controller->Popup(), nullptr);
    }
}

TEST_F(Offer, TheTopRowsBoosterHasNoOffer) {
    SetStock<RemoveTopItemsBooster>(0);
    Boosters.ExecuteBooster(BoosterType::RemoveTopItems);
    RunFrames(1);
    // No "Pause" follows the refusal: a booster without an offer must not stop the game, as there
    // would be no popup whose closing could resume it.
    EXPECT_EQ(Boosters.Calls, std::vector<std::string>{"Refused RemoveTopItems"});
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
}

TEST_F(Offer, WithoutARowTheVideoGivesOneBoosterThatIsUsedAtOnce) {
    HammerBoosterPopupView* popup = OpenHammerOffer();
    ASSERT_NE(popup, nullptr);
    PressVideo(popup);
    ASSERT_EQ(Videos.Videos.size(), 1u);
    const auto& video = *Videos.Videos.front();
    EXPECT_FLOAT_EQ(video.Gain(), 1);
    // any_cast matches the stored type exactly. The payload has to be put in as a shared_ptr to
    // const RewardData; a shared_ptr to the derived class would throw here.
    const auto payload = std::any_cast<std::shared_ptr<const RewardData>>(video.Data());
    ASSERT_NE(dynamic_cast<const BoosterRewardData*>(payload.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const BoosterRewardData&>(*payload).BoosterClass(), typeid(HammerBooster));
    EXPECT_FALSE(video.Failed()) << "an unpaid video leaves the offer open";
    EXPECT_EQ(Completed, 0);

    // Succeed() returns the callback and the second pair of brackets runs it, as a video watched
    // to its end would.
    video.Succeed()();
    EXPECT_EQ(Boosters.Calls, (std::vector<std::string>{"Refused Hammer", "Pause", "Executed Hammer"}));
    // The count goes from 0 to 1 with the grant and back to 0 with the use; "Executed Hammer" in
    // the calls above shows that the booster really ran.
    EXPECT_EQ(BoosterData::GetBoosterCount<HammerBooster>(), 0) << "granted, then used";
    EXPECT_EQ(Completed, 1);
    RunFrames(1);
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 1u) << "the play screen closes the offer on Completed";
}

TEST_F(Offer, AVipGetsTheDailyAmountFromTheVideoAndNothingIsUsed) {
    // Set before the offer opens, as the amount on the label and in the video request depends on
    // the plan.
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    HammerBoosterPopupView* popup = OpenHammerOffer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RewardedText(), "Free ×15");
    PressVideo(popup);
    ASSERT_EQ(Videos.Videos.size(), 1u);
    EXPECT_FLOAT_EQ(Videos.Videos.front()->Gain(), 15);
    Videos.Videos.front()->Succeed()();
    // The stock goes from 0 to 15 and stays there: with a plan the grant is kept whole, so no
    // "Executed Hammer" is logged, yet Completed is still raised.
    EXPECT_EQ(BoosterData::GetBoosterCount<HammerBooster>(), 15);
    EXPECT_EQ(Boosters.Calls, (std::vector<std::string>{"Refused Hammer", "Pause"}));
    EXPECT_EQ(Completed, 1);
}

TEST_F(Offer, TheVipRowIsHiddenForAVipAndHidesWhenAPurchaseMakesThePlayerVip) {
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Weekly);
    HammerBoosterPopupView* popup = OpenHammerOffer();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(SubscriptionRowShown(popup));
    // The first offer has to be gone before the second press, or Top() could return the old popup
    // with its row already hidden.
    popup->OnClose();
    RunFrames(1);

    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::None);
    popup = OpenHammerOffer();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(SubscriptionRowShown(popup));
    // A message without a change of plan. The row must follow the stored plan and not the mere
    // fact of a purchase, since other goods are bought too.
    PurchaseAggregator::Instance().Publish(PurchasedMessage{});
    RunFrames(2);
    EXPECT_TRUE(SubscriptionRowShown(popup)) << "a purchase that did not make the player VIP";
    // The plan is stored before the message goes out, because the message is what makes the open
    // offer look at it again.
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    PurchaseAggregator::Instance().Publish(PurchasedMessage{});
    RunFrames(2);
    EXPECT_FALSE(SubscriptionRowShown(popup));
}

TEST_F(Offer, TheVipAndShopButtonsOpenTheirPopupsOverTheOffer) {
    HammerBoosterPopupView* popup = OpenHammerOffer();
    ASSERT_NE(popup, nullptr);
    RunSeconds(0.4f);
    Click(popup->SubscriptionButton()->GetGameObject());
    auto popups = Scene.Popups->GetPopups();
    // Two popups: the offer stays open beneath, so the player returns to it after closing the one
    // on top.
    ASSERT_EQ(popups.size(), 2u);
    ASSERT_NE(dynamic_cast<SubscriptionPopupView*>(popups.front()), nullptr);
    EXPECT_TRUE(Scene.Popups->IsGlassClosing());
    // Closes only the top popup. The count of 2 after the shop opens confirms it: the offer plus
    // the shop, with no subscription popup left between them.
    Scene.Popups->Close();
    RunSeconds(0.1f);

    Click(popup->ShopButton()->GetGameObject());
    popups = Scene.Popups->GetPopups();
    ASSERT_EQ(popups.size(), 2u);
    auto* shop = dynamic_cast<ShopPopupView*>(popups.front());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Controller->ShopPopup(), shop);
    EXPECT_FALSE(Scene.Popups->IsGlassClosing()) << "the shop is closed by its own button only";
    shop->CloseButton()->Press();
    RunFrames(1);
    // The controller drops its pointer when the shop closes, so it never points at a popup that
    // has gone.
    EXPECT_EQ(Controller->ShopPopup(), nullptr);
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 1u);
    // Closed speaks for the offer alone; closing a popup opened from it must not tell the play
    // screen that the offer is over.
    EXPECT_EQ(Closed, 0);
}

TEST_F(Offer, ClosingTheOfferRaisesClosedAndReleasesIt) {
    HammerBoosterPopupView* popup = OpenHammerOffer();
    ASSERT_NE(popup, nullptr);
    popup->CloseButton()->Press();
    // Checked before any frame runs: the event, the cleared pointer and the removed listeners all
    // happen within the press. The popup object itself is still there until the frame below, which
    // is why its buttons can be read.
    EXPECT_EQ(Closed, 1);
    EXPECT_EQ(Controller->Popup(), nullptr);
    EXPECT_FALSE(popup->SubscriptionButton()->Click.HasListeners());
    EXPECT_FALSE(popup->ShopButton()->Click.HasListeners());
    RunFrames(1);
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
    EXPECT_FALSE(Scene.Popups->Glass()->Enabled());

    // The next empty press opens a new offer.
    Boosters.ExecuteBooster(BoosterType::Shuffle); // seeds 1 and uses it
    // The first press took the stock from 1 to 0, so this one is refused and opens the shuffle's
    // offer, proof that the closed hammer offer blocks nothing.
    Boosters.ExecuteBooster(BoosterType::Shuffle);
    RunFrames(1);
    EXPECT_NE(dynamic_cast<ShuffleBoosterPopupView*>(Top()), nullptr);
}

TEST_F(Offer, DestroyingTheControllerClosesTheOfferAndALateVideoOnlyGrants) {
    HammerBoosterPopupView* popup = OpenHammerOffer();
    ASSERT_NE(popup, nullptr);
    PressVideo(popup);
    ASSERT_EQ(Videos.Videos.size(), 1u);
    // Happens with a video still unpaid, as when the player leaves the level while watching.
    Controller->Destroy();
    EXPECT_EQ(Controller->Manager(), nullptr);
    EXPECT_EQ(Closed, 0) << "released, not closed by the player";
    RunFrames(1);
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
    EXPECT_FALSE(Scene.Popups->Glass()->Enabled()) << "no glass left over the screen";

    Controller.reset();
    // The callback runs after the controller has been deleted, so it must not rely on it. The
    // grant still lands, taking the stock from 0 to 1, but nothing is used and Completed is not
    // raised, for there is no offer left to finish.
    Videos.Videos.front()->Succeed()();
    EXPECT_EQ(BoosterData::GetBoosterCount<HammerBooster>(), 1) << "the watched video's booster is kept";
    EXPECT_EQ(Boosters.Calls, (std::vector<std::string>{"Refused Hammer", "Pause"}));
    EXPECT_EQ(Completed, 0);

    // Nobody listens any more.
    Boosters.ExecuteBooster(BoosterType::Hammer);
    // The first press uses up the one hammer just granted; this one meets an empty stock, the case
    // that would open an offer if the controller were still subscribed.
    Boosters.ExecuteBooster(BoosterType::Hammer);
    RunFrames(1);
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
}

} // namespace
