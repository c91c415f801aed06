// The simulated back-end through the ad manager on the fixed clock: fake ads come up, count
// down, are closed by their buttons and report as a network would.
#include "framework/advertisement/DummyAdvertisement.h"
#include "engine/Engine.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Screen.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/advertisement/AdvertisementManager.h"
#include "framework/advertisement/DummyAdTemplates.h"
#include "framework/advertisement/DummyBanner.h"
#include "framework/advertisement/DummyInsterstitial.h"
#include "framework/advertisement/DummyRewardedVideo.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk::Advertisement;
using Lines = std::vector<std::string>;

namespace {

// Events and request callbacks all write into one journal, so comparing it with a list checks
// their order as well as their presence. The tag carried by each request shows which one an event
// belongs to.
class DummyAdvertisements : public ::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A fixed size makes the banner's expected rectangle a known number: 0.09 * 960 is 86.4
        // high and 540 wide.
        Engine::Screen::SetSize(540, 960);
        _ads = Engine::GameObject::Create("Ads")->AddComponent<AdvertisementManager>();
        _ads->InterstitialAdShowed.Add(
            [this](InterstitialRequestPtr r) { _journal.push_back("showed " + Tag(r)); });
        _ads->RewardedVideoAdShowed.Add(
            [this](RewardRequestPtr r) { _journal.push_back("showed " + Tag(r)); });
        _ads->InterstitialAdResult.Add([this](InterstitialResult result, InterstitialRequestPtr r) {
            _journal.push_back(Engine::EnumName(result) + " " + Tag(r));
        });
        _ads->RewardedVideoAdResult.Add([this](RewardedResult result, RewardRequestPtr r) {
            _journal.push_back(Engine::EnumName(result) + " " + Tag(r));
        });
        _ads->BannerAdResult.Add(
            [this](BannerResult result) { _journal.push_back("banner " + Engine::EnumName(result)); });
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // The size is set through a static call and does not belong to this fixture, so it is
        // cleared to keep it from reaching later tests.
        Engine::Screen::ClearSize();
    }

    // A null request gives "none". The pointer form of any_cast returns null instead of throwing
    // when the data is not a string, which gives "-".
    template <class R> static std::string Tag(const std::shared_ptr<R>& request) {
        if (!request) return "none";
        const auto* text = std::any_cast<std::string>(&request->Data());
        return text ? *text : "-";
    }
    // The tag is both the request's data and part of the callback's line. It is captured by value
    // because the callback runs long after this call has returned.
    InterstitialRequestPtr InterstitialFor(const std::string& tag) {
        return std::make_shared<InterstitialRequest>(tag,
                                                     [this, tag] { _journal.push_back("completed " + tag); });
    }
    // The two callbacks write different words, so the journal shows which one ran and that the
    // other did not.
    RewardRequestPtr RewardFor(const std::string& tag) {
        return std::make_shared<RewardRequest>(
            tag, 1.f, [this, tag] { _journal.push_back("succeed " + tag); },
            [this, tag] { _journal.push_back("failed " + tag); });
    }

    // Null means either none or more than one, so a non-null result also proves that there is no
    // duplicate.
    template <class T> static T* Only() {
        auto all = Engine::World::FindObjectsOfType<T>();
        return all.size() == 1 ? all.front() : nullptr;
    }
    // Null when the panel has no child of that name or the child has no Button.
    template <class T> static Engine::Button* CloseButton(T* panel) {
        Engine::GameObject* close = panel->GetGameObject().FindChild("CloseButton");
        return close ? close->GetComponent<Engine::Button>() : nullptr;
    }
    // Expects the Countdown object with its Time child and Text to exist, as nothing on the way is
    // checked. The word template is needed because the expression depends on T.
    template <class T> static std::string TimeText(T* panel) {
        return panel->GetGameObject()
            .FindChild("Countdown")
            ->FindChild("Time")
            ->template GetComponent<Engine::Text>()
            ->GetText();
    }

    AdvertisementManager* _ads = nullptr;
    Lines _journal;
};

TEST_F(DummyAdvertisements, EverythingIsReadyWithoutLoading) {
    // Asked before Init and the load calls, so readiness cannot come from them.
    EXPECT_TRUE(_ads->IsInterstitialReady());
    EXPECT_TRUE(_ads->IsRewardedVideoReady());
    _ads->Init();
    _ads->LoadInterstitial();
    _ads->LoadRewardedVideo();
    RunFrames(1);
    // Loading these two kinds writes nothing to the journal, unlike loading a banner, which
    // reports a result at once.
    EXPECT_EQ(_journal, Lines{});
    EXPECT_EQ(Engine::World::FindObjectsOfType<Vesk::UI::UIBaseBehaviour>().size(), 0u)
        << "no fake ad on screen";
}

TEST_F(DummyAdvertisements, RewardedVideoPaysOnlyOnceItsCountdownHasRunOut) {
    struct Case {
        const char* name;
        float watched;
        Lines expected;
    };
    // The video lasts eight seconds. The times 7.9 and 8.05 lie close on both sides of that limit
    // but not on it, so a small rounding error in the summed frame times does not decide the
    // outcome.
    const Case cases[] = {
        {"closed after 3 s", 3, {"showed booster", "Closed booster", "failed booster"}},
        {"closed just before 8 s", 7.9f, {"showed booster", "Closed booster", "failed booster"}},
        {"closed after its 8 s", 8.05f, {"showed booster", "Rewarded booster", "succeed booster"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one world and one journal, so each starts by emptying the journal and
        // ends by waiting until its panel has gone. A leftover panel would make Only return null
        // in the next case.
        _journal.clear();
        _ads->ShowRewardedVideo(RewardFor("booster"));
        DummyRewardedVideo* video = Only<DummyRewardedVideo>();
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->GetGameObject().Parent(), nullptr)
            << "at the top of the scene, not under the manager";
        RunSeconds(c.watched);
        Engine::Button* close = CloseButton(video);
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(close->IsInteractable()) << "the video can be closed at any time";
        close->Press();
        close->Press(); // a second press before the panel has gone reports nothing more
        EXPECT_EQ(_journal, c.expected);
        // The panel outlives its closing until a frame has run, which is why the second press
        // above could still reach the button.
        RunFrames(1);
        EXPECT_EQ(Only<DummyRewardedVideo>(), nullptr) << "the panel is gone";
    }
}

TEST_F(DummyAdvertisements, InterstitialOffersItsCloseButtonOnlyAfterFiveSeconds) {
    _ads->ShowInterstitial(InterstitialFor("level"));
    EXPECT_EQ(_journal, (Lines{"showed level"}));
    DummyInsterstitial* panel = Only<DummyInsterstitial>();
    ASSERT_NE(panel, nullptr);
    Engine::Button* close = CloseButton(panel);
    ASSERT_NE(close, nullptr);
    // Read before any frame has run, so the text is already filled in when the panel is shown.
    EXPECT_EQ(TimeText(panel), "00:05");

    RunSeconds(1.5f);
    // 5 - 1.5 leaves 3.5 s, and the fraction is dropped.
    EXPECT_EQ(TimeText(panel), "00:03");
    // Brings the total to 4.9 s, just short of the end of the countdown.
    RunSeconds(3.4f);
    EXPECT_FALSE(close->GetGameObject().ActiveSelf());
    // Press is called on the button itself, without a pointer that could miss a hidden object, so
    // the inactive state alone has to stop it.
    close->Press();
    EXPECT_EQ(_journal, (Lines{"showed level"})) << "a hidden close button does nothing";

    // The total is now 5.1 s, past the five.
    RunSeconds(0.2f);
    EXPECT_TRUE(close->GetGameObject().ActiveSelf());
    EXPECT_EQ(TimeText(panel), "00:00");
    close->Press();
    close->Press();
    // The result event comes before the request's own callback, and the second press adds neither
    // again.
    EXPECT_EQ(_journal, (Lines{"showed level", "Closed level", "completed level"}));
    RunFrames(1);
    EXPECT_EQ(Only<DummyInsterstitial>(), nullptr);
}

TEST_F(DummyAdvertisements, EachFakeAdReportsWithTheRequestItWasShownFor) {
    // Both ads are open at the same time, so a back-end remembering just one current request would
    // report the wrong tag for one of them.
    _ads->ShowInterstitial(InterstitialFor("first"));
    _ads->ShowInterstitial(InterstitialFor("second"));
    auto panels = Engine::World::FindObjectsOfType<DummyInsterstitial>();
    ASSERT_EQ(panels.size(), 2u);
    RunSeconds(5.1f);
    // Drops the two lines about showing, so that what remains comes from the presses.
    _journal.clear();
    // The expected journal relies on the panels being listed in the order they were shown.
    CloseButton(panels[0])->Press();
    CloseButton(panels[1])->Press();
    EXPECT_EQ(_journal, (Lines{"Closed first", "completed first", "Closed second", "completed second"}));
}

TEST_F(DummyAdvertisements, EachLoadPutsANewBannerOnScreenAndHidingRemovesTheNewest) {
    _ads->LoadBanner();
    // Kept as a pointer so that the banner left after hiding can be identified, not just counted.
    DummyBanner* older = Only<DummyBanner>();
    ASSERT_NE(older, nullptr);
    _ads->LoadBanner();
    EXPECT_EQ(_journal, (Lines{"banner Loaded", "banner Loaded"}));
    ASSERT_EQ(Engine::World::FindObjectsOfType<DummyBanner>().size(), 2u);

    _ads->HideBanner();
    RunFrames(1);
    EXPECT_EQ(Only<DummyBanner>(), older);
    // The first call has used up the banner the back-end knew, so this one has nothing to remove
    // and must leave the older one alone.
    _ads->HideBanner();
    RunFrames(1);
    EXPECT_EQ(Only<DummyBanner>(), older) << "only the newest banner is known to the back-end";

    _journal.clear();
    // The older banner can no longer be hidden through the manager, but its clicks are still
    // reported.
    older->GetGameObject().GetComponentInChildren<Engine::Button>()->Press();
    EXPECT_EQ(_journal, (Lines{"banner Clicked"}));
}

TEST_F(DummyAdvertisements, BannerTakesTheBannerShareOfTheScreenAlongTheBottom) {
    _ads->LoadBanner();
    DummyBanner* banner = Only<DummyBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetGameObject().Parent(), nullptr);
    // Gives the layout a frame to place the view before its rectangle is read.
    RunFrames(1);
    Engine::Rect view =
        banner->GetGameObject().FindChild("View")->GetComponent<Engine::RectTransform>()->WorldRect();
    EXPECT_NEAR(view.height, 0.09f * 960, 0.01f);
    EXPECT_NEAR(view.width, 540, 0.01f);
    EXPECT_NEAR(view.x, 0, 0.01f);
    EXPECT_NEAR(view.y, 0, 0.01f);
}

TEST_F(DummyAdvertisements, AFakeAdThatCannotBeMadeIsAFailedShow) {
    // A project template under the name that carries no panel.
    struct Case {
        const char* name;
        std::string templateName;
        std::function<void()> show;
        Lines expected;
    };
    // After a failed show the interstitial still runs its completion callback, so a caller waiting
    // for it can go on, while the video runs its failure callback. Neither case writes a "showed"
    // line.
    const Case cases[] = {
        {"interstitial",
         std::string(DummyAdTemplates::InterstitialName),
         [this] { _ads->ShowInterstitial(InterstitialFor("level")); },
         {"ShowFailed level", "completed level"}},
        {"rewarded video",
         std::string(DummyAdTemplates::RewardedVideoName),
         [this] { _ads->ShowRewardedVideo(RewardFor("booster")); },
         {"ShowFailed booster", "failed booster"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _journal.clear();
        // The template yields a valid object, so creation itself works and the failure comes from
        // the panel component missing on it.
        Engine::Templates::Register(c.templateName, [](Engine::GameObject* parent) {
            return Engine::GameObject::Create("Empty", parent);
        });
        c.show();
        // Templates are registered through static calls, so the entry is taken out as soon as the
        // show has returned, before any check.
        Engine::Templates::Unregister(c.templateName);
        EXPECT_EQ(_journal, c.expected);
    }
}

} // namespace
