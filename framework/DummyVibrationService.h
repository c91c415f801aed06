/*
 * Declares a haptics service whose only state is one flag, handled inline here, while the haptics
 * and Destruct are left to the source file and touch nothing but the log.
 */
#pragma once
// Stands in for the scene's VibrationManager where there is none: keeps the enabled flag (off at
// start) and logs each haptic it was asked for.
#include "framework/IDestructible.h"
#include "framework/IVibrationService.h"

#include <string_view>

namespace Vesk {

class DummyVibrationService final : public IVibrationService, public IDestructible {
public:
    // These views point at string literals, so they stay valid for the whole run; being public,
    // they let other code match the log text.
    static constexpr std::string_view VibrateLog = "Dummy Vibration Vibrate";
    static constexpr std::string_view SelectionLog = "Dummy Vibration Selection";
    static constexpr std::string_view SuccessLog = "Dummy Vibration Success";
    static constexpr std::string_view WarningLog = "Dummy Vibration Warning";
    static constexpr std::string_view FailureLog = "Dummy Vibration Failure";
    static constexpr std::string_view LightImpactLog = "Dummy Vibration LightImpact";
    static constexpr std::string_view MediumImpactLog = "Dummy Vibration MediumImpact";
    static constexpr std::string_view HeavyImpactLog = "Dummy Vibration HeavyImpact";
    static constexpr std::string_view DestructLog = "Dummy Vibration Destruct";

    bool IsEnabled() const override { return _isEnabled; }
    // Stored only for IsEnabled to return; it does not gate the calls below.
    void SetIsEnabled(bool enabled) override { _isEnabled = enabled; }
    void Vibrate() override;
    void Selection() override;
    void Success() override;
    void Warning() override;
    void Failure() override;
    void LightImpact() override;
    void MediumImpact() override;
    void HeavyImpact() override;
    void Destruct() override;

private:
    // Kept per instance, so a newly made dummy starts off again whatever an earlier one was set
    // to.
    bool _isEnabled = false;
};

} // namespace Vesk
