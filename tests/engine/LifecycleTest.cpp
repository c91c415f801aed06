/*
 * Checks the order in which the engine calls component hooks, and how objects, transforms, scenes,
 * templates and posted work behave from frame to frame. Recorder turns each hook call into a
 * "tag:hook" string and appends it through g_calls to the vector of the running Lifecycle fixture,
 * so a test compares whole call sequences. Tests using that fixture step time with RunFrames. The
 * plain tests after them work on the same global world and registries, so they reset these
 * themselves at the start and end.
 */
#include "engine/Engine.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Points at the running fixture's vector between SetUp and TearDown and is null otherwise.
// Components are created by the engine from a tag alone, so they reach the log through this
// global.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    std::string _tag;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Without a target the call is dropped, so a hook that fires outside a Lifecycle test does no
    // harm.
    void Note(const char* what) {
        if (g_calls) g_calls->push_back(_tag + ":" + what);
    }
};

class Lifecycle : public Testing::WorldFixture {
protected:
    // The log is attached after the base set-up, so a test starts with an empty list whatever
    // hooks that set-up may fire.
    void SetUp() override {
        WorldFixture::SetUp();
        g_calls = &calls;
    }
    // The pointer is cleared last: hooks fired while the base tears down still write to a live
    // vector, and none can reach it once the fixture is gone.
    void TearDown() override {
        WorldFixture::TearDown();
        g_calls = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(Lifecycle, CreationThenFirstFrameThenFramesInCreationOrder) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Recorder>("a");
    auto* b = GameObject::Create("b");
    b->AddComponent<Recorder>("b");
    // Awake and OnEnable run inside AddComponent, before any frame, so a's pair is complete before
    // b exists. Start waits for the first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    calls.clear();
    // Within a frame each phase finishes for both objects before the next phase begins; the hooks
    // are not run object by object.
    RunFrames(1);
    // 1/60 s is below the 0.02 s fixed step, so no fixed step runs in the first frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate",
                                               "b:LateUpdate"}));
}

TEST_F(Lifecycle, FixedStepRunsOnItsOwnClock) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    RunFrames(60); // one second of frames: 50 fixed steps of 0.02 s
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:FixedUpdate"), 50);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a:Update"), 60);
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeAndStartUntilActivated) {
    auto* o = GameObject::Create("o");
    // Deactivation has to come before AddComponent, because adding to an active object wakes the
    // component at once.
    o->SetActive(false);
    o->AddComponent<Recorder>("o");
    RunFrames(2);
    EXPECT_TRUE(calls.empty());
    o->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"o:Awake", "o:OnEnable"}));
    RunFrames(1);
    // Entries 0 and 1 are the Awake and OnEnable checked above, so index 2 is the first call made
    // by the frame.
    EXPECT_EQ(calls[2], "o:Start");
}

TEST_F(Lifecycle, DeactivatingParentDisablesChildrenButKeepsOwnFlags) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>("c");
    RunFrames(1);
    calls.clear();
    parent->SetActive(false);
    // A child's own flag and its effective state are separate: the flag stays true, while the
    // inactive parent makes the hierarchy state false. That is why reactivating the parent is
    // enough to bring the child back.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(calls, (std::vector<std::string>{"c:OnDisable"}));
    RunFrames(1);
    EXPECT_EQ(calls.size(), 1u); // no Update while inactive
    parent->SetActive(true);
    EXPECT_EQ(calls.back(), "c:OnEnable");
}

TEST_F(Lifecycle, DisabledComponentGetsAwakeButNoUpdates) {
    auto* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("r");
    // Disabling comes before the first frame, so Start is still pending. It stays pending through
    // both frames and runs only after the component is enabled again.
    r->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable"}));
    r->SetEnabled(true);
    RunFrames(1);
    // Three calls were logged before, so indexes 3 to 5 are the new ones: OnEnable from SetEnabled
    // itself, then Start and Update from the frame.
    EXPECT_EQ(calls[3], "r:OnEnable");
    EXPECT_EQ(calls[4], "r:Start");
    EXPECT_EQ(calls[5], "r:Update");
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("r");
    Ref<Recorder> ref(r);
    Ref<GameObject> objectRef(o);
    RunFrames(1);
    calls.clear();
    // Destroy only schedules the removal. The object still gets its Update and LateUpdate in the
    // coming frame, then OnDisable and OnDestroy.
    Destroy(o);
    EXPECT_TRUE(ref); // still there until the frame ends
    RunFrames(1);
    // Two frames add up to 2/60 s, about 0.033 s, which passes the 0.02 s fixed step. The
    // resulting FixedUpdate is not the subject here, so it is taken out before comparing.
    std::erase(calls, "r:FixedUpdate");
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
    // From here on the test goes through the refs alone, since they turn false and give null once
    // their object is gone; the raw pointers o and r have no such check.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(ref.Get(), nullptr);
    calls.clear();
    RunFrames(3);
    EXPECT_TRUE(calls.empty()); // callbacks never reach a destroyed object
}

TEST_F(Lifecycle, DestroyImmediateTearsDownChildrenAtOnce) {
    auto* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>("p");
    auto* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>("c");
    Ref<GameObject> childRef(child);
    DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    // Teardown makes two passes over the tree, parent first in each: everything is disabled before
    // anything is destroyed. A single pass would put p:OnDestroy before c:OnDisable.
    EXPECT_EQ(calls, (std::vector<std::string>{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable",
                                               "p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
    EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(Lifecycle, InterfaceRefReadsNothingAfterDestruction) {
    struct IThing {
        virtual ~IThing() = default;
        virtual int Value() = 0;
    };
    // IThing is not a Component, so both the lookup and the Ref have to work from an interface
    // pointer and still notice that the component behind it is destroyed.
    struct Thing : Component, IThing {
        int Value() override { return 7; }
    };
    auto* o = GameObject::Create("o");
    o->AddComponent<Thing>();
    Ref<IThing> ref(o->GetComponent<IThing>());
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Value(), 7);
    Destroy(o);
    RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ComponentsFoundByClassInterfaceAndInChildren) {
    struct Marker : Component {};
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", root);
    auto* ma = a->AddComponent<Marker>();
    auto* mb = b->AddComponent<Marker>();
    // With b inactive, the searches passing false find one marker and those passing true find two,
    // listed in child order.
    b->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), ma);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(false).size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{ma, mb}));
    EXPECT_EQ(World::FindObjectsOfType<Marker>(false).size(), 1u);
    EXPECT_EQ(World::FindObjectsOfType<Marker>(true).size(), 2u);
    // The search starts at the component's own object. No ancestor of b has a Marker, so mb can
    // only come from b itself, inactive though it is.
    EXPECT_EQ(mb->GetComponentInParent<Marker>(), mb);
}

TEST_F(Lifecycle, ExceptionInHookIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Testing::LogCapture log;
    // The thrower is created first because updates follow creation order. Finding r:Update
    // afterwards then proves that the loop carried on past the exception.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("r")->AddComponent<Recorder>("r");
    RunFrames(1);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r:Update"), calls.end());
}

TEST(Transform, WorldAndLocalFollowParentAndKeepWorldOnReparent) {
    World::Reset();
    auto* parent = GameObject::Create("p");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    parent->GetTransform().SetLocalRotationZ(90);
    auto* child = GameObject::Create("c", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // The child's local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees to (0, 2, 0),
    // then moved by the parent's position to (10, 2, 0).
    Vector3 w = child->GetTransform().Position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // Passing true keeps the world placement. With no parent, local and world are the same, so the
    // local values take on the parent's former share: position (10, 2), scale 2 and rotation 90.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 10, 1e-5);
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 2, 1e-5);
    EXPECT_NEAR(child->GetTransform().LocalScale().x, 2, 1e-5);
    EXPECT_NEAR(child->GetTransform().RotationZ(), 90, 1e-5);
    // Passing false keeps the local values instead, so local x is still 10 although the object now
    // lands somewhere else in the world.
    child->SetParent(parent, false);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 10, 1e-5);
    EXPECT_EQ(child->GetTransform().GetSiblingIndex(), 0);
    auto* second = GameObject::Create("d", parent);
    // A new child is appended, here at index 1; moving it to the front pushes the older child from
    // 0 to 1.
    second->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(parent->Child(0), second);
    EXPECT_EQ(child->GetTransform().GetSiblingIndex(), 1);
    World::Reset();
}

TEST(Scenes, LoadingDestroysAllButKeptObjects) {
    World::Reset();
    SceneManager::ClearBuildList();
    int built = 0;
    SceneManager::AddScene("Boot", [&] { GameObject::Create("boot-thing"); });
    SceneManager::AddScene("Game", [&] {
        ++built;
        GameObject::Create("game-thing");
    });
    // Index 0 is "Boot", as scenes are numbered in the order they were added. This call builds the
    // scene at once, unlike LoadScene below.
    SceneManager::LoadSceneImmediate(0);
    auto* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    // The first root is "boot-thing", made by the scene's builder before "kept" was created.
    Ref<GameObject> bootThing(SceneManager::ActiveScene()->RootObjects().front());
    EXPECT_TRUE(SceneManager::LoadScene("Game"));
    EXPECT_TRUE(bootThing); // loads at the end of the frame
    World::Step(1.0 / 60);
    EXPECT_FALSE(bootThing);
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Game");
    // Only indexes 0 and 1 exist, so 5 is refused.
    EXPECT_FALSE(SceneManager::LoadScene(5));
    // The "Game" builder refers to the local variable built, so it must leave the global list
    // before this function returns.
    SceneManager::ClearBuildList();
    World::Reset();
}

TEST(Templates, MissingNameOrMissingRootTypeGivesNothing) {
    World::Reset();
    Templates::Clear();
    struct Popup : Component {};
    Templates::Register("Popup", [](GameObject* parent) {
        auto* o = GameObject::Create("Popup", parent);
        o->AddComponent<Popup>();
        return o;
    });
    Templates::Register("Plain", [](GameObject* parent) { return GameObject::Create("Plain", parent); });
    EXPECT_EQ(Templates::Instantiate<Popup>("Nope"), nullptr);
    // "Plain" does build an object, but its root has no Popup. The caller gets null and so could
    // not clean up, which is why Instantiate has to remove the object itself.
    EXPECT_EQ(Templates::Instantiate<Popup>("Plain"), nullptr);
    EXPECT_EQ(World::ObjectCount(), 0u); // the object without the component is not left behind
    auto* root = GameObject::Create("root");
    auto* p = Templates::Instantiate<Popup>("Popup", root);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetGameObject().Parent(), root);
    Templates::Clear();
    World::Reset();
}

TEST(Templates, RegisteringANameAgainReplacesItsBuilderEvenWhileItRuns) {
    World::Reset();
    Templates::Clear();
    Templates::Register("Thing", [](GameObject* parent) { return GameObject::Create("First", parent); });
    GameObject* first = Templates::Instantiate("Thing");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "First");
    // The builder swaps itself out while it runs: this instance still finishes, the next uses the new one.
    Templates::Register("Thing", [](GameObject* parent) {
        // This replaces the entry whose builder is running. The return below still executes in the
        // old builder, so Instantiate must keep that callable alive until it finishes.
        Templates::Register("Thing", [](GameObject* inner) { return GameObject::Create("Third", inner); });
        return GameObject::Create("Second", parent);
    });
    GameObject* second = Templates::Instantiate("Thing");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Second");
    GameObject* third = Templates::Instantiate("Thing");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Name(), "Third");
    Templates::Unregister("Thing");
    EXPECT_EQ(Templates::Instantiate("Thing"), nullptr);
    Templates::Clear();
    World::Reset();
}

TEST(MainThreadQueue, PostedWorkRunsOnALaterFrameNeverInsidePost) {
    World::Reset();
    std::vector<int> order;
    MainThread::Post([&] {
        order.push_back(1);
        // Work posted by running work waits for the next frame. If it joined the current batch,
        // the first step would already give 1, 2, and work that keeps reposting itself would never
        // let a frame end.
        MainThread::Post([&] { order.push_back(2); });
    });
    EXPECT_TRUE(order.empty());
    World::Step(1.0 / 60);
    EXPECT_EQ(order, (std::vector<int>{1}));
    World::Step(1.0 / 60);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    World::Reset();
}

} // namespace
