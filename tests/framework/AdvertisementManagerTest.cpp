// The ad manager: which back-end it makes, and how the back-end's outcomes reach its raisers,
// its listeners and the request's callback, in that order.
#include "framework/advertisement/AdvertisementManager.h"
#include "engine/Engine.h"
#include "framework/advertisement/BaseAdvertisement.h"
#include "framework/advertisement/DummyAdvertisement.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk::Advertisement;
using Lines = std::vector<std::string>;

namespace {

// Checks how requests go down from the manager to its back-end and how outcomes come back up. A
// scripted back-end, made from a template by name, notes the operations it receives in a shared
// journal, and the tests call its result methods by hand. An outcome enters the manager's raiser,
// where the base raises the event for listeners and the override then adds its line; the request's
// own callback runs last. Comparing the journal with a list of lines proves that order. The
// journal is global, so it is cleared before each test.
std::vector<std::string> journal;

// A back-end whose outcomes the test reports by hand.
class ScriptedAdvertisement : public BaseAdvertisement {
public:
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedVideoReady() const override { return true; }
    void Init() override { journal.push_back("Init"); }
    void LoadBanner() override { journal.push_back("LoadBanner"); }
    void HideBanner() override { journal.push_back("HideBanner"); }
    void LoadInterstitial() override { journal.push_back("LoadInterstitial"); }
    void LoadRewardedVideo() override { journal.push_back("LoadRewardedVideo"); }
    // Reports the ad as shown before returning, so the event and the override run inside the
    // manager's own call: the journal gets ShowInterstitial, listener showed, override showed.
    void ShowInterstitial(InterstitialRequestPtr request) override {
        journal.push_back("ShowInterstitial");
        OnInterstitialAdShowed(request);
    }
    // Reports at once too, but the pacing manager has no override for a rewarded video being shown
    // and MakePacing adds no listener for it, so one line is left in the journal.
    void ShowRewardedVideo(RewardRequestPtr request) override {
        journal.push_back("ShowRewardedVideo");
        OnRewardedVideoAdShowed(request);
    }

    using BaseAdvertisement::OnBannerAdResult;
    using BaseAdvertisement::OnInterstitialAdResult;
    using BaseAdvertisement::OnRewardedVideoAdResult;
};

// The game's way of adding its rules: override a raiser and call the base first.
class PacingManager : public AdvertisementManager {
public:
    using AdvertisementManager::AdvertisementManager;

protected:
    // The base call raises the event, so the listener's line comes before the override's. With the
    // two statements swapped the order would be reversed.
    void OnInstertitialAdShowed(InterstitialRequestPtr request) override {
        AdvertisementManager::OnInstertitialAdShowed(request);
        journal.push_back("override showed");
    }
    // The request is null when an outcome has none attached, so the result alone is used here. The
    // request's callback runs after this method returns, not within the base call.
    void OnInstertitialAdResult(InterstitialResult result, InterstitialRequestPtr request) override {
        AdvertisementManager::OnInstertitialAdResult(result, request);
        journal.push_back("override " + Engine::EnumName(result));
    }
    void OnRewardedVideoAdResult(RewardedResult result, RewardRequestPtr request) override {
        AdvertisementManager::OnRewardedVideoAdResult(result, request);
        journal.push_back("override " + Engine::EnumName(result));
    }
    void OnBannerAdResult(BannerResult result) override {
        AdvertisementManager::OnBannerAdResult(result);
        journal.push_back("override banner " + Engine::EnumName(result));
    }
};

// One name for registering, removing and asking for the template; a mismatch would leave the
// manager without a back-end.
constexpr const char* ScriptedName = "TestScriptedAdvertisement";

class AdvertisementManagers : public ::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        journal.clear();
        Engine::Templates::Register(ScriptedName, [](Engine::GameObject* parent) {
            auto* root = Engine::GameObject::Create("Scripted", parent);
            root->AddComponent<ScriptedAdvertisement>();
            return root;
        });
    }
    // Takes out what SetUp registered, so that no later test finds the template.
    void TearDown() override {
        Engine::Templates::Unregister(ScriptedName);
        WorldFixture::TearDown();
    }

    // The constructor argument names the back-end's template, and the back-end already exists when
    // AddComponent returns. The listeners are added after that, so they hear nothing raised while
    // it was being made.
    PacingManager* MakePacing() {
        auto* manager = Engine::GameObject::Create("Ads")->AddComponent<PacingManager>(ScriptedName);
        manager->InterstitialAdShowed.Add(
            [](InterstitialRequestPtr) { journal.push_back("listener showed"); });
        manager->InterstitialAdResult.Add([](InterstitialResult result, InterstitialRequestPtr) {
            journal.push_back("listener " + Engine::EnumName(result));
        });
        manager->RewardedVideoAdResult.Add([](RewardedResult result, RewardRequestPtr) {
            journal.push_back("listener " + Engine::EnumName(result));
        });
        manager->BannerAdResult.Add(
            [](BannerResult result) { journal.push_back("listener banner " + Engine::EnumName(result)); });
        return manager;
    }
    static ScriptedAdvertisement* Scripted(AdvertisementManager* manager) {
        return dynamic_cast<ScriptedAdvertisement*>(manager->Backend());
    }
};

TEST_F(AdvertisementManagers, WithoutANamedBackendTheSimulatedOneIsMadeAsItsChild) {
    ::Testing::LogCapture log;
    auto* object = Engine::GameObject::Create("Ads");
    auto* manager = object->AddComponent<AdvertisementManager>();
    EXPECT_EQ(log.Lines(), (Lines{"Dummy advertisement loaded."}));
    EXPECT_EQ(manager->BackendTemplate(), "DummyAdvertisement");
    ASSERT_NE(dynamic_cast<DummyAdvertisement*>(manager->Backend()), nullptr);
    EXPECT_EQ(manager->Backend()->GetGameObject().Parent(), object);
    EXPECT_TRUE(manager->IsInterstitialReady());
    EXPECT_TRUE(manager->IsRewardedVideoReady());
}

TEST_F(AdvertisementManagers, MadeOnFirstUseItRunsOnTheSimulatedBackend) {
    ::Testing::LogCapture log;
    AdvertisementManager* manager = AdvertisementManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetGameObject().Name(), "(singleton) Vesk.Advertisement.AdvertisementManager");
    EXPECT_EQ(AdvertisementManager::Instance(), manager);
    EXPECT_TRUE(log.Contains("Dummy advertisement loaded."));
    EXPECT_NE(dynamic_cast<DummyAdvertisement*>(manager->Backend()), nullptr);
}

TEST_F(AdvertisementManagers, ANamedBackendThatIsMissingLeavesNothingReadyAndNothingShown) {
    ::Testing::LogCapture log;
    auto* manager = Engine::GameObject::Create("Ads")->AddComponent<AdvertisementManager>("NoSuchBackend");
    EXPECT_EQ(manager->Backend(), nullptr);
    EXPECT_EQ(log.Lines(Engine::LogLevel::Error),
              (Lines{"Advertisement back-end template not found: NoSuchBackend"}));
    EXPECT_FALSE(manager->IsInterstitialReady());
    EXPECT_FALSE(manager->IsRewardedVideoReady());

    // Counts the interstitial's callback and both of the rewarded request's, so a notice of
    // success or of failure would show alike.
    int callbacks = 0;
    manager->Init();
    manager->LoadBanner();
    manager->HideBanner();
    manager->ShowInterstitial(
        std::make_shared<InterstitialRequest>(std::string("level"), [&] { ++callbacks; }));
    manager->ShowRewardedVideo(std::make_shared<RewardRequest>(
        std::string("booster"), 1.f, [&] { ++callbacks; }, [&] { ++callbacks; }));
    // Gives a callback put off to a later frame the chance to run before the count is checked.
    RunFrames(2);
    EXPECT_EQ(callbacks, 0);
    // A name that is not found does not fall back to the simulated back-end; that one is made when
    // no name is given.
    EXPECT_EQ(Engine::World::FindObjectsOfType<BaseAdvertisement>().size(), 0u);
}

TEST_F(AdvertisementManagers, EveryOperationGoesToTheBackend) {
    auto* manager = MakePacing();
    journal.clear();
    manager->Init();
    manager->LoadBanner();
    manager->HideBanner();
    manager->LoadInterstitial();
    manager->LoadRewardedVideo();
    manager->ShowInterstitial(nullptr);
    manager->ShowRewardedVideo(nullptr);
    EXPECT_EQ(journal,
              (Lines{"Init", "LoadBanner", "HideBanner", "LoadInterstitial", "LoadRewardedVideo",
                     "ShowInterstitial", "listener showed", "override showed", "ShowRewardedVideo"}));
}

TEST_F(AdvertisementManagers, OutcomesReachTheRaiserAndItsListenersBeforeTheRequestsCallback) {
    auto* manager = MakePacing();
    ScriptedAdvertisement* backend = Scripted(manager);
    auto interstitial =
        std::make_shared<InterstitialRequest>(std::string("level"), [] { journal.push_back("completed"); });
    auto reward = std::make_shared<RewardRequest>(
        std::string("booster"), 1.f, [] { journal.push_back("succeed"); },
        [] { journal.push_back("failed"); });

    // The report function sends one outcome into the manager; expected is the whole journal after
    // it, so an extra or repeated line fails as well.
    struct Case {
        const char* name;
        std::function<void()> report;
        Lines expected;
    };
    // The two requests are shared by the cases and their callbacks run again each time, so a
    // request is not used up by its first outcome. The interstitial's callback runs on a failed
    // load as on closing: it says that the ad is over, not that it was seen. For rewarded videos
    // Rewarded leads to succeed, while Closed, ShowFailed and LoadFailed lead to failed. With a
    // null request the listener and the override still run.
    const Case cases[] = {
        {"interstitial closed",
         [&] { backend->OnInterstitialAdResult(InterstitialResult::Closed, interstitial); },
         {"listener Closed", "override Closed", "completed"}},
        {"interstitial failed to load, with its request",
         [&] { backend->OnInterstitialAdResult(InterstitialResult::LoadFailed, interstitial); },
         {"listener LoadFailed", "override LoadFailed", "completed"}},
        {"interstitial without request",
         [&] { backend->OnInterstitialAdResult(InterstitialResult::Closed, nullptr); },
         {"listener Closed", "override Closed"}},
        {"rewarded paid",
         [&] { backend->OnRewardedVideoAdResult(RewardedResult::Rewarded, reward); },
         {"listener Rewarded", "override Rewarded", "succeed"}},
        {"rewarded closed early",
         [&] { backend->OnRewardedVideoAdResult(RewardedResult::Closed, reward); },
         {"listener Closed", "override Closed", "failed"}},
        {"rewarded show failure with its request",
         [&] { backend->OnRewardedVideoAdResult(RewardedResult::ShowFailed, reward); },
         {"listener ShowFailed", "override ShowFailed", "failed"}},
        {"rewarded load failure with its request",
         [&] { backend->OnRewardedVideoAdResult(RewardedResult::LoadFailed, reward); },
         {"listener LoadFailed", "override LoadFailed", "failed"}},
        {"rewarded without request",
         [&] { backend->OnRewardedVideoAdResult(RewardedResult::ShowFailed, nullptr); },
         {"listener ShowFailed", "override ShowFailed"}},
        {"banner clicked",
         [&] { backend->OnBannerAdResult(BannerResult::Clicked); },
         {"listener banner Clicked", "override banner Clicked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        c.report();
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(AdvertisementManagers, AbsentCallbacksAreSkipped) {
    auto* manager = MakePacing();
    ScriptedAdvertisement* backend = Scripted(manager);
    journal.clear();
    // Requests made without arguments carry no callbacks; the listeners and overrides still run
    // for them.
    backend->OnInterstitialAdResult(InterstitialResult::Closed, std::make_shared<InterstitialRequest>());
    backend->OnRewardedVideoAdResult(RewardedResult::Rewarded, std::make_shared<RewardRequest>());
    backend->OnRewardedVideoAdResult(RewardedResult::Closed, std::make_shared<RewardRequest>());
    EXPECT_EQ(journal, (Lines{"listener Closed", "override Closed", "listener Rewarded", "override Rewarded",
                              "listener Closed", "override Closed"}));
}

TEST_F(AdvertisementManagers, ARequestCarriesItsPayloadUntouched) {
    auto* manager = MakePacing();
    RewardRequestPtr seen;
    // The back-end reports the showing inside ShowRewardedVideo, so the request is captured by the
    // time that call returns.
    manager->RewardedVideoAdShowed.Add([&](RewardRequestPtr request) { seen = request; });
    auto request = std::make_shared<RewardRequest>(std::string("Continue"), 2.5f);
    manager->ShowRewardedVideo(request);
    ASSERT_EQ(seen, request);
    // any_cast matches the stored type exactly and throws otherwise, which is why the payload is
    // built as a std::string; a bare literal would be held as a const char pointer.
    EXPECT_EQ(std::any_cast<std::string>(seen->Data()), "Continue");
    EXPECT_FLOAT_EQ(seen->Gain(), 2.5f);
}

} // namespace
