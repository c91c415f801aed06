/*
 * Each call asks the holder anew for its target and passes straight through, so after Destruct, or
 * once the scene's provider is destroyed, calls do nothing.
 */
#include "framework/VibrationService.h"

namespace Vesk {

bool VibrationService::IsEnabled() const {
    auto* s = _service.Get();
    // False also when there is no target, so callers can't tell that from haptics being off.
    return s && s->IsEnabled();
}

void VibrationService::SetIsEnabled(bool enabled) {
    // Without a target the setting is dropped, not kept.
    if (auto* s = _service.Get()) s->SetIsEnabled(enabled);
}

void VibrationService::Vibrate() {
    if (auto* s = _service.Get()) s->Vibrate();
}
void VibrationService::Selection() {
    if (auto* s = _service.Get()) s->Selection();
}
void VibrationService::Success() {
    if (auto* s = _service.Get()) s->Success();
}
void VibrationService::Warning() {
    if (auto* s = _service.Get()) s->Warning();
}
void VibrationService::Failure() {
    if (auto* s = _service.Get()) s->Failure();
}
void VibrationService::LightImpact() {
    if (auto* s = _service.Get()) s->LightImpact();
}
void VibrationService::MediumImpact() {
    if (auto* s = _service.Get()) s->MediumImpact();
}
void VibrationService::HeavyImpact() {
    if (auto* s = _service.Get()) s->HeavyImpact();
}

} // namespace Vesk
