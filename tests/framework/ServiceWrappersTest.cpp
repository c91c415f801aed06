/*
 * Checks that the vibration, alert and audio wrappers pass calls on to a provider component found
 * in the scene. Each forwarding test places a fake provider first, then constructs the wrapper,
 * calls it and reads what the fake recorded. The remaining tests cover the fallback to a dummy
 * when the provider's object is inactive, and the silence of a wrapper after Destruct.
 */
#include "engine/Engine.h"
#include "framework/AlertService.h"
#include "framework/AudioService.h"
#include "framework/VibrationService.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Providers as the scene's managers will be: components implementing the service.
struct FakeVibrationManager : Component, Vesk::IVibrationService {
    // Keeps the calls in order, each under its own name, so a call that is swapped, doubled or
    // dropped changes the list.
    std::vector<std::string> calls;
    bool enabled = false;
    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    void Vibrate() override { calls.push_back("Vibrate"); }
    void Selection() override { calls.push_back("Selection"); }
    void Success() override { calls.push_back("Success"); }
    void Warning() override { calls.push_back("Warning"); }
    void Failure() override { calls.push_back("Failure"); }
    void LightImpact() override { calls.push_back("LightImpact"); }
    void MediumImpact() override { calls.push_back("MediumImpact"); }
    void HeavyImpact() override { calls.push_back("HeavyImpact"); }
};

// The two overloads record different wording, so the list shows which Show was reached and not
// just that one was.
struct FakeAlert : Component, Vesk::IAlertService {
    std::vector<std::string> calls;
    void Show(const std::string& message, std::shared_ptr<Sprite> sprite) override {
        calls.push_back(message + (sprite ? " with sprite" : " without sprite"));
    }
    // Records the enumerator's name, so a type altered on the way through the wrapper would show
    // up in the text.
    void Show(const std::string& message, Vesk::AlertType type) override {
        calls.push_back(message + " as " + EnumName(type));
    }
};

struct FakeAudioManager : Component, Vesk::IAudioService {
    std::vector<std::string> calls;
    // Two separate flags, so that a wrapper setting the wrong one can be noticed.
    bool sfx = false, master = false;
    bool MuteSfx() const override { return sfx; }
    void SetMuteSfx(bool mute) override { sfx = mute; }
    bool MuteMaster() const override { return master; }
    void SetMuteMaster(bool mute) override { master = mute; }
    void PlaySfx(int index) override { calls.push_back("PlaySfx " + std::to_string(index)); }
    void Play(int index) override { calls.push_back("Play " + std::to_string(index)); }
};

class ServiceWrappers : public Testing::WorldFixture {};

TEST_F(ServiceWrappers, VibrationForwardsEachOperationToItsOwnCounterpart) {
    // The game object holds the component; this pointer is only for looking at it and is good as
    // long as that object lives.
    auto* provider = GameObject::Create("VibrationManager")->AddComponent<FakeVibrationManager>();
    Vesk::VibrationService wrapper;
    EXPECT_FALSE(wrapper.UsesDummy());
    wrapper.Vibrate();
    wrapper.Selection();
    wrapper.Success();
    wrapper.Warning();
    wrapper.Failure();
    wrapper.LightImpact();
    wrapper.MediumImpact();
    wrapper.HeavyImpact();
    wrapper.SetIsEnabled(true);
    EXPECT_EQ(provider->calls,
              (std::vector<std::string>{"Vibrate", "Selection", "Success", "Warning", "Failure",
                                        "LightImpact", "MediumImpact", "HeavyImpact"}));
    // The flag is read on the provider as well as through the wrapper. A wrapper that merely kept
    // its own copy would pass the second check but not this one.
    EXPECT_TRUE(provider->enabled);
    EXPECT_TRUE(wrapper.IsEnabled());
}

TEST_F(ServiceWrappers, AlertForwardsBothShows) {
    auto* provider = GameObject::Create("Alert")->AddComponent<FakeAlert>();
    Vesk::AlertService wrapper;
    wrapper.Show("Level 4 is loaded.", Vesk::AlertType::Success);
    // A null pointer constant converts to shared_ptr but not to an enum, so this picks the sprite
    // overload, and the null must arrive as "without sprite".
    wrapper.Show("plain", nullptr);
    EXPECT_EQ(provider->calls,
              (std::vector<std::string>{"Level 4 is loaded. as Success", "plain without sprite"}));
}

TEST_F(ServiceWrappers, AudioForwardsPlaysAndBothMuteFlags) {
    auto* provider = GameObject::Create("AudioManager")->AddComponent<FakeAudioManager>();
    Vesk::AudioService wrapper;
    wrapper.Play(2);
    wrapper.PlaySfx(5);
    // Only the master flag is set, so the checks below fail if the wrapper crosses the two flags
    // in either its setter or its getters.
    wrapper.SetMuteMaster(true);
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"Play 2", "PlaySfx 5"}));
    EXPECT_TRUE(provider->master);
    EXPECT_FALSE(provider->sfx);
    EXPECT_TRUE(wrapper.MuteMaster());
    EXPECT_FALSE(wrapper.MuteSfx());
}

TEST_F(ServiceWrappers, OnlyProvidersActiveInTheSceneAreFound) {
    auto* object = GameObject::Create("AudioManager");
    object->AddComponent<FakeAudioManager>();
    // Done before the wrapper is constructed. The component still exists, so it is the inactive
    // state alone that makes the wrapper use its dummy.
    object->SetActive(false);
    Vesk::AudioService wrapper;
    EXPECT_TRUE(wrapper.UsesDummy());
}

// Covers release in both modes: with a provider the later call must not reach it, and with a dummy
// the later calls must not log.
TEST_F(ServiceWrappers, AReleasedWrapperDoesNothing) {
    auto* provider = GameObject::Create("AudioManager")->AddComponent<FakeAudioManager>();
    Vesk::AudioService withProvider;
    withProvider.Destruct();
    withProvider.PlaySfx(1);
    EXPECT_TRUE(provider->calls.empty());

    // Clears the scene so that the next wrapper finds no provider and falls back to its dummy.
    World::Reset();
    Vesk::AudioService withDummy;
    Testing::LogCapture log;
    withDummy.Destruct();
    withDummy.PlaySfx(1);
    // Three calls are expected to leave one line, the one from the first Destruct. Neither the
    // call after release nor this second release may add another.
    withDummy.Destruct();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"DummyAudioService Play Destroy."});
}

} // namespace
