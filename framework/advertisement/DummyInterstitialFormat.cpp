/*
 * Stands in for an interstitial by logging each call; no event is raised, so callers get no
 * outcome.
 */
#include "framework/advertisement/DummyInterstitialFormat.h"

#include "engine/core/Log.h"

namespace Vesk::Advertisement {

void DummyInterstitialFormat::LoadAd() {
    Engine::Log::Info(LoadAdLog);
}
void DummyInterstitialFormat::ShowAd() {
    Engine::Log::Info(ShowAdLog);
}
void DummyInterstitialFormat::DestroyAd() {
    Engine::Log::Info(DestroyAdLog);
}

} // namespace Vesk::Advertisement
