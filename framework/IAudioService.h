#pragma once
// Sound for any component. The scene's AudioManager provides it; a component reaches it through
// its own AudioService wrapper, which falls back to a logging dummy in scenes without one.
namespace Vesk {

class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual bool MuteSfx() const = 0;
    virtual void SetMuteSfx(bool mute) = 0;
    virtual bool MuteMaster() const = 0;
    virtual void SetMuteMaster(bool mute) = 0;
    // index: a position in the audio settings' clip list.
    virtual void PlaySfx(int index) = 0;
    virtual void Play(int index) = 0;
};

} // namespace Vesk
