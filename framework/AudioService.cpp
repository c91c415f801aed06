/*
 * Forwards every sound call to the held service behind a null check, so a call made after Destruct
 * does nothing.
 */
#include "framework/AudioService.h"

namespace Vesk {

bool AudioService::MuteSfx() const {
    auto* s = _service.Get();
    // Without a service this reads as not muted, whatever was set before.
    return s && s->MuteSfx();
}

void AudioService::SetMuteSfx(bool mute) {
    if (auto* s = _service.Get()) s->SetMuteSfx(mute);
}

bool AudioService::MuteMaster() const {
    auto* s = _service.Get();
    return s && s->MuteMaster();
}

void AudioService::SetMuteMaster(bool mute) {
    if (auto* s = _service.Get()) s->SetMuteMaster(mute);
}

void AudioService::PlaySfx(int index) {
    if (auto* s = _service.Get()) s->PlaySfx(index);
}

void AudioService::Play(int index) {
    if (auto* s = _service.Get()) s->Play(index);
}

} // namespace Vesk
