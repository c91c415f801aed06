#pragma once
// The settings record: sound effects muted, all sound muted, haptics off (Vibration true) and the
// hidden admin mode. Saves itself on every change and names the property that changed.
#include "game/data/progress/ISettings.h"
#include "game/data/progress/PropertyChanged.h"

#include "framework/serialization/PrefsData.h"

namespace Vesk::Quillo {

class SettingsPrefsData : public Serialization::PrefsData, public ISettings {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SettingsPrefsData")

    PropertyChangedEvent PropertyChanged;

    bool MuteSfx() const override { return _muteSfx; }
    void SetMuteSfx(bool value) override;
    bool MuteMaster() const override { return _muteMaster; }
    void SetMuteMaster(bool value) override;
    bool Vibration() const override { return _vibration; }
    void SetVibration(bool value) override;
    bool AdminMode() const { return _adminMode; }
    void SetAdminMode(bool value);

    template <class V> void Fields(V& v) {
        v("MuteSfx", _muteSfx);
        v("MuteMaster", _muteMaster);
        v("Vibration", _vibration);
        v("AdminMode", _adminMode);
    }

protected:
    void OnReset() override;

private:
    bool _muteSfx = false;
    bool _muteMaster = false;
    bool _vibration = false;
    bool _adminMode = false;
};

} // namespace Vesk::Quillo
