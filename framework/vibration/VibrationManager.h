#pragma once
// The scene's haptics, behind every component's VibrationService: each feedback goes to the
// engine's Haptics (a rumble on a pad, recorded in any case), and nothing at all is produced
// while IsEnabled is false (the player's vibration setting). The manager keeps its object across
// scene loads, opens the haptics at creation and lets them go when it is disabled.
#include "engine/media/HapticKind.h"
#include "framework/BaseBehaviour.h"
#include "framework/IVibrationService.h"

namespace Vesk::Vibration {

class VibrationManager : public BaseBehaviour, public IVibrationService {
public:
    VibrationManager() = default;

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool enabled) override { _isEnabled = enabled; }

    // The plain, long vibration.
    void Vibrate() override;
    // Feedback of that kind; a device that cannot give it gets nothing else instead.
    void Selection() override;
    void Success() override;
    void Warning() override;
    void Failure() override;
    void LightImpact() override;
    void MediumImpact() override;
    void HeavyImpact() override;
    // The platform's plain vibration, as Vibrate.
    void TriggerDefault();

protected:
    void OnCreated() override;
    void OnDisable() override;

private:
    void Feedback(Engine::HapticKind kind);

    bool _isEnabled = true;
};

} // namespace Vesk::Vibration
