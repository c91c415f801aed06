/*
 * Pins down the life cycle of the base component and the services it hands out. Recorder
 * components write each hook into a list, so a test can compare the exact order and the readiness
 * at each point; other tests listen to the component's events. The service tests use the captured
 * log to tell the dummy services from a provider found in the scene. Objects act only when frames
 * are run or an immediate destroy is called, so the place of those calls in a test matters.
 */
#include "framework/BaseBehaviour.h"
#include "engine/Engine.h"
#include "framework/AudioService.h"
#include "framework/IAlertService.h"
#include "framework/IAudioService.h"
#include "framework/IVibrationService.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;
using Vesk::BaseBehaviour;

namespace {

// Writes every hook it sees, with the readiness seen at that moment.
class Recorder : public BaseBehaviour {
public:
    // Null until MakeRecorder sets it, which is after AddComponent has returned. Hooks that run
    // during creation are therefore not in the list.
    std::vector<std::string>* calls = nullptr;
    using BaseBehaviour::AlertService;
    using BaseBehaviour::AudioService;
    using BaseBehaviour::VibrationService;

protected:
    void OnCreated() override { Note("OnCreated"); }
    void OnEnabled() override { Note("OnEnabled"); }
    // The note comes before the base call, so this hook is listed ahead of the activation and
    // readiness hooks that follow it.
    void OnFirstFrame() override {
        Note("OnFirstFrame");
        BaseBehaviour::OnFirstFrame();
    }
    void OnFrame() override { Note("OnFrame"); }
    void OnLateFrame() override { Note("OnLateFrame"); }
    void OnFixedStep() override { Note("OnFixedStep"); }
    void OnTeardown() override {
        Note("OnTeardown");
        BaseBehaviour::OnTeardown();
    }
    void OnActivated(bool activated) override {
        Note(std::string("OnActivated(") + (activated ? "true" : "false") + ")");
        BaseBehaviour::OnActivated(activated);
    }
    // IsReady() is still false when this hook is entered, so the expected entry is a plain
    // "OnReady"; the Ready event that follows already sees true.
    void OnReady() override {
        Note("OnReady");
        BaseBehaviour::OnReady();
    }

private:
    // Readiness is sampled when the hook runs, not when the list is compared. A hook seen while
    // ready is written as "OnFrame ready", for example.
    void Note(const std::string& what) {
        if (calls) calls->push_back(what + (IsReady() ? " ready" : ""));
    }
};

// Records only the hooks that arrive at creation, before the test can attach its list.
std::vector<std::string>* g_creation = nullptr;
// Reads its list from a global because OnCreated runs inside AddComponent, before a test holds a
// pointer through which it could set a member.
class CreationRecorder : public BaseBehaviour {
protected:
    void OnCreated() override {
        if (g_creation) g_creation->push_back(std::string("OnCreated") + (IsReady() ? " ready" : ""));
    }
};

class Plain : public BaseBehaviour {
public:
    using BaseBehaviour::AlertService;
    using BaseBehaviour::AudioService;
    using BaseBehaviour::VibrationService;
};

// A scene's sound provider, as AudioManager will be: a game component implementing the service.
class FakeAudioManager : public BaseBehaviour, public Vesk::IAudioService {
public:
    // Calls in the order they arrive, as text such as "sfx 3", so a test can see which method was
    // reached and with which index.
    std::vector<std::string> played;
    bool muteSfx = false;
    bool MuteSfx() const override { return muteSfx; }
    void SetMuteSfx(bool mute) override { muteSfx = mute; }
    // Master mute is not stored: the setter ignores its argument and this stays false. Only the
    // sound effect flag can be used to check forwarding.
    bool MuteMaster() const override { return false; }
    void SetMuteMaster(bool) override {}
    void PlaySfx(int index) override { played.push_back("sfx " + std::to_string(index)); }
    void Play(int index) override { played.push_back("play " + std::to_string(index)); }
};

class BaseBehaviours : public Testing::WorldFixture {
protected:
    std::vector<std::string> calls;
    Recorder* MakeRecorder(const char* name = "r", GameObject* parent = nullptr) {
        auto* r = GameObject::Create(name, parent)->AddComponent<Recorder>();
        r->calls = &calls;
        return r;
    }
};

TEST_F(BaseBehaviours, CreationHooksRunBeforeReadiness) {
    std::vector<std::string> creation;
    g_creation = &creation;
    auto* c = GameObject::Create("c")->AddComponent<CreationRecorder>();
    // The global points at a local vector, so it is cleared before that vector goes out of scope.
    g_creation = nullptr;
    EXPECT_EQ(creation, (std::vector<std::string>{"OnCreated"}));
    EXPECT_FALSE(c->IsReady());
}

TEST_F(BaseBehaviours, FirstFrameActivatesThenReadiesThenFrames) {
    auto* r = MakeRecorder();
    int readyRaised = 0;
    bool readyWhenRaised = false;
    // The handler writes to the same list as the hooks, which makes the event's place among them
    // part of the comparison.
    r->Ready.Add([&] {
        ++readyRaised;
        readyWhenRaised = r->IsReady();
        calls.push_back("Ready event");
    });
    RunFrames(1);
    // OnActivated sees the state the object starts in; Ready comes only after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnFirstFrame", "OnActivated(true)", "OnReady", "Ready event",
                                               "OnFrame ready", "OnLateFrame ready"}));
    EXPECT_EQ(readyRaised, 1);
    EXPECT_TRUE(readyWhenRaised);
    calls.clear();
    RunFrames(1); // 2/60 s passes the first 0.02 s fixed step
    // The first frame reached only 1/60 s, about 0.017 s, short of the 0.02 s step, so no fixed
    // step was listed there. Two frames make about 0.033 s. The fixed step comes ahead of the
    // frame hooks.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnFixedStep ready", "OnFrame ready", "OnLateFrame ready"}));
    EXPECT_EQ(readyRaised, 1);
}

TEST_F(BaseBehaviours, FirstFrameActivationDoesNotChangeTheObject) {
    auto* r = MakeRecorder();
    int activatedRaised = 0;
    // The OnActivated hook does run in the first frame, but the Activated event must stay silent
    // because the object's active flag has not changed.
    r->Activated.Add([&](bool) { ++activatedRaised; });
    RunFrames(1);
    EXPECT_TRUE(r->IsActivated());
    EXPECT_EQ(activatedRaised, 0);
}

TEST_F(BaseBehaviours, ActiveChangesOnlyTheOwnFlagAndRaisesOnChange) {
    struct Case {
        const char* name;
        bool parentActive;
        bool selfActive;
        bool request;
        // Values the Activated event must carry, in order; empty when the request equals the
        // object's own flag.
        std::vector<bool> raised;
        bool selfAfter;
    };
    const Case cases[] = {
        {"active object, Active(true)", true, true, true, {}, true},
        {"active object, Active(false)", true, true, false, {false}, false},
        {"inactive object, Active(false)", true, false, false, {}, false},
        {"inactive object, Active(true)", true, false, true, {true}, true},
        // The own flag is what counts: an inactive parent doesn't make the child "not activated".
        {"under an inactive parent, Active(true)", false, true, true, {}, true},
        {"under an inactive parent, Active(false)", false, true, false, {false}, false},
    };
    for (const Case& c : cases) {
        World::Reset();
        auto* parent = GameObject::Create("parent");
        auto* r = MakeRecorder("child", parent);
        // The first frame runs while parent and child are both active, so the first-frame hooks
        // are over before the flags are set up.
        RunFrames(1);
        parent->SetActive(c.parentActive);
        // Set on the object directly and before the handler is attached, so preparing the case
        // adds nothing to the raised values.
        r->GetGameObject().SetActive(c.selfActive);
        std::vector<bool> raised;
        r->Activated.Add([&](bool value) { raised.push_back(value); });
        r->Active(c.request);
        // Under an inactive parent, Active(false) on a child whose own flag is true raises {false}
        // and clears the flag, although the child was already not running. Active(true) there
        // finds the flag already set and raises nothing.
        EXPECT_EQ(raised, c.raised) << c.name;
        EXPECT_EQ(r->GetGameObject().ActiveSelf(), c.selfAfter) << c.name;
        EXPECT_EQ(r->IsActivated(), c.selfAfter) << c.name;
    }
}

TEST_F(BaseBehaviours, DestructRequestsDestructionAtTheEndOfTheFrameThenRaises) {
    auto* r = MakeRecorder();
    Ref<GameObject> object(&r->GetGameObject());
    std::vector<Component*> senders;
    bool pendingWhenRaised = false;
    r->Destructed.Add([&](Component* sender) {
        senders.push_back(sender);
        // The destroy request is made before the event is raised, so a handler already sees the
        // object as pending while it can still use it.
        pendingWhenRaised = object->IsDestroyPending();
    });
    r->Destruct();
    EXPECT_EQ(senders, (std::vector<Component*>{r}));
    EXPECT_TRUE(pendingWhenRaised);
    EXPECT_TRUE(object); // still there until the frame ends
    RunFrames(1);
    EXPECT_FALSE(object);
}

// Kept as the game has always had it: a second Destruct before the frame ends raises again.
TEST_F(BaseBehaviours, DestructTwiceInOneFrameRaisesTwiceAndDestroysOnce) {
    auto* r = MakeRecorder();
    int raised = 0;
    r->Destructed.Add([&](Component*) { ++raised; });
    r->Destruct();
    r->Destruct();
    EXPECT_EQ(raised, 2);
    RunFrames(1);
    // The object still gets its first frame before it is destroyed at the frame's end, which is
    // why the teardown entry carries " ready". A count of one shows that the second request didn't
    // tear it down again.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnTeardown ready"), 1);
}

TEST_F(BaseBehaviours, DestructOnAGoneObjectDoesNothing) {
    auto* r = MakeRecorder();
    int raised = 0;
    r->Destructed.Add([&](Component*) { ++raised; });
    DestroyImmediate(&r->GetGameObject());
    // The memory lives until the frame ends, so the call itself is safe here.
    r->Destruct();
    EXPECT_EQ(raised, 0);
}

TEST_F(BaseBehaviours, ActiveOnAGoneObjectDoesNothing) {
    auto* r = MakeRecorder();
    int raised = 0;
    r->Activated.Add([&](bool) { ++raised; });
    DestroyImmediate(&r->GetGameObject());
    // On a living object this request would change the flag and raise the event; after destruction
    // it has to be ignored.
    r->Active(false);
    EXPECT_EQ(raised, 0);
}

TEST_F(BaseBehaviours, ServicesWithoutProvidersLogThroughDummies) {
    Testing::LogCapture log;
    auto* c = GameObject::Create("c")->AddComponent<Plain>();
    c->AudioService().PlaySfx(3);
    c->AudioService().SetMuteSfx(true);
    // The dummy remembers the sound effect flag it was given, though setting and reading it writes
    // no log line.
    EXPECT_TRUE(c->AudioService().MuteSfx());
    EXPECT_FALSE(c->AudioService().MuteMaster());
    c->VibrationService().Success();
    c->AlertService().Show("No Videos", Vesk::AlertType::Warning);
    EXPECT_EQ(log.Lines(LogLevel::Info),
              (std::vector<std::string>{"DummyAudioService PlaySfx index = 3.", "Dummy Vibration Success",
                                        "Dummy Alert Show. Message: No Videos - Type: Warning"}));
}

TEST_F(BaseBehaviours, EachServiceIsMadeOnceAndKept) {
    auto* c = GameObject::Create("c")->AddComponent<Plain>();
    // Equal addresses show that the accessor makes the service at first use and returns the same
    // object afterwards.
    EXPECT_EQ(&c->AudioService(), &c->AudioService());
    EXPECT_EQ(&c->AlertService(), &c->AlertService());
    EXPECT_EQ(&c->VibrationService(), &c->VibrationService());
    auto* other = GameObject::Create("other")->AddComponent<Plain>();
    EXPECT_NE(&c->AudioService(), &other->AudioService()); // every component has its own
}

TEST_F(BaseBehaviours, TeardownReleasesTheServicesMadeInTheOrderAudioVibrationAlert) {
    struct Case {
        const char* name;
        std::vector<std::string> made; // in the order they are first used
        std::vector<std::string> released;
    };
    // The release order is fixed and doesn't follow creation: made as alert, vibration, audio,
    // they are released as audio, vibration, alert. A service that was never used must log
    // nothing, so teardown may not create one just to release it.
    const Case cases[] = {
        {"none", {}, {}},
        {"all three, alert first",
         {"alert", "vibration", "audio"},
         {"DummyAudioService Play Destroy.", "Dummy Vibration Destruct", "Dummy Alert Destruct"}},
        {"alert only", {"alert"}, {"Dummy Alert Destruct"}},
        {"vibration and audio",
         {"vibration", "audio"},
         {"DummyAudioService Play Destroy.", "Dummy Vibration Destruct"}},
    };
    for (const Case& c : cases) {
        World::Reset();
        auto* p = GameObject::Create("p")->AddComponent<Plain>();
        for (const auto& service : c.made) {
            if (service == "audio") p->AudioService();
            if (service == "alert") p->AlertService();
            if (service == "vibration") p->VibrationService();
        }
        // Capturing starts after the services were made, so the list holds only what teardown
        // writes.
        Testing::LogCapture log;
        // Teardown runs within this call, so the log can be read straight after it without running
        // a frame.
        DestroyImmediate(&p->GetGameObject());
        EXPECT_EQ(log.Lines(LogLevel::Info), c.released) << c.name;
    }
}

TEST_F(BaseBehaviours, ServiceForwardsToTheProviderInTheScene) {
    // The provider has to exist before the first AudioService() call, since the service settles on
    // its target when it is made.
    auto* provider = GameObject::Create("AudioManager")->AddComponent<FakeAudioManager>();
    auto* c = GameObject::Create("c")->AddComponent<Plain>();
    Testing::LogCapture log;
    c->AudioService().PlaySfx(3);
    c->AudioService().Play(7);
    c->AudioService().SetMuteSfx(true);
    EXPECT_EQ(provider->played, (std::vector<std::string>{"sfx 3", "play 7"}));
    EXPECT_TRUE(provider->muteSfx);
    // An empty log shows that the calls went to the provider and not also through the dummy.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BaseBehaviours, AProviderAddedLaterIsNotSeenByAServiceAlreadyMade) {
    auto* c = GameObject::Create("c")->AddComponent<Plain>();
    // This first use makes the service while the scene has no provider, which ties this component
    // to the dummy from here on.
    c->AudioService();
    auto* provider = GameObject::Create("AudioManager")->AddComponent<FakeAudioManager>();
    Testing::LogCapture log;
    c->AudioService().PlaySfx(1);
    EXPECT_TRUE(provider->played.empty());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"DummyAudioService PlaySfx index = 1."}));
}

// The provider belongs to the scene: a component's teardown must not take it along.
TEST_F(BaseBehaviours, TeardownLeavesTheProviderAlive) {
    auto* provider = GameObject::Create("AudioManager")->AddComponent<FakeAudioManager>();
    Ref<FakeAudioManager> providerRef(provider);
    auto* c = GameObject::Create("c")->AddComponent<Plain>();
    c->AudioService().PlaySfx(1);
    int providerDestructed = 0;
    provider->Destructed.Add([&](Component*) { ++providerDestructed; });
    Destroy(&c->GetGameObject());
    // Destroy takes effect at the end of a frame, so frames must run before the provider is looked
    // at.
    RunFrames(2);
    EXPECT_TRUE(providerRef);
    EXPECT_EQ(providerDestructed, 0);
}

TEST_F(BaseBehaviours, AServiceWhoseProviderIsDestroyedGoesQuiet) {
    auto* provider = GameObject::Create("AudioManager")->AddComponent<FakeAudioManager>();
    auto* c = GameObject::Create("c")->AddComponent<Plain>();
    // Sets the provider's flag to true, so the false read after its destruction can't be the
    // provider's old value.
    c->AudioService().SetMuteSfx(true);
    DestroyImmediate(&provider->GetGameObject());
    RunFrames(1); // the provider's memory is gone now
    Testing::LogCapture log;
    c->AudioService().PlaySfx(2);
    EXPECT_FALSE(c->AudioService().MuteSfx());
    // The service doesn't fall back to the dummy once its provider is gone: the call is dropped
    // without a log line.
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
