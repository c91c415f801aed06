/*
 * Checks the helpers that clear a transform's children, switch them on or off and set a scale, on
 * small object trees built in the test world. Two small components stand in as witnesses: one
 * counts teardowns, the other records the scales it is asked to reach.
 */
#include "framework/extensions/TransformExtension.h"
#include "engine/Engine.h"
#include "framework/tweener/IScaleTweener.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Vesk::Extensions::TransformExtension;

namespace {

// Records each target and moves nothing, so a scale that changes anyway must have been written
// directly.
struct FakeScaleTweener : Component, Vesk::Tweener::IScaleTweener {
    std::vector<Vector3> targets;
    void Execute(Vector3 scale) override { targets.push_back(scale); }
    void Pause(bool) override {}
};

// The count has to be set before the object is destroyed, because OnDestroy writes through it
// without a check.
struct TeardownCounter : Component {
    int* count = nullptr;
    void OnDestroy() override { ++*count; }
};

class TransformExtensions : public Testing::WorldFixture {};

TEST_F(TransformExtensions, ClearDestroysEveryChildAtOnce) {
    auto* parent = GameObject::Create("parent");
    int teardowns = 0;
    // A Ref turns false once its object is destroyed, so the children can be checked after Clear
    // without touching dead objects.
    std::vector<Ref<GameObject>> children;
    for (const char* name : {"a", "b", "c"}) {
        auto* child = GameObject::Create(name, parent);
        child->AddComponent<TeardownCounter>()->count = &teardowns;
        children.emplace_back(child);
    }
    GameObject::Create("grandchild", parent->Child(1))->AddComponent<TeardownCounter>()->count = &teardowns;
    parent->Child(2)->SetActive(false); // inactive children go too

    TransformExtension::Clear(parent->GetTransform());
    EXPECT_EQ(parent->ChildCount(), 0u);
    for (auto& child : children)
        EXPECT_FALSE(child);
    EXPECT_EQ(teardowns, 4); // the three children and the grandchild
    EXPECT_FALSE(parent->IsDestroyed());
}

// Tearing down a destroys b while Clear is still at work. A Clear that walked a list of children
// taken beforehand would come to b after its destruction.
TEST_F(TransformExtensions, ClearSurvivesAChildThatDestroysItsSibling) {
    struct SiblingKiller : Component {
        GameObject* sibling = nullptr;
        void OnDestroy() override { DestroyImmediate(sibling); }
    };
    auto* parent = GameObject::Create("parent");
    auto* a = GameObject::Create("a", parent);
    auto* b = GameObject::Create("b", parent);
    a->AddComponent<SiblingKiller>()->sibling = b;
    TransformExtension::Clear(parent->GetTransform());
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(TransformExtensions, SetChildrenActivateSetsEachDirectChildsOwnFlag) {
    for (bool activated : {false, true}) {
        // Each round needs fresh objects, since the one before has changed their flags. With a
        // active and b inactive at the start, either value has one child to change. The inactive
        // grandchild tells something only in the round with true, where a deep walk would switch
        // it on.
        World::Reset();
        auto* parent = GameObject::Create("parent");
        auto* a = GameObject::Create("a", parent);
        auto* b = GameObject::Create("b", parent);
        b->SetActive(false);
        auto* grandchild = GameObject::Create("grandchild", a);
        grandchild->SetActive(false);
        TransformExtension::SetChildrenActivate(parent->GetTransform(), activated);
        EXPECT_EQ(a->ActiveSelf(), activated);
        EXPECT_EQ(b->ActiveSelf(), activated);
        EXPECT_FALSE(grandchild->ActiveSelf()) << "only direct children";
        EXPECT_TRUE(parent->ActiveSelf());
    }
}

TEST_F(TransformExtensions, SetScaleSetsAtOnceWithoutATweener) {
    auto* object = GameObject::Create("o");
    TransformExtension::SetScale(object->GetTransform(), {2, 3, 1});
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3(2, 3, 1));
}

TEST_F(TransformExtensions, SetScaleLeavesTheMoveToTheObjectsTweener) {
    auto* object = GameObject::Create("o");
    auto* tweener = object->AddComponent<FakeScaleTweener>();
    TransformExtension::SetScale(object->GetTransform(), {2, 3, 1});
    EXPECT_EQ(tweener->targets, std::vector<Vector3>{Vector3(2, 3, 1)});
    // The scale still reads one on each axis: with a tweener present, the helper hands over the
    // target and doesn't write the scale itself.
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::One());
}

} // namespace
