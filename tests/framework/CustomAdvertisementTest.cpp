// The mediating back-end over fake networks: each fake format writes what it is asked into one
// journal, and the test plays the network's notices. Everything goes through the ad manager, as
// the game uses it.
#include "framework/advertisement/CustomAdvertisement.h"
#include "engine/Engine.h"
#include "framework/advertisement/Advertisement.h"
#include "framework/advertisement/AdvertisementManager.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

using namespace Vesk::Advertisement;

namespace {

// Fakes, listeners and request callbacks all write here, so their order among each other can be
// compared as one list. It outlives a test, which is why SetUp clears it and the tests that loop
// over cases clear it again for each case.
std::vector<std::string> journal;

// The pointer form of any_cast gives null instead of throwing when the data is of another type.
// Only a std::string is recognised: a request built from a bare literal would hold a const char*
// and show up as a dash.
std::string Tag(const std::any& data) {
    const auto* text = std::any_cast<std::string>(&data);
    return text ? *text : "-";
}

// The formats of a fake network: components on the host's object, as the real adapters are.
class FakeBanner : public Vesk::BaseBehaviour, public IBannerFormat {
public:
    // The object carries the network's name, so a line such as "B banner LoadAd" tells which
    // network was asked.
    void LoadAd() override { journal.push_back(GetGameObject().Name() + " banner LoadAd"); }
    void DestroyAd() override { journal.push_back(GetGameObject().Name() + " banner DestroyAd"); }
};

// The calls only write to the journal. Loaded, Closed and the other notices are raised by the
// test, unless one of the flags makes the fake fail inside the call.
class FakeInterstitial : public Vesk::BaseBehaviour, public IInterstitialFormat {
public:
    // The failure is raised before LoadAd returns, so the back-end hears of it while still inside
    // its own call. To fail the first load, the flag must be set before Init.
    bool failEveryLoad = false;
    void LoadAd() override {
        journal.push_back(GetGameObject().Name() + " interstitial LoadAd");
        if (failEveryLoad) LoadFailed.Raise(*this, "no fill");
    }
    bool failEveryShow = false; // a network that turns a show down at once, inside ShowAd
    void ShowAd() override {
        journal.push_back(GetGameObject().Name() + " interstitial ShowAd");
        if (failEveryShow) ShowFailed.Raise(*this, "cannot show");
    }
    void DestroyAd() override { journal.push_back(GetGameObject().Name() + " interstitial DestroyAd"); }
};

// Works like the interstitial fake, with one more notice, Rewarded, which a test raises before
// Closed when the viewer has earned the reward.
class FakeRewarded : public Vesk::BaseBehaviour, public IRewardedFormat {
public:
    bool failEveryLoad = false;
    void LoadAd() override {
        journal.push_back(GetGameObject().Name() + " rewarded LoadAd");
        if (failEveryLoad) LoadFailed.Raise(*this, "no fill");
    }
    bool failEveryShow = false;
    void ShowAd() override {
        journal.push_back(GetGameObject().Name() + " rewarded ShowAd");
        if (failEveryShow) ShowFailed.Raise(*this, "cannot show");
    }
};

// The template arguments are the component types that the network offers as its formats when they
// sit on its own object. For a type that is not there it offers a dummy.
class FakeNetwork : public Advertisement<FakeBanner, FakeInterstitial, FakeRewarded> {};

// Filled by position in the tests: {"A"} is a network with all three formats, {"NoBanner", false}
// lacks the banner only. A new field belongs at the end, or the existing lists change their
// meaning.
struct NetworkSetup {
    std::string name;
    bool banner = true;
    bool interstitial = true;
    bool rewarded = true;
    bool missing = false; // listed in the template, but the host is gone
};

constexpr const char* TemplateName = "TestMediation";

class CustomAdvertisements : public ::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        journal.clear();
    }
    void TearDown() override {
        // The template is registered under one fixed name for all tests, so each test takes its
        // own away again.
        Engine::Templates::Unregister(TemplateName);
        WorldFixture::TearDown();
    }

    // A manager whose scene names a mediating back-end over these networks, in this order.
    AdvertisementManager* Make(std::vector<NetworkSetup> networks) {
        // The list is captured by value because the registered function outlives this call, while
        // the parameter does not.
        Engine::Templates::Register(TemplateName, [networks](Engine::GameObject* parent) {
            auto* root = Engine::GameObject::Create("Mediation", parent);
            std::vector<AdvertisementBehaviour*> hosts;
            for (const auto& network : networks) {
                if (network.missing) {
                    // The null keeps its place in the list, so the back-end has to step over it
                    // when it goes through its networks.
                    hosts.push_back(nullptr);
                    continue;
                }
                auto* object = Engine::GameObject::Create(network.name, root);
                if (network.banner) object->AddComponent<FakeBanner>();
                if (network.interstitial) object->AddComponent<FakeInterstitial>();
                if (network.rewarded) object->AddComponent<FakeRewarded>();
                // The network comes after its formats, so they are already on the object whenever
                // it looks for them.
                hosts.push_back(object->AddComponent<FakeNetwork>());
            }
            root->AddComponent<CustomAdvertisement>(hosts);
            return root;
        });
        auto* manager = Engine::GameObject::Create("Ads")->AddComponent<AdvertisementManager>(TemplateName);
        // The listeners are added before Init, since a fake that fails at once reports its first
        // failure while Init is still running. Some notices come without a request, and these are
        // written as "none".
        manager->InterstitialAdShowed.Add([](InterstitialRequestPtr r) {
            journal.push_back("showed interstitial " + (r ? Tag(r->Data()) : "none"));
        });
        manager->RewardedVideoAdShowed.Add([](RewardRequestPtr r) {
            journal.push_back("showed rewarded " + (r ? Tag(r->Data()) : "none"));
        });
        manager->InterstitialAdResult.Add([](InterstitialResult result, InterstitialRequestPtr r) {
            journal.push_back("interstitial " + Engine::EnumName(result) + " " +
                              (r ? Tag(r->Data()) : "none"));
        });
        manager->RewardedVideoAdResult.Add([](RewardedResult result, RewardRequestPtr r) {
            journal.push_back("rewarded " + Engine::EnumName(result) + " " + (r ? Tag(r->Data()) : "none"));
        });
        manager->BannerAdResult.Add(
            [](BannerResult result) { journal.push_back("banner " + Engine::EnumName(result)); });
        // Init is left to the test, which can set the failure flags first.
        return manager;
    }

    // The networks are children of the object that carries the back-end, so they are found by the
    // name given in the setup. That name has to be unique within a test.
    static Engine::GameObject* Network(AdvertisementManager* manager, const std::string& name) {
        return manager->Backend()->GetGameObject().FindChild(name);
    }
    static FakeInterstitial* Interstitial(AdvertisementManager* manager, const std::string& name) {
        return Network(manager, name)->GetComponent<FakeInterstitial>();
    }
    static FakeRewarded* Rewarded(AdvertisementManager* manager, const std::string& name) {
        return Network(manager, name)->GetComponent<FakeRewarded>();
    }

    // The callback keeps its own copy of the tag, because it runs long after this function has
    // returned.
    static InterstitialRequestPtr InterstitialFor(const std::string& tag) {
        return std::make_shared<InterstitialRequest>(tag, [tag] { journal.push_back("completed " + tag); });
    }
    static RewardRequestPtr RewardFor(const std::string& tag, bool withFailed = true) {
        // Left empty, this is a caller who gave no Failed callback; the back-end must then not
        // call it.
        RewardRequest::Callback failed;
        if (withFailed) failed = [tag] { journal.push_back("failed " + tag); };
        return std::make_shared<RewardRequest>(
            tag, 1.f, [tag] { journal.push_back("succeed " + tag); }, failed);
    }

    // Journal lines written after the given count.
    static std::vector<std::string> Since(size_t mark) {
        // The mark is an earlier journal.size(). It holds only as long as the journal has not been
        // cleared since, otherwise the start would lie past the end.
        return {journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end()};
    }
};

using Lines = std::vector<std::string>;

TEST_F(CustomAdvertisements, InitLoadsEveryInterstitialThenEveryRewardedAndNoBanner) {
    auto* ads = Make({{"A"}, {"B"}});
    journal.clear();
    ads->Init();
    EXPECT_EQ(journal, (Lines{"A interstitial LoadAd", "B interstitial LoadAd", "A rewarded LoadAd",
                              "B rewarded LoadAd"}));
    // Asking for a load is not enough: an ad counts as ready when its network has raised Loaded,
    // which no fake has done yet.
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_FALSE(ads->IsRewardedVideoReady());
}

TEST_F(CustomAdvertisements, TheFirstNetworkToLoadIsShownFirst) {
    auto* ads = Make({{"A"}, {"B"}});
    ads->Init();
    // B reports first although A is listed first, so the order of the queue is that of the Loaded
    // notices and not that of the template.
    Interstitial(ads, "B")->Loaded.Raise(*Interstitial(ads, "B"));
    ASSERT_TRUE(ads->IsInterstitialReady());
    Interstitial(ads, "A")->Loaded.Raise(*Interstitial(ads, "A"));

    size_t mark = journal.size();
    auto first = InterstitialFor("one");
    ads->ShowInterstitial(first);
    // The first ad has not been closed. The second request still goes through, because it takes
    // the next entry of the queue, the one from A.
    ads->ShowInterstitial(InterstitialFor("two"));
    EXPECT_EQ(Since(mark), (Lines{"showed interstitial one", "B interstitial ShowAd",
                                  "showed interstitial two", "A interstitial ShowAd"}));
    EXPECT_FALSE(ads->IsInterstitialReady());
}

TEST_F(CustomAdvertisements, ClosedInterstitialReportsThenCompletesOnceThenReloads) {
    auto* ads = Make({{"A"}, {"B"}});
    ads->Init();
    FakeInterstitial* a = Interstitial(ads, "A");
    FakeInterstitial* b = Interstitial(ads, "B");
    a->Loaded.Raise(*a);
    ads->ShowInterstitial(InterstitialFor("level"));
    EXPECT_FALSE(ads->IsInterstitialReady()) << "nothing else is queued while it shows";
    b->Loaded.Raise(*b);
    EXPECT_TRUE(ads->IsInterstitialReady()) << "the other network's ad is queued meanwhile";

    size_t mark = journal.size();
    a->Closed.Raise(*a);
    // Listeners hear the result first, then the request's callback runs, and the new load comes
    // last.
    EXPECT_EQ(Since(mark), (Lines{"interstitial Closed level", "completed level", "A interstitial LoadAd"}));

    // A stray second close of the same ad finds no request: it completes nothing again.
    mark = journal.size();
    a->Closed.Raise(*a);
    EXPECT_EQ(Since(mark), (Lines{"interstitial Closed none", "A interstitial LoadAd"}));
}

TEST_F(CustomAdvertisements, ClosedRewardedVideoPaysOnlyWhenRewardedCameFirst) {
    struct Case {
        const char* name;
        bool rewardFirst;
        bool withFailed;
        Lines expected;
    };
    // For a rewarded video the new load is asked for before the result is reported, the other way
    // round from an interstitial. The request's callback comes last in both outcomes.
    const Case cases[] = {
        {"watched to the end",
         true,
         true,
         {"A rewarded LoadAd", "rewarded Rewarded booster", "succeed booster"}},
        {"closed before its reward",
         false,
         true,
         {"A rewarded LoadAd", "rewarded Closed booster", "failed booster"}},
        {"closed early without Failed", false, false, {"A rewarded LoadAd", "rewarded Closed booster"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Engine::World::Reset();
        journal.clear();
        auto* ads = Make({{"A"}});
        ads->Init();
        FakeRewarded* a = Rewarded(ads, "A");
        a->Loaded.Raise(*a);
        ads->ShowRewardedVideo(RewardFor("booster", c.withFailed));
        ::Testing::LogCapture log;
        if (c.rewardFirst) a->Rewarded.Raise(*a);
        // The mark is set after the reward notice, so the expected lines all come from Closed. The
        // reward is only remembered when its notice arrives and is paid out on closing.
        size_t mark = journal.size();
        a->Closed.Raise(*a);
        EXPECT_EQ(Since(mark), c.expected);
        EXPECT_EQ(log.Lines(), (Lines{"Rewarded_Closed"}));

        // The reward flag went with that video: the next one closed early pays nothing.
        a->Loaded.Raise(*a);
        ads->ShowRewardedVideo(RewardFor("next"));
        mark = journal.size();
        a->Closed.Raise(*a);
        EXPECT_EQ(Since(mark), (Lines{"A rewarded LoadAd", "rewarded Closed next", "failed next"}));
    }
}

TEST_F(CustomAdvertisements, FailedLoadsAreReportedWithoutRequestAndRetriedEveryFiveSeconds) {
    struct Case {
        const char* name;
        bool interstitial;
        const char* load;
        const char* result;
    };
    const Case cases[] = {
        {"interstitial", true, "A interstitial LoadAd", "interstitial LoadFailed none"},
        {"rewarded", false, "A rewarded LoadAd", "rewarded LoadFailed none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Engine::World::Reset();
        journal.clear();
        auto* ads = Make({{"A"}});
        if (c.interstitial)
            Interstitial(ads, "A")->failEveryLoad = true;
        else
            Rewarded(ads, "A")->failEveryLoad = true;
        ads->Init();
        auto loads = [&] { return std::count(journal.begin(), journal.end(), std::string(c.load)); };
        auto failures = [&] { return std::count(journal.begin(), journal.end(), std::string(c.result)); };
        EXPECT_EQ(loads(), 1);
        EXPECT_EQ(failures(), 1);
        // Each retry is due 5 s after the failure before it: at 5 s, 10 s and 15 s.
        for (int retry = 2; retry <= 4; ++retry) {
            // The first round checks at 4.5 s and 5.1 s around the retry due at 5 s. The later
            // rounds check at 9.6 s and 10.2 s, then at 14.7 s and 15.3 s, so each due time of 5,
            // 10 and 15 s falls between two checks.
            RunSeconds(4.5f);
            EXPECT_EQ(loads(), retry - 1) << "not before 5 s";
            RunSeconds(0.6f);
            EXPECT_EQ(loads(), retry);
            // The fake fails inside LoadAd, so the two counts rise together.
            EXPECT_EQ(failures(), retry);
        }
    }
}

TEST_F(CustomAdvertisements, ShowingWithNothingLoadedDoesNothingAtAll) {
    auto* ads = Make({{"A"}});
    ads->Init();
    size_t mark = journal.size();
    ads->ShowRewardedVideo(RewardFor("balloon"));
    ads->ShowInterstitial(InterstitialFor("level"));
    // Two frames give anything put off until later the chance to appear. Neither the show notice
    // nor the requests' callbacks may run, so a caller has to ask first whether an ad is ready.
    RunFrames(2);
    EXPECT_EQ(Since(mark), Lines{});
}

TEST_F(CustomAdvertisements, BannerComesFromTheFirstPresentNetworkThatHasOneAndHidingReachesAll) {
    // The first host is null and the second has no banner component, so B is the first that can
    // serve one.
    auto* ads = Make({{"Gone", true, true, true, true}, {"NoBanner", false}, {"B"}, {"C"}});
    ads->Init();
    size_t mark = journal.size();
    ads->LoadBanner();
    EXPECT_EQ(Since(mark), (Lines{"B banner LoadAd"}));

    mark = journal.size();
    ads->HideBanner();
    // C was never asked to load a banner and is told to destroy it all the same, so a format has
    // to accept DestroyAd without a banner loaded.
    EXPECT_EQ(Since(mark), (Lines{"B banner DestroyAd", "C banner DestroyAd"}));
}

// A show failure is reported to the listeners without the video's request, as the networks'
// notices come; the caller still hears of it through Failed, once, and the format loads again.
TEST_F(CustomAdvertisements, RewardedShowFailureRunsTheRequestsFailedOnceAndReloads) {
    auto* ads = Make({{"A"}});
    ads->Init();
    FakeRewarded* a = Rewarded(ads, "A");
    a->Loaded.Raise(*a);
    ads->ShowRewardedVideo(RewardFor("continue"));
    size_t mark = journal.size();
    a->ShowFailed.Raise(*a, "cannot show");
    // One more frame would bring out a second Failed or a second load that came late.
    RunFrames(1);
    EXPECT_EQ(Since(mark), (Lines{"A rewarded LoadAd", "rewarded ShowFailed none", "failed continue"}));

    // The request went with the failed show: a stray close afterwards fails nothing again.
    mark = journal.size();
    a->Closed.Raise(*a);
    EXPECT_EQ(Since(mark), (Lines{"A rewarded LoadAd", "rewarded Closed none"}));
}

TEST_F(CustomAdvertisements, InterstitialShowFailureCompletesTheRequestAndReloads) {
    auto* ads = Make({{"A"}});
    ads->Init();
    FakeInterstitial* a = Interstitial(ads, "A");
    a->Loaded.Raise(*a);
    ads->ShowInterstitial(InterstitialFor("level"));
    size_t mark = journal.size();
    a->ShowFailed.Raise(*a, "cannot show");
    // Unlike the rewarded case, the listeners get the request here. An interstitial request has
    // one callback for both outcomes, so a caller waiting to go on is not left hanging when the
    // show fails.
    EXPECT_EQ(Since(mark),
              (Lines{"interstitial ShowFailed level", "completed level", "A interstitial LoadAd"}));
}

// The game mutes its sound when an ad is shown and unmutes it on the outcome: a network that turns
// the show down inside ShowAd must still be heard of in that order, or the sound stays muted.
TEST_F(CustomAdvertisements, ANetworkThatFailsAtOnceIsReportedAfterTheShowNotice) {
    struct Case {
        const char* name;
        bool interstitial;
        Lines expected;
    };
    const Case cases[] = {
        {"interstitial",
         true,
         {"showed interstitial level", "A interstitial ShowAd", "interstitial ShowFailed level",
          "completed level", "A interstitial LoadAd"}},
        {"rewarded",
         false,
         {"showed rewarded booster", "A rewarded ShowAd", "A rewarded LoadAd", "rewarded ShowFailed none",
          "failed booster"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Engine::World::Reset();
        journal.clear();
        auto* ads = Make({{"A"}});
        ads->Init();
        size_t mark = journal.size();
        if (c.interstitial) {
            FakeInterstitial* a = Interstitial(ads, "A");
            a->failEveryShow = true;
            a->Loaded.Raise(*a);
            // The failure, its report, the callback and the new load all happen before this call
            // returns. The result names "level", so the back-end must have stored the request
            // before it calls ShowAd.
            ads->ShowInterstitial(InterstitialFor("level"));
        } else {
            FakeRewarded* a = Rewarded(ads, "A");
            a->failEveryShow = true;
            a->Loaded.Raise(*a);
            ads->ShowRewardedVideo(RewardFor("booster"));
        }
        EXPECT_EQ(Since(mark), c.expected);
    }
}

TEST_F(CustomAdvertisements, AFormatLoadedTwiceStandsTwiceInItsQueue) {
    auto* ads = Make({{"A"}});
    ads->Init();
    FakeRewarded* a = Rewarded(ads, "A");
    // Each Loaded adds an entry, even for a format that is already queued, and each show takes one
    // away. Two notices therefore allow two shows.
    a->Loaded.Raise(*a);
    a->Loaded.Raise(*a);
    size_t mark = journal.size();
    ads->ShowRewardedVideo(RewardFor("one"));
    ASSERT_TRUE(ads->IsRewardedVideoReady());
    ads->ShowRewardedVideo(RewardFor("two"));
    EXPECT_FALSE(ads->IsRewardedVideoReady());
    EXPECT_EQ(Since(mark), (Lines{"showed rewarded one", "A rewarded ShowAd", "showed rewarded two",
                                  "A rewarded ShowAd"}));
}

TEST_F(CustomAdvertisements, ACallbackThatShowsTheNextVideoKeepsItsRequest) {
    auto* ads = Make({{"A"}, {"B"}});
    ads->Init();
    FakeRewarded* a = Rewarded(ads, "A");
    FakeRewarded* b = Rewarded(ads, "B");
    a->Loaded.Raise(*a);
    b->Loaded.Raise(*b);
    auto second = RewardFor("second");
    // The lambda refers to locals of this test. That holds because it runs inside the Closed
    // notice raised below, while they still exist.
    ads->ShowRewardedVideo(std::make_shared<RewardRequest>(std::string("first"), 1.f, [&] {
        journal.push_back("succeed first");
        ads->ShowRewardedVideo(second);
    }));
    a->Rewarded.Raise(*a);
    // Closing A runs the callback, which shows the second video on B before this call returns. The
    // back-end must have let go of the first request and its reward flag by then; clearing them
    // afterwards would wipe out the second request.
    a->Closed.Raise(*a);
    size_t mark = journal.size();
    b->Rewarded.Raise(*b);
    b->Closed.Raise(*b);
    EXPECT_EQ(Since(mark), (Lines{"B rewarded LoadAd", "rewarded Rewarded second", "succeed second"}));
}

TEST_F(CustomAdvertisements, AnAdOfADestroyedNetworkIsNoLongerOffered) {
    auto* ads = Make({{"A"}});
    ads->Init();
    FakeInterstitial* a = Interstitial(ads, "A");
    a->Loaded.Raise(*a);
    ASSERT_TRUE(ads->IsInterstitialReady());
    // The component goes with its object, so the pointer a must not be used from here on.
    Engine::DestroyImmediate(Network(ads, "A"));
    // The entry for A was queued while the network still existed, so the length of the queue alone
    // does not tell whether an ad can be shown.
    EXPECT_FALSE(ads->IsInterstitialReady());
    size_t mark = journal.size();
    ads->ShowInterstitial(InterstitialFor("level"));
    EXPECT_EQ(Since(mark), Lines{});
}

TEST_F(CustomAdvertisements, ANetworkWithoutAFormatOffersOneThatNeverLoads) {
    ::Testing::LogCapture log;
    auto* ads = Make({{"Bare", false, false, false}});
    auto* host = Network(ads, "Bare")->GetComponent<FakeNetwork>();
    EXPECT_NE(dynamic_cast<DummyBannerFormat*>(host->GetBanner()), nullptr);
    EXPECT_NE(dynamic_cast<DummyInterstitialFormat*>(host->GetInterstitial()), nullptr);
    EXPECT_NE(dynamic_cast<DummyRewardedFormat*>(host->GetRewarded()), nullptr);
    EXPECT_EQ(host->GetInterstitial(), host->GetInterstitial()) << "the answer is kept";

    // Drops whatever was logged while the network was built and its formats were asked for, so
    // that the lines below come from the loads.
    log.Clear();
    ads->Init();
    ads->LoadBanner();
    // Longer than the 5 s after which a failed load is tried again. One line for each dummy shows
    // that they report no failure; otherwise a second load would follow.
    RunSeconds(6);
    EXPECT_EQ(log.Lines(), (Lines{"DummyInterstitialFormat - LoadAd", "DummyRewardedFormat - LoadAd"}));
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_FALSE(ads->IsRewardedVideoReady());
}

TEST_F(CustomAdvertisements, ANetworkOffersItsOwnFormatComponents) {
    auto* ads = Make({{"A"}});
    Engine::GameObject* object = Network(ads, "A");
    auto* host = object->GetComponent<FakeNetwork>();
    // A fake has several base classes, so its interface part may lie at another address than the
    // object. The cast gives both sides the same pointer type before they are compared.
    EXPECT_EQ(host->GetBanner(), static_cast<IBannerFormat*>(object->GetComponent<FakeBanner>()));
    EXPECT_EQ(host->GetInterstitial(),
              static_cast<IInterstitialFormat*>(object->GetComponent<FakeInterstitial>()));
    EXPECT_EQ(host->GetRewarded(), static_cast<IRewardedFormat*>(object->GetComponent<FakeRewarded>()));
}

} // namespace
