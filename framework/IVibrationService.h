#pragma once
// Haptics for any component. The scene's VibrationManager provides it; a component reaches it
// through its own VibrationService wrapper, which falls back to a logging dummy in scenes without one.
namespace Vesk {

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    virtual void Vibrate() = 0;
    virtual void Selection() = 0;
    virtual void Success() = 0;
    virtual void Warning() = 0;
    virtual void Failure() = 0;
    virtual void LightImpact() = 0;
    virtual void MediumImpact() = 0;
    virtual void HeavyImpact() = 0;
};

} // namespace Vesk
