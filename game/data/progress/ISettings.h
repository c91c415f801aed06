#pragma once
// The sound and haptics settings as the screens change them.
namespace Vesk::Quillo {

class ISettings {
public:
    virtual ~ISettings() = default;

    virtual bool MuteSfx() const = 0;
    virtual void SetMuteSfx(bool value) = 0;
    virtual bool MuteMaster() const = 0;
    virtual void SetMuteMaster(bool value) = 0;
    // True turns haptic feedback off.
    virtual bool Vibration() const = 0;
    virtual void SetVibration(bool value) = 0;
};

} // namespace Vesk::Quillo
