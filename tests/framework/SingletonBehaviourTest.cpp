/*
 * Tests how SingletonBehaviour finds, makes, keeps and gives up the single instance of a type.
 * Instance() searches the scene first and creates an object only if it finds none. The state
 * behind it belongs to the type and outlives a single object, so the tests depend on World::Reset
 * or ResetForTests to start afresh. A scene registered by the fixture is loaded to see which
 * objects survive the change.
 */
#include "framework/SingletonBehaviour.h"
#include "engine/Engine.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace Vesk::Testing {

// Passing the class to its own base gives it singleton state of its own. The type name below
// reappears in the name of the object that Instance() makes.
class TestManager : public SingletonBehaviour<TestManager> {
public:
    QUILLO_TYPE_NAME("Vesk.Testing.TestManager")
};

// A second type, used to show that ending one singleton leaves another one working.
class OtherManager : public SingletonBehaviour<OtherManager> {
public:
    QUILLO_TYPE_NAME("Vesk.Testing.OtherManager")
};

// Asks for itself while being made, as managers that wire themselves up in their creation hook do.
class SelfAskingManager : public SingletonBehaviour<SelfAskingManager> {
public:
    QUILLO_TYPE_NAME("Vesk.Testing.SelfAskingManager")
    SelfAskingManager* seenInCreation = nullptr;

protected:
    void OnCreated() override {
        // The base hook runs first, so the singleton's own creation step is complete before
        // Instance() is asked.
        SingletonBehaviour::OnCreated();
        // Runs while the outer Instance() call is still making this object. If it made another
        // object instead of returning this one, that object's hook would ask again, and so on
        // without end.
        seenInCreation = Instance();
    }
};

} // namespace Vesk::Testing

namespace {

using Vesk::Testing::OtherManager;
using Vesk::Testing::SelfAskingManager;
using Vesk::Testing::TestManager;

class Singletons : public ::Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The build list is static and shared between tests, so it is emptied before use here and
        // again in TearDown.
        SceneManager::ClearBuildList();
        _next = SceneManager::AddScene("Next", nullptr);
    }
    void TearDown() override {
        SceneManager::ClearBuildList();
        WorldFixture::TearDown();
    }
    int _next = -1;
};

// An instance that was alone is kept across a scene load, whether it was found or made. With two
// in the scene the first is returned, yet both go with the scene.
TEST_F(Singletons, InstanceFindsOrMakesTheSceneTAndKeepsItOnlyWhenAlone) {
    struct Case {
        const char* name;
        int inScene;
        bool returnsTheFirst; // else a new object
        bool kept;
    };
    const Case cases[] = {
        {"none in the scene", 0, false, true},
        {"one in the scene", 1, true, true},
        {"two in the scene", 2, true, false},
    };
    for (const Case& c : cases) {
        World::Reset(); // also clears the singleton's state
        std::vector<TestManager*> placed;
        for (int i = 0; i < c.inScene; ++i)
            placed.push_back(GameObject::Create("placed " + std::to_string(i))->AddComponent<TestManager>());
        // Counted after the placed objects exist and before the first Instance() call, so the
        // difference is exactly what that call made: one object for an empty scene, none
        // otherwise.
        const size_t objectsBefore = World::ObjectCount();

        TestManager* instance = TestManager::Instance();
        ASSERT_NE(instance, nullptr) << c.name;
        if (c.returnsTheFirst) {
            EXPECT_EQ(instance, placed.front()) << c.name;
            EXPECT_EQ(World::ObjectCount(), objectsBefore) << c.name;
        } else {
            EXPECT_EQ(World::ObjectCount(), objectsBefore + 1) << c.name;
            EXPECT_EQ(instance->GetGameObject().Name(), "(singleton) Vesk.Testing.TestManager") << c.name;
        }
        EXPECT_EQ(TestManager::Instance(), instance) << c.name << ": second read";
        EXPECT_EQ(World::ObjectCount(), objectsBefore + (c.returnsTheFirst ? 0 : 1)) << c.name;

        // The scene load may destroy these objects, so they are held as Ref, which turns false
        // once its object is gone. Raw pointers could not be tested afterwards.
        std::vector<Ref<GameObject>> all;
        for (auto* t : World::FindObjectsOfType<TestManager>())
            all.emplace_back(&t->GetGameObject());
        SceneManager::LoadSceneImmediate(_next);
        for (auto& object : all)
            EXPECT_EQ(static_cast<bool>(object), c.kept) << c.name;
    }
}

TEST_F(Singletons, ADestroyedSingletonYieldsNothingForTheRestOfTheRun) {
    TestManager* first = TestManager::Instance();
    ASSERT_NE(first, nullptr);
    Destroy(&first->GetGameObject());
    // Lets a frame pass so that the destruction has happened before objects are counted.
    // DestroyImmediate, used in the next test, needs no frame.
    RunFrames(1);
    const size_t objects = World::ObjectCount();
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_EQ(World::ObjectCount(), objects); // nothing new is made either
    // Not even a T made afterwards brings it back.
    GameObject::Create("late")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), nullptr);
    RunFrames(1);
    EXPECT_EQ(TestManager::Instance(), nullptr);
}

// The destroyed object was never returned by Instance(), and another TestManager is still in the
// scene. Losing any one of them still ends the singleton for that type.
TEST_F(Singletons, TearingDownAnyTEndsTheRunForThatTOnly) {
    auto* a = GameObject::Create("a")->AddComponent<TestManager>();
    GameObject::Create("b")->AddComponent<TestManager>();
    OtherManager* other = OtherManager::Instance();
    DestroyImmediate(&a->GetGameObject());
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_EQ(OtherManager::Instance(), other);
}

TEST_F(Singletons, ResetStartsClean) {
    Destroy(&TestManager::Instance()->GetGameObject());
    RunFrames(1);
    // Confirms that the singleton really has ended; otherwise the check after the reset would pass
    // without proving anything. The second half repeats this for World::Reset.
    ASSERT_EQ(TestManager::Instance(), nullptr);
    TestManager::ResetForTests();
    EXPECT_NE(TestManager::Instance(), nullptr);

    Destroy(&TestManager::Instance()->GetGameObject());
    RunFrames(1);
    ASSERT_EQ(TestManager::Instance(), nullptr);
    World::Reset();
    EXPECT_NE(TestManager::Instance(), nullptr);
}

TEST_F(Singletons, ASingletonAskingForItselfWhileBeingMadeGetsItself) {
    SelfAskingManager* instance = SelfAskingManager::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->seenInCreation, instance);
    // The pointer check alone would not reveal a stray second object made by the nested call, so
    // the scene is counted too.
    EXPECT_EQ(World::FindObjectsOfType<SelfAskingManager>().size(), 1u);
    EXPECT_EQ(instance->GetGameObject().Name(), "(singleton) Vesk.Testing.SelfAskingManager");
}

} // namespace
