#pragma once
// A component's way to the scene's sound: forwards to the AudioManager found when it was made,
// or to a logging dummy in scenes without one.
#include "framework/DummyAudioService.h"
#include "framework/IAudioService.h"
#include "framework/IDestructible.h"
#include "framework/ServiceHolder.h"

namespace Vesk {

class AudioService final : public IAudioService, public IDestructible {
public:
    AudioService() = default; // looks the provider up

    bool MuteSfx() const override;
    void SetMuteSfx(bool mute) override;
    bool MuteMaster() const override;
    void SetMuteMaster(bool mute) override;
    void PlaySfx(int index) override;
    void Play(int index) override;
    // Releases the dummy (the provider belongs to the scene) and forgets both.
    void Destruct() override { _service.Release(); }
    bool UsesDummy() const { return _service.HoldsDummy(); }

private:
    ServiceHolder<IAudioService, DummyAudioService> _service;
};

} // namespace Vesk
