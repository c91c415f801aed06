/*
 * Turns each named feedback into one haptic kind and sends it through a single gate that drops it
 * while the setting is off. The haptics are opened at creation and shut down on disable whatever
 * the setting says, so switching it back on needs no new setup.
 */
#include "framework/vibration/VibrationManager.h"

#include "engine/core/GameObject.h"
#include "engine/media/Haptics.h"

namespace Vesk::Vibration {

void VibrationManager::OnCreated() {
    BaseBehaviour::OnCreated();
    Engine::DontDestroyOnLoad(&GetGameObject());
    Engine::Haptics::Initialize();
}

void VibrationManager::OnDisable() {
    Engine::Haptics::Shutdown();
}

// A dropped feedback is not queued; switching the setting on later replays nothing.
void VibrationManager::Feedback(Engine::HapticKind kind) {
    if (_isEnabled) Engine::Haptics::Play(kind);
}

void VibrationManager::Vibrate() {
    Feedback(Engine::HapticKind::Vibrate);
}
void VibrationManager::Selection() {
    Feedback(Engine::HapticKind::Selection);
}
void VibrationManager::Success() {
    Feedback(Engine::HapticKind::Success);
}
void VibrationManager::Warning() {
    Feedback(Engine::HapticKind::Warning);
}
void VibrationManager::Failure() {
    Feedback(Engine::HapticKind::Failure);
}
void VibrationManager::LightImpact() {
    Feedback(Engine::HapticKind::LightImpact);
}
void VibrationManager::MediumImpact() {
    Feedback(Engine::HapticKind::MediumImpact);
}
void VibrationManager::HeavyImpact() {
    Feedback(Engine::HapticKind::HeavyImpact);
}
void VibrationManager::TriggerDefault() {
    Feedback(Engine::HapticKind::Vibrate);
}

} // namespace Vesk::Vibration
