#pragma once
// A component's way to haptics: forwards to the VibrationManager found when it was made, or to
// a logging dummy in scenes without one.
#include "framework/DummyVibrationService.h"
#include "framework/IDestructible.h"
#include "framework/IVibrationService.h"
#include "framework/ServiceHolder.h"

namespace Vesk {

class VibrationService final : public IVibrationService, public IDestructible {
public:
    VibrationService() = default; // looks the provider up

    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;
    void Vibrate() override;
    void Selection() override;
    void Success() override;
    void Warning() override;
    void Failure() override;
    void LightImpact() override;
    void MediumImpact() override;
    void HeavyImpact() override;
    // Releases the dummy (the provider belongs to the scene) and forgets both.
    void Destruct() override { _service.Release(); }
    bool UsesDummy() const { return _service.HoldsDummy(); }

private:
    ServiceHolder<IVibrationService, DummyVibrationService> _service;
};

} // namespace Vesk
