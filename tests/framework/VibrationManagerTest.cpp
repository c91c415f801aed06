/*
 * Runs a vibration component against the engine's recorded haptics and compares the kinds recorded
 * with those expected. The fixture makes a new component for each test, and a table of operations
 * drives both the enabled and the disabled case. Since the records are reached through static
 * calls rather than the component, they are cleared wherever a check must see only its own calls.
 */
#include "framework/vibration/VibrationManager.h"
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/media/Haptics.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Vesk::Vibration::VibrationManager;

namespace {

class VibrationManagerTest : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        manager = GameObject::Create("Vibration")->AddComponent<VibrationManager>();
        Haptics::ClearRecords();
    }
    void TearDown() override {
        // The scene added by the scene-load test would otherwise stay listed for later tests.
        SceneManager::ClearBuildList();
        WorldFixture::TearDown();
    }
    static std::vector<HapticKind> Felt() {
        std::vector<HapticKind> kinds;
        for (const auto& record : Haptics::Records())
            kinds.push_back(record.Kind);
        return kinds;
    }
    VibrationManager* manager = nullptr;
};

struct Operation {
    const char* name;
    // A plain function pointer: the table's lambdas convert to it only because they capture
    // nothing.
    void (*run)(VibrationManager&);
    HapticKind kind;
};

// TriggerDefault shares its kind with Vibrate, so the nine operations yield eight distinct kinds.
const Operation Operations[] = {
    {"Vibrate", [](VibrationManager& m) { m.Vibrate(); }, HapticKind::Vibrate},
    {"Selection", [](VibrationManager& m) { m.Selection(); }, HapticKind::Selection},
    {"Success", [](VibrationManager& m) { m.Success(); }, HapticKind::Success},
    {"Warning", [](VibrationManager& m) { m.Warning(); }, HapticKind::Warning},
    {"Failure", [](VibrationManager& m) { m.Failure(); }, HapticKind::Failure},
    {"LightImpact", [](VibrationManager& m) { m.LightImpact(); }, HapticKind::LightImpact},
    {"MediumImpact", [](VibrationManager& m) { m.MediumImpact(); }, HapticKind::MediumImpact},
    {"HeavyImpact", [](VibrationManager& m) { m.HeavyImpact(); }, HapticKind::HeavyImpact},
    {"TriggerDefault", [](VibrationManager& m) { m.TriggerDefault(); }, HapticKind::Vibrate},
};

TEST_F(VibrationManagerTest, EachOperationAsksForItsOwnFeedbackOnly) {
    EXPECT_TRUE(manager->IsEnabled()) << "enabled when made";
    for (const auto& op : Operations) {
        Haptics::ClearRecords();
        op.run(*manager);
        // Comparing the whole list also catches extra feedback: Success followed by Vibrate would
        // fail for "Success".
        EXPECT_EQ(Felt(), std::vector<HapticKind>{op.kind}) << op.name;
    }
}

TEST_F(VibrationManagerTest, NothingIsFeltWhileDisabledByTheSetting) {
    manager->SetIsEnabled(false);
    EXPECT_FALSE(manager->IsEnabled());
    for (const auto& op : Operations)
        op.run(*manager);
    // Nothing is cleared inside the loop, so this one check covers all the operations.
    EXPECT_TRUE(Haptics::Records().empty());
    manager->SetIsEnabled(true);
    manager->Selection();
    EXPECT_EQ(Felt(), std::vector<HapticKind>{HapticKind::Selection});
}

TEST_F(VibrationManagerTest, OpensTheHapticsAndLetsThemGoWhenDisabled) {
    EXPECT_TRUE(Haptics::IsInitialized());
    // This is a different switch from SetIsEnabled, which the previous test uses to silence
    // feedback.
    manager->SetEnabled(false);
    EXPECT_FALSE(Haptics::IsInitialized());
}

TEST_F(VibrationManagerTest, ComponentsReachItThroughTheirVibrationServiceAndItSurvivesASceneLoad) {
    struct Shaker : Vesk::BaseBehaviour {
        void Shake() { VibrationService().Success(); }
    };
    GameObject::Create("shaker")->AddComponent<Shaker>()->Shake();
    EXPECT_EQ(Felt(), std::vector<HapticKind>{HapticKind::Success});

    // A raw pointer would stay non-null even if its object were destroyed, so survival is checked
    // through a Ref.
    Ref<VibrationManager> kept(manager);
    SceneManager::LoadSceneImmediate(SceneManager::AddScene("Next", nullptr));
    EXPECT_TRUE(kept) << "kept across scene loads";
}

} // namespace
