/*
 * Writes one fixed info line per haptic, using the constants from the header. The enabled flag is
 * not read here, so requests are logged even while it is off.
 */
#include "framework/DummyVibrationService.h"

#include "engine/core/Log.h"

namespace Vesk {

void DummyVibrationService::Vibrate() {
    Engine::Log::Info(VibrateLog);
}
void DummyVibrationService::Selection() {
    Engine::Log::Info(SelectionLog);
}
void DummyVibrationService::Success() {
    Engine::Log::Info(SuccessLog);
}
void DummyVibrationService::Warning() {
    Engine::Log::Info(WarningLog);
}
void DummyVibrationService::Failure() {
    Engine::Log::Info(FailureLog);
}
void DummyVibrationService::LightImpact() {
    Engine::Log::Info(LightImpactLog);
}
void DummyVibrationService::MediumImpact() {
    Engine::Log::Info(MediumImpactLog);
}
void DummyVibrationService::HeavyImpact() {
    Engine::Log::Info(HeavyImpactLog);
}
void DummyVibrationService::Destruct() {
    // Only logs: the object keeps its flag and can still be called afterwards.
    Engine::Log::Info(DestructLog);
}

} // namespace Vesk
