/*
 * Stands in for a rewarded video by logging each call, without raising any event.
 */
#include "framework/advertisement/DummyRewardedFormat.h"

#include "engine/core/Log.h"

namespace Vesk::Advertisement {

void DummyRewardedFormat::LoadAd() {
    Engine::Log::Info(LoadAdLog);
}
void DummyRewardedFormat::ShowAd() {
    Engine::Log::Info(ShowAdLog);
}

} // namespace Vesk::Advertisement
