// Finding every live component of a type. The world keeps a list per queried type, so these
// checks make sure the list follows every change after the first query: components added,
// destroyed at the end of the frame or at once, disabled, deactivated, and the world's reset.
#include "engine/Engine.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Not derived from Component, so a query for it has to reach the component through its interface.
// The virtual destructor makes the type polymorphic, which dynamic_cast from an ISound pointer or
// reference needs.
class ISound {
public:
    virtual ~ISound() = default;
};

class Tagged : public Component {
public:
    explicit Tagged(std::string tag) : Tag(std::move(tag)) {}
    std::string Tag;
};

// Its two bases let one object be found as Speaker, as Tagged and as ISound.
class Speaker : public Tagged, public ISound {
public:
    using Tagged::Tagged;
};

class Other : public Component {};

// Returns the tags in the order the query gives them. The cast to a reference throws std::bad_cast
// for a component that is not a Tagged, so T may be an interface but what it finds must carry a
// tag.
template <class T> std::vector<std::string> Tags(bool includeInactive = false) {
    std::vector<std::string> tags;
    for (T* found : World::FindObjectsOfType<T>(includeInactive))
        tags.push_back(dynamic_cast<Tagged&>(*found).Tag);
    return tags;
}

class FindObjectsOfType : public Testing::WorldFixture {
protected:
    // Puts the component on a new object of its own, so destroying or deactivating that object
    // touches no other tagged component.
    template <class T> T* Add(const std::string& tag) {
        return GameObject::Create(tag)->AddComponent<T>(tag);
    }
};

TEST_F(FindObjectsOfType, ComponentsAddedAfterAQueryAreFoundInCreationOrder) {
    Add<Tagged>("a");
    // This first query happens while only "a" exists, so the later ones show whether additions
    // reach a list that is already there.
    EXPECT_EQ(Tags<Tagged>(), (std::vector<std::string>{"a"}));
    Add<Speaker>("b");
    GameObject::Create("other")->AddComponent<Other>();
    Add<Tagged>("c");
    EXPECT_EQ(Tags<Tagged>(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Tags<Speaker>(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Tags<ISound>(), (std::vector<std::string>{"b"})) << "found through an interface";
    Add<Speaker>("d");
    EXPECT_EQ(Tags<ISound>(), (std::vector<std::string>{"b", "d"}));
    // A cast across from one base of Speaker to the other. "b" was created before "d", so it is
    // the one returned.
    EXPECT_EQ(dynamic_cast<Tagged*>(World::FindObjectOfType<ISound>())->Tag, "b");
    EXPECT_EQ(World::FindObjectsOfType<Other>().size(), 1u);
}

TEST_F(FindObjectsOfType, DestroyedComponentsAreNotFound) {
    Tagged* a = Add<Tagged>("a");
    Tagged* b = Add<Tagged>("b");
    Tagged* c = Add<Tagged>("c");
    EXPECT_EQ(Tags<Tagged>().size(), 3u);
    // Destroying the object takes its component along, but not before the frame that follows.
    Destroy(&b->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(Tags<Tagged>(), (std::vector<std::string>{"a", "c"}));
    // No frame runs before the next check. Asking for inactive components too shows that "a" is
    // gone and not merely hidden.
    DestroyImmediate(a);
    EXPECT_EQ(Tags<Tagged>(true), (std::vector<std::string>{"c"}));
    // The component is hidden from queries from this call on, even from one that includes inactive
    // components.
    Destroy(c);
    EXPECT_EQ(World::FindObjectOfType<Tagged>(true), nullptr) << "a component waiting for its destruction";
    RunFrames(1);
    EXPECT_EQ(World::FindObjectOfType<Tagged>(true), nullptr);
    Add<Tagged>("d");
    EXPECT_EQ(Tags<Tagged>(), (std::vector<std::string>{"d"}));
}

TEST_F(FindObjectsOfType, DisabledAndInactiveComponentsAreFoundOnlyWhenAskedFor) {
    Tagged* a = Add<Tagged>("a");
    Tagged* b = Add<Tagged>("b");
    EXPECT_EQ(Tags<Tagged>().size(), 2u);
    // Two ways of being hidden: "a" is switched off itself, while "b" stays enabled on an inactive
    // object.
    a->SetEnabled(false);
    b->GetGameObject().SetActive(false);
    EXPECT_TRUE(Tags<Tagged>().empty());
    EXPECT_EQ(World::FindObjectOfType<Tagged>(), nullptr);
    EXPECT_EQ(Tags<Tagged>(true), (std::vector<std::string>{"a", "b"}));
    b->GetGameObject().SetActive(true);
    EXPECT_EQ(Tags<Tagged>(), (std::vector<std::string>{"b"}));
    a->SetEnabled(true);
    EXPECT_EQ(Tags<Tagged>(), (std::vector<std::string>{"a", "b"}));

    // Under an inactive parent from the start.
    GameObject* parent = GameObject::Create("parent");
    // The child is not deactivated itself, so "e" is hidden by its parent's state alone, and the
    // component is added when that state already holds.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child");
    child->SetParent(parent);
    child->AddComponent<Tagged>("e");
    EXPECT_EQ(Tags<Tagged>(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Tags<Tagged>(true), (std::vector<std::string>{"a", "b", "e"}));
}

TEST_F(FindObjectsOfType, ResetForgetsWhatWasFound) {
    Add<Speaker>("a");
    EXPECT_EQ(Tags<ISound>().size(), 1u);
    // The query before this has already filled the ISound list, so a list that outlived the reset
    // would still hold "a".
    World::Reset();
    EXPECT_EQ(World::FindObjectOfType<ISound>(), nullptr);
    Add<Speaker>("b");
    EXPECT_EQ(Tags<ISound>(), (std::vector<std::string>{"b"}));
}

} // namespace
