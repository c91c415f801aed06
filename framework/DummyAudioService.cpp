/*
 * Logs play requests with their index filled in; the mute flags are not consulted, so muted
 * requests appear too.
 */
#include "framework/DummyAudioService.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vesk {

void DummyAudioService::PlaySfx(int index) {
    Engine::Log::Info(Engine::Format(PlaySfxLog, index));
}

void DummyAudioService::Play(int index) {
    Engine::Log::Info(Engine::Format(PlayLog, index));
}

void DummyAudioService::Destruct() {
    Engine::Log::Info(DestructLog);
}

} // namespace Vesk
