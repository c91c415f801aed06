/*
 * Changes the settings through ChangeProperty, so each real change is announced and saved at once.
 * OnReset uses the same setters, so a setting that is already false is neither announced nor saved
 * again.
 */
#include "game/data/progress/SettingsPrefsData.h"

namespace Vesk::Quillo {

void SettingsPrefsData::SetMuteSfx(bool value) {
    ChangeProperty(*this, _muteSfx, value, "MuteSfx");
}

void SettingsPrefsData::SetMuteMaster(bool value) {
    ChangeProperty(*this, _muteMaster, value, "MuteMaster");
}

void SettingsPrefsData::SetVibration(bool value) {
    ChangeProperty(*this, _vibration, value, "Vibration");
}

void SettingsPrefsData::SetAdminMode(bool value) {
    ChangeProperty(*this, _adminMode, value, "AdminMode");
}

void SettingsPrefsData::OnReset() {
    SetMuteSfx(false);
    SetMuteMaster(false);
    SetVibration(false);
    SetAdminMode(false);
}

} // namespace Vesk::Quillo
