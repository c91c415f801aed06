#pragma once
// One sound in the scene: the object an AudioManager makes for the music and for every effect,
// over the audio source on the same object. IsPlaying follows Play, Stop and Pause, and goes
// false when a sound that does not loop has run out, which raises Completed (the manager then
// removes the object).
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "framework/BaseBehaviour.h"

#include <memory>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Vesk::Media {

class AudioView : public BaseBehaviour {
public:
    // The template the game's audio settings make their sounds from: an object with a source
    // that does not loop and this view (see RegisterTemplate).
    static constexpr std::string_view TemplateName = "AudioView";
    // Registers TemplateName with the engine's templates, once per process.
    static void RegisterTemplate();
    // Builds that object under parent: an AudioSource, then the view that takes it.
    static Engine::GameObject* Build(Engine::GameObject* parent, bool loop = false);

    AudioView() = default;

    // A sound that does not loop ran out while it was playing.
    Engine::Event<> Completed;

    bool IsPlaying() const { return _isPlaying; }
    // The clip's length in seconds at pitch 1; 0 without a source or clip.
    float Length() const;
    float Pitch() const;
    void SetPitch(float pitch);
    float Volume() const;
    void SetVolume(float volume);
    bool Mute() const;
    void SetMute(bool mute);
    bool Loop() const;
    void SetLoop(bool loop);

    void Play();
    void Stop();
    void Pause();
    void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip);

    // The source taken at creation; nullptr on an object without one.
    Engine::AudioSource* Source() const { return _source.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::AudioSource> _source;
    bool _isPlaying = false;
};

} // namespace Vesk::Media
