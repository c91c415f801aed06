#pragma once
// Stands in for the scene's AudioManager where there is none: keeps the mute flags and logs
// what would have played, so a component works in any scene and the log shows what it asked for.
#include "framework/IAudioService.h"
#include "framework/IDestructible.h"

#include <string_view>

namespace Vesk {

class DummyAudioService final : public IAudioService, public IDestructible {
public:
    static constexpr std::string_view PlayLog = "DummyAudioService Play index = {0}.";
    static constexpr std::string_view PlaySfxLog = "DummyAudioService PlaySfx index = {0}.";
    static constexpr std::string_view DestructLog = "DummyAudioService Play Destroy.";

    bool MuteSfx() const override { return _muteSfx; }
    void SetMuteSfx(bool mute) override { _muteSfx = mute; }
    bool MuteMaster() const override { return _muteMaster; }
    void SetMuteMaster(bool mute) override { _muteMaster = mute; }
    void PlaySfx(int index) override;
    void Play(int index) override;
    void Destruct() override;

private:
    bool _muteSfx = false;
    bool _muteMaster = false;
};

} // namespace Vesk
