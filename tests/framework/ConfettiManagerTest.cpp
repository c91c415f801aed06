/*
 * Checks that the manager turns an index into a new confetti object at a given point, or into
 * nothing when the index can't be used. The fixture registers small templates by name and hands
 * their names to the manager, whose list order gives the indexes. It removes the names again after
 * each test.
 */
#include "framework/ConfettiManager.h"
#include "engine/Engine.h"
#include "engine/core/Templates.h"
#include "framework/Confetti.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using Vesk::Confetti;
using Vesk::ConfettiManager;

namespace {

class ConfettiManagerTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        for (const char* name : {"TestConfetti0", "TestConfetti1", "TestConfetti2"})
            Templates::Register(name, [name = std::string(name)](GameObject* parent) {
                // The capture holds its own std::string, since this runs later, when a copy is
                // made.
                auto* root = GameObject::Create(name, parent);
                root->AddComponent<Confetti>();
                return root;
            });
        // Its root has no Confetti component, so index 3 is within the list and still can't give a
        // result.
        Templates::Register("TestNotConfetti",
                            [](GameObject* parent) { return GameObject::Create("x", parent); });
        manager = ConfettiManager::Instance();
        manager->SetTemplates({"TestConfetti0", "TestConfetti1", "TestConfetti2", "TestNotConfetti"});
    }
    void TearDown() override {
        for (const char* name : {"TestConfetti0", "TestConfetti1", "TestConfetti2", "TestNotConfetti"})
            Templates::Unregister(name);
        WorldFixture::TearDown();
    }
    ConfettiManager* manager = nullptr;
};

TEST_F(ConfettiManagerTest, PlayPlacesACopyOfTheIndexedTemplateAtThePoint) {
    struct Case {
        int index;
        const char* made; // nullptr: nothing
    } cases[] = {
        {1, "TestConfetti1"}, {2, "TestConfetti2"}, {0, "TestConfetti0"}, {4, nullptr}, // the template count
        {-1, nullptr},        {3, nullptr}, // a template whose root is no confetti
    };
    for (const auto& c : cases) {
        // Copies from earlier cases stay in the world, so a failed call is judged against the
        // count just before it, not against zero.
        const size_t before = World::FindObjectsOfType<Confetti>().size();
        Confetti* confetti = manager->Play(c.index, {1.5f, -2.f, 0});
        if (!c.made) {
            EXPECT_EQ(confetti, nullptr) << c.index;
            EXPECT_EQ(World::FindObjectsOfType<Confetti>().size(), before) << c.index;
            continue;
        }
        ASSERT_NE(confetti, nullptr) << c.index;
        EXPECT_EQ(confetti->GetGameObject().Name(), c.made);
        EXPECT_EQ(confetti->GetTransform().Position(), Vector3(1.5f, -2.f, 0));
        EXPECT_EQ(confetti->GetGameObject().Parent(), nullptr) << "in the scene, not under the manager";
    }
}

} // namespace
